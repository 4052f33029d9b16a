// The window from its markup alone: the page's markup and style sheet, written at build time
// from the layout table, give the whole window (lines and coil picture included) without any
// script, pixel for pixel what the page shows with its script; the script reads the table from
// layout.js, the same table as layout.json, and the markup carries none of it as attribute
// strings; the style sheet's screen widths are the table's.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { layout, site, windowPainted, withBrowserAndSite } from './support.js';

let browser, url;
withBrowserAndSite((opened) => ({ browser, url } = opened));

const SCREENS = [
  { name: 'wide at ratio 1', width: 1000, height: 560, ratio: 1 },
  { name: 'wide at ratio 2', width: 1000, height: 560, ratio: 2 },
  { name: 'stacked at 360 × 740, ratio 3', width: 360, height: 740, ratio: 3 },
  { name: 'stacked at 412 × 915, ratio 2.625', width: 412, height: 915, ratio: 2.625 },
];

// A screenshot of the whole page as it opens, with or without its script.
async function shot({ width, height, ratio }, javaScriptEnabled) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio, javaScriptEnabled });
  try {
    const page = await context.newPage();
    await page.goto(url);
    if (javaScriptEnabled) await windowPainted(page);
    await page.evaluate(() => document.fonts.ready);
    return await page.screenshot({ fullPage: true, caret: 'hide' });
  } finally {
    await context.close();
  }
}

for (const screen of SCREENS) {
  test(`${screen.name}: the window without script is the window with it, pixel for pixel`, async () => {
    const [without, withScript] = [await shot(screen, false), await shot(screen, true)];
    assert.ok(without.equals(withScript), 'the screenshots differ');
  });
}

test('the page\'s layout.js is the table layout.json holds', async () => {
  const { layout: module } = await import(pathToFileURL(join(site, 'layout.js')).href);
  assert.deepEqual(module, layout());
});

test('the markup carries no layout in data- attributes', () => {
  const markup = readFileSync(join(site, 'index.html'), 'utf8');
  assert.deepEqual(markup.match(/\sdata-[\w-]+=/g) ?? [], []);
});

test('the style sheet\'s screen widths are the table\'s', () => {
  const sheet = readFileSync(join(site, 'aircoil.css'), 'utf8');
  const widths = [...sheet.matchAll(/@media\s+([^{]*?)\s*\{/g)].map((m) => m[1])
    .filter((query) => !query.startsWith('(min-resolution'));
  const { narrowQuery, besideQuery } = layout().page;
  assert.ok(widths.includes(narrowQuery) && widths.includes(besideQuery), widths.join(', '));
  assert.deepEqual(widths.filter((query) => ![narrowQuery, besideQuery].includes(query)), []);
});

// The markup's one script holds what it needs: the leaves it imports in the source are copied
// into it by the build, so the first frame waits for no second request.
test('the first script the markup loads imports nothing before the first frame', async () => {
  const script = readFileSync(join(site, 'start.js'), 'utf8');
  assert.deepEqual(script.match(/^\s*import\s.*$/gm) ?? [], []);
  const page = await browser.newPage();
  try {
    await page.goto(url);
    await windowPainted(page);
    // The first script marks the first frame out just before it imports the window's script.
    const firstFrame = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((entry) => entry.startTime < performance.getEntriesByName('aircoil-window-painted')[0].startTime)
      .map((entry) => new URL(entry.name).pathname.split('/').pop()).filter((name) => name?.endsWith('.js')));
    assert.deepEqual(firstFrame, ['start.js']);
  } finally {
    await page.close();
  }
});
