// The page runs under its own content security policy (a <meta> in index.html, so any static
// host applies it): no violation is reported while it loads, computes, warns, prints, changes
// width and registers its service worker; a style attribute, which the policy forbids, is
// reported, so the watch itself works.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { dismissWarnings, values, windowPainted, withBrowserAndSite } from './support.js';

let browser, url;
withBrowserAndSite((opened) => ({ browser, url } = opened));

// A page whose violation reports and console messages about the policy are kept.
async function watchedPage() {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.violations.push(`${event.violatedDirective} ${event.blockedURI} ${event.sample}`);
    });
  });
  const page = await context.newPage();
  page.policyMessages = [];
  page.on('console', (message) => {
    if (/Content Security Policy|Refused to/i.test(message.text())) page.policyMessages.push(message.text());
  });
  page.on('pageerror', (error) => page.policyMessages.push(String(error)));
  await page.goto(url);
  await windowPainted(page);
  return page;
}

test('the policy is the page\'s own: self, and WebAssembly for the core', async () => {
  const page = await watchedPage();
  const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  assert.match(policy, /default-src 'self'/);
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'/);
  assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*/);
  await page.context().close();
});

test('loading, computing, warning, printing and resizing report no violation', async () => {
  const page = await watchedPage();
  await page.fill('#Text1', '20');
  await page.fill('#Text2', '1');
  await page.fill('#Text4', '20');
  await page.click('#Command1');
  assert.deepEqual(await values(page, 'Text5'), ['13.2075']);
  await page.fill('#Text8', '5');
  await page.click('#Command4');
  await page.fill('#Text4', '0');
  await page.click('#Command1');
  assert.equal(await dismissWarnings(page), 3);
  await page.setViewportSize({ width: 360, height: 740 });
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))));
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  assert.deepEqual(page.policyMessages, []);

  await page.evaluate(() => document.body.insertAdjacentHTML('beforeend', '<p style="color: red">x</p>'));
  await page.waitForFunction(() => window.violations.length > 0);
  assert.match((await page.evaluate(() => window.violations))[0], /^style-src/);
  await page.context().close();
});
