// A core that cannot be loaded (aircoil.wasm missing or corrupt) is said so in the window's
// place, instead of buttons that do nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { layout, windowPainted, withBrowserAndSite } from './support.js';

let browser, url;
withBrowserAndSite((opened) => ({ browser, url } = opened));

const FAULTS = [
  { name: 'missing (404)', answer: { status: 404, body: 'not found' } },
  { name: 'corrupt bytes', answer: { status: 200, contentType: 'application/wasm', body: Buffer.from('\0asm\x01\0\0\0garbage') } },
  { name: 'not WebAssembly at all', answer: { status: 200, contentType: 'application/wasm', body: '<html></html>' } },
];

for (const { name, answer } of FAULTS) {
  test(`core ${name}: a plain message replaces the window`, async () => {
    const context = await browser.newContext({ viewport: { width: 1000, height: 560 } });
    await context.route('**/aircoil.wasm', (route) => route.fulfill(answer));
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('#CoreFailed', { state: 'visible' });
    assert.equal(await page.isVisible('#Form1'), false);
    assert.equal((await page.textContent('#CoreFailed')).trim(), layout().page.coreFailedText);
    assert.equal(await page.getAttribute('#CoreFailed', 'role'), 'alert');
    await context.close();
  });
}

test('with the core loaded the message stays hidden', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await windowPainted(page);
  await page.fill('#Text1', '20');
  await page.fill('#Text2', '1');
  await page.fill('#Text4', '20');
  await page.click('#Command1');
  assert.equal(await page.inputValue('#Text5'), '13.2075');
  assert.equal(await page.isVisible('#CoreFailed'), false);
  await context.close();
});
