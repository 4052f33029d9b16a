// What the page's tests share: the built site served on 127.0.0.1, Debian's Chromium driven by
// playwright-core, and the Calculate and search case tables every front end is tested with.
import { after, before } from 'node:test';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const repo = resolve(here, '../..');
export const site = resolve(process.env.AIRCOIL_SITE ?? join(repo, 'build-web/site'));

// The window's layout table as the build writes it beside the site (<build>/layout.json).
let layoutTable;
export function layout() {
  layoutTable ??= JSON.parse(readFileSync(join(site, '..', 'layout.json'), 'utf8'));
  return layoutTable;
}

// The table's entry for the control `name`.
export function control(name) {
  const entry = layout().controls.find((c) => c.name === name);
  if (!entry) throw new Error(`layout.json has no control ${name}`);
  return entry;
}

// The screen widths, in CSS pixels, where the page's arrangement changes, read from the table:
// the window's own width; the widest screen that stacks the window's parts (narrowQuery, just
// under the window's width); the narrowest that puts the plot and the panels beside the window
// (besideQuery).
export function screenWidths() {
  const { clientArea, page } = layout();
  const width = (query) => {
    const found = /(\d+(?:\.\d+)?)px/.exec(query);
    if (!found) throw new Error(`layout.json: no width in the media query ${query}`);
    return Number(found[1]);
  };
  return { window: clientArea.pixels.width, narrowMax: width(page.narrowQuery), besideMin: width(page.besideQuery) };
}

// A "#rrggbb" colour of the table as 0xRRGGBB, as the screenshots' pixels are read.
export const rgb = (hex) => parseInt(hex.slice(1), 16);

export const CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// Chromium on a fresh temporary profile (playwright-core makes one for every launch).
export async function launchBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_FLAGS });
}

// Chromium on a persistent fresh profile of its own, where service workers and installing work
// as they do for a person; close() also removes the profile.
export async function launchProfile() {
  const profile = mkdtempSync(join(tmpdir(), 'aircoil-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_FLAGS,
    viewport: { width: 1000, height: 560 },
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export async function startServer() {
  return serve(site, 0);
}

// Records console errors and uncaught exceptions of the page in page.problems.
export function watchProblems(page) {
  page.problems = [];
  page.on('console', (message) => { if (message.type() === 'error') page.problems.push(message.text()); });
  page.on('pageerror', (error) => page.problems.push(String(error)));
}

// The window painted and its core loaded (the core is fetched once the first frame is out).
export async function windowPainted(page) {
  await page.waitForFunction(() => ['aircoil-window-painted', 'aircoil-core-ready']
    .every((mark) => performance.getEntriesByName(mark).length > 0));
}

// A page at `url` in a context of its own with the given viewport and device pixel ratio.
export async function openPage(browser, url, { width = 1000, height = 560, ratio = 1 } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio });
  const page = await context.newPage();
  watchProblems(page);
  await page.goto(url);
  await windowPainted(page);
  return page;
}

// ---- case tables (tests/data; format in each file's header) ----

// Resolves the table escapes \\ \t \n \r \0 and \xHH into the text's bytes.
export function unescapeBytes(field) {
  const bytes = [];
  const utf8 = new TextEncoder();
  for (let i = 0; i < field.length; ++i) {
    if (field[i] !== '\\' || i + 1 === field.length) {
      const end = field.codePointAt(i) > 0xffff ? i + 2 : i + 1;
      bytes.push(...utf8.encode(field.slice(i, end)));
      i = end - 1;
      continue;
    }
    const e = field[++i];
    const simple = { t: 9, n: 10, r: 13, 0: 0 };
    if (e in simple) bytes.push(simple[e]);
    else if (e === 'x') {
      const hex = field.slice(i + 1, i + 3);
      if (!/^[0-9a-fA-F]{2}$/.test(hex)) throw new Error(`\\x needs two hex digits: ${field}`);
      bytes.push(parseInt(hex, 16));
      i += 2;
    } else bytes.push(...utf8.encode(e));
  }
  return Uint8Array.from(bytes);
}

// The text a person can type for the field, or why it cannot be typed into a one-line box.
export function typeable(field) {
  const bytes = unescapeBytes(field);
  let text;
  try {
    text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return { reason: 'invalid UTF-8 bytes cannot be typed' };
  }
  if (text.includes('\0')) return { reason: 'a NUL character cannot be typed' };
  if (/[\r\n]/.test(text)) return { reason: 'a one-line box drops line breaks' };
  return { text };
}

function tableLines(name) {
  return readFileSync(join(repo, 'tests/data', name), 'utf8').split('\n')
    .filter((line) => line !== '' && !line.startsWith('#')).map((line) => line.split('\t'));
}

export function calculateCases() {
  return tableLines('calculate_cases.tsv').map((f) => {
    if (f.length !== 7) throw new Error(`calculate_cases.tsv: bad line ${f.join('|')}`);
    return {
      name: f[0], coilDiameter: f[1], wireDiameter: f[2], turns: f[3],
      expected: f[4] === 'shows' ? { inductance: f[5], length: f[6] } : null,
    };
  });
}

export function searchCases() {
  const cases = [];
  for (const f of tableLines('search_cases.tsv')) {
    if (f[0] === 'row' && cases.length) {
      cases.at(-1).leadingRows.push(f.slice(1));
      continue;
    }
    if (f[0] !== 'case' || f.length !== 8) throw new Error(`search_cases.tsv: bad line ${f.join('|')}`);
    cases.push({
      name: f[1], coilDiameter: f[2], wireDiameter: f[3], turns: f[4], steps: f[5],
      stopped: f[6] === 'stopped', rows: Number(f[7]), leadingRows: [],
    });
  }
  return cases;
}

// ---- driving the page as a person would ----

// Types `text` into the box (replacing what it held) through keyboard input.
export async function typeInto(page, id, text) {
  const box = page.locator(`#${id}`);
  await box.click();
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.press('Delete');
  if (text !== '') await page.keyboard.insertText(text);
}

// Dismisses warnings with `key` (or a click on OK) until none is open; returns how many.
export async function dismissWarnings(page, how = 'Enter') {
  let count = 0;
  for (let guard = 0; guard < 10; ++guard) {
    if (!(await page.evaluate(() => /** @type {HTMLDialogElement} */ (document.getElementById('Warning')).open))) break;
    ++count;
    if (how === 'click') await page.click('#WarningOk');
    else await page.keyboard.press(how);
  }
  return count;
}

export async function values(page, ...ids) {
  return page.evaluate((list) => list.map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value), ids);
}

// The rows the print area shows: each row's text as printed.
export async function printedRows(page) {
  return page.evaluate(() => [...document.querySelectorAll('#PrintArea .row')].map((row) => row.textContent));
}

/** One browser and the built site's server for a test file: started before its tests and closed
 *  after them; `opened` receives both once they are up.
 *  @param {(opened: { browser: import('playwright-core').Browser, url: string }) => void} opened */
export function withBrowserAndSite(opened) {
  /** @type {import('playwright-core').Browser | undefined} */
  let browser;
  /** @type {import('node:http').Server | undefined} */
  let server;
  before(async () => {
    browser = await launchBrowser();
    const served = await startServer();
    server = served.server;
    opened({ browser, url: served.url });
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
}

/** A seeded, repeatable source of random numbers (mulberry32): the same seed gives the same
 *  sequence, so a failing run can be replayed.
 *  @param {number} seed */
export function seededRandom(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  /** @param {number} n */
  const int = (n) => Math.floor(next() * n);
  /** @template T @param {T[]} list */
  const pick = (list) => list[int(list.length)];
  return { next, int, pick };
}
