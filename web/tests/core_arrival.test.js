// The window before its core: the page paints the whole window first and fetches the core
// (aircoil.wasm) after the first frame. Here the core's answer is held back until the presses
// are made and half a second more (a fixed hold alone would let a slow machine's presses come
// after it); a press of 計算 and of サーチ in the first frame, by click, touch or key, is
// answered once the core is there, each exactly once, with the rows and results of the case
// tables and no warning; typing works before the core arrives.
import assert from 'node:assert/strict';
import { setTimeout as delay } from 'node:timers/promises';
import { test } from 'node:test';
import { calculateCases, dismissWarnings, printedRows, searchCases, values, watchProblems, withBrowserAndSite } from './support.js';

let browser, url;
withBrowserAndSite((opened) => ({ browser, url } = opened));

const HOLD_MS = 500;
const calculation = calculateCases().find((c) => c.name === 'shows_long_coil');
const search = searchCases().find((c) => c.name === 'rational_then_logarithmic_form');
// Both presses answer for the same coil: the search's, with the steps of its case.
assert.deepEqual([calculation.coilDiameter, calculation.wireDiameter], [search.coilDiameter, search.wireDiameter]);

const PRESSES = [
  { name: 'click', contextOptions: {}, press: (page, id) => page.click(`#${id}`) },
  { name: 'touch', contextOptions: { hasTouch: true, isMobile: true }, press: (page, id) => page.tap(`#${id}`) },
  {
    name: 'key', contextOptions: {},
    press: async (page, id) => {
      await page.focus(`#${id}`);
      await page.keyboard.press('Space');
    },
  },
];

// Counts the core's commands as the page calls them: the module's exports, wrapped once it is
// instantiated (the page reads nothing of the instance but its exports). instantiate gives an
// instance for a compiled module, and the module with its instance for bytes.
function countCommands() {
  /** @type {Record<string, number>} */
  const calls = {};
  /** @param {any} result @returns {any} */
  const wrap = (result) => {
    const instance = result instanceof WebAssembly.Instance ? result : result.instance;
    /** @type {Record<string, unknown>} */
    const exports = {};
    for (const [name, value] of Object.entries(instance.exports)) {
      exports[name] = typeof value === 'function' ? (...args) => {
        calls[name] = (calls[name] ?? 0) + 1;
        return value(...args);
      } : value;
    }
    return result instanceof WebAssembly.Instance ? { exports } : { module: result.module, instance: { exports } };
  };
  const streaming = WebAssembly.instantiateStreaming;
  const buffered = WebAssembly.instantiate;
  /** @type {any} */ (WebAssembly).instantiateStreaming = async (/** @type {any[]} */ ...args) =>
    wrap(await streaming.apply(WebAssembly, /** @type {any} */ (args)));
  /** @type {any} */ (WebAssembly).instantiate = async (/** @type {any[]} */ ...args) =>
    wrap(await buffered.apply(WebAssembly, /** @type {any} */ (args)));
  Object.defineProperty(window, 'aircoilCalls', { value: calls });
}

const marked = (page, name) => page.evaluate((mark) => performance.getEntriesByName(mark).length > 0, name);

for (const { name, contextOptions, press } of PRESSES) {
  test(`${name}: 計算 and サーチ pressed before the core arrives are answered once it does, once each`, async () => {
    const context = await browser.newContext({ viewport: { width: 1000, height: 560 }, ...contextOptions });
    try {
      await context.addInitScript(countCommands);
      /** @type {(value?: unknown) => void} */
      let release = () => {};
      const pressed = new Promise((done) => { release = done; });
      await context.route('**/aircoil.wasm', async (route) => {
        await pressed;
        await delay(HOLD_MS);
        await route.continue();
      });
      const page = await context.newPage();
      watchProblems(page);
      await page.goto(url, { waitUntil: 'commit' });
      await page.waitForFunction(() => performance.getEntriesByName('aircoil-window-painted').length > 0);

      for (const [id, text] of [['Text1', search.coilDiameter], ['Text2', search.wireDiameter],
        ['Text4', calculation.turns], ['Text8', search.steps]]) {
        await page.fill(`#${id}`, text);
      }
      await press(page, 'Command1');
      await page.fill('#Text4', search.turns);
      await press(page, 'Command4');
      assert.equal(await marked(page, 'aircoil-core-ready'), false, 'both presses came before the core');
      release();
      assert.deepEqual(await values(page, 'Text1', 'Text8'), [search.coilDiameter, search.steps], 'typing before the core');

      await page.waitForFunction(() => performance.getEntriesByName('aircoil-core-ready').length > 0);
      await page.waitForFunction((count) => document.querySelectorAll('#PrintArea .row').length === count, search.rows);
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 100))));

      assert.deepEqual(await values(page, 'Text5', 'Text3'), [calculation.expected.inductance, calculation.expected.length]);
      const rows = await printedRows(page);
      assert.equal(rows.length, search.rows);
      search.leadingRows.forEach((pieces, i) => assert.equal(rows[i], pieces.join(''), `row ${i + 1}`));
      assert.equal(await dismissWarnings(page), 0, 'no warning');
      const calls = await page.evaluate(() => window['aircoilCalls']);
      assert.equal(calls.aircoil_calculate, 1, '計算 answered once');
      assert.equal(calls.aircoil_search_start, 1, 'サーチ answered once');
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });
}
