// The browser's own accessibility audit, axe-core, on the page as a person meets it: WCAG 2.0,
// 2.1 and 2.2 at levels A and AA plus axe's best practices, on a desktop and a phone screen,
// in Japanese and in English (lang=en in the address), with rows printed, with the warning open
// and with the print area's menu open: no violation.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { AxeBuilder } from '@axe-core/playwright';
import { openPage, withBrowserAndSite } from './support.js';

const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const SCREENS = [{ width: 1280, height: 800 }, { width: 360, height: 740, ratio: 3 }];

let browser, url;
withBrowserAndSite((opened) => ({ browser, url } = opened));

async function violations(page) {
  const results = await new AxeBuilder({ page }).withTags(TAGS).analyze();
  return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const STATES = {
  'as it opens': async () => {},
  'with rows printed': async (page) => {
    await page.fill('#Text1', '20');
    await page.fill('#Text2', '1');
    await page.fill('#Text4', '5');
    await page.fill('#Text8', '1e300');
    await page.click('#Command4');
    await page.click('#Command1');  // the results in their boxes too
    await page.click('#Command4');
  },
  'with the print area\'s menu open': async (page) => {
    await page.mouse.click(40, 200, { button: 'right' });
    await page.waitForSelector('#PrintMenu:not([hidden])');
  },
  'with the warning open': async (page) => {
    await page.keyboard.press('Escape');
    await page.fill('#Text4', '0');
    await page.click('#Command1');
    await page.waitForSelector('#Warning[open]');
  },
};

for (const [language, address] of [['Japanese', ''], ['English', '#lang=en']]) for (const screen of SCREENS) {
  describe(`axe-core at ${screen.width} × ${screen.height}, ${language}`, () => {
    let page;
    before(async () => { page = await openPage(browser, `${url}${address}`, screen); });
    after(() => page.context().close());
    for (const [state, reach] of Object.entries(STATES)) {
      test(state, async () => {
        await reach(page);
        assert.deepEqual(await violations(page), []);
      });
    }
  });
}
