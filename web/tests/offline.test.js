// After one visit the page opens and computes with the server gone (its service worker keeps
// every file of the version), and Chromium counts it as installable.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchProfile, startServer, values, watchProblems, windowPainted } from './support.js';

let profile, server, url, page;
before(async () => {
  profile = await launchProfile();
  ({ server, url } = await startServer());
  page = await profile.context.newPage();
  watchProblems(page);
  await page.goto(url);
  await windowPainted(page);
});
after(async () => {
  await profile?.close();
  server?.close();
});

test('Chromium can install the page: manifest with the Japanese name and the icon', async () => {
  const session = await page.context().newCDPSession(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await (await fetch(new URL('manifest.webmanifest', url))).json();
  assert.equal(manifest.name, '空芯コイルのインダクタンス計算');
  assert.equal(manifest.display, 'standalone');
  const icon = await fetch(new URL(manifest.icons[0].src, url));
  assert.equal(icon.status, 200);
});

test('with the server stopped the page reloads and works', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('aircoil-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  for (const file of ['/', '/index.html', '/aircoil.js', '/aircoil.css', '/aircoil.wasm', '/manifest.webmanifest', '/icon.svg']) {
    assert.ok(cached.includes(file), `${file} cached`);
  }
  await new Promise((done) => server.close(done));
  server.closeAllConnections?.();
  const refused = await page.evaluate((u) => fetch(`${u}?network`).then(() => false, () => true), url);
  assert.ok(refused, 'the server is gone');
  page.problems.length = 0;  // that probe's own failed request

  await page.reload();
  await windowPainted(page);
  await page.fill('#Text1', '20');
  await page.fill('#Text2', '0.5');
  await page.fill('#Text4', '10');
  await page.click('#Command1');
  assert.deepEqual(await values(page, 'Text5', 'Text3'), ['.3211', '5.']);
  assert.deepEqual(page.problems, []);
});
