// Budgets of the web page, measured in headless Chromium (not a test: figures to read).
//   node bench/web_budget.mjs [rounds]      (after scripts/web --build; run from the repository)
// 1. size: the page's own files, each gzip-compressed (level 9), added up;
// 2. start: navigation start to the whole window painted, against the same window's markup and
//    style sheet without any script (index.html without its modules, an inline mark after the
//    first frame instead); the page in Japanese, the page in English (#lang=en, whose words its
//    first script puts on the markup before the first frame) and the baseline load in turn,
//    each in a fresh context, at 1280 × 800 and at 360 × 740, medians over all rounds (budget
//    1.10 ×). The markup holds the whole window (lines and picture included;
//    web/tests/markup.test.js), so each is painted whole at its first contentful paint, the
//    figure compared; the page's own mark after its script's first frame is printed beside it;
// 3. the core's arrival: a 計算 clicked in the first frame while aircoil.wasm is held back
//    (300 ms), then from the end of the module's response to the first frame that shows the
//    answer, medians (budget 50 ms);
// 4. サーチ and 計算: from the click to the rows or results laid out (the click's handlers plus
//    the style and layout they cause, i.e. everything before the frame is painted), medians;
// 5. crossing from the wide window to the stacked one and back: the page in a frame whose width
//    changes; the script's resize handling plus the style and layout, medians (budget 16 ms).
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import { extname, join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { spawn } from 'node:child_process';
import { launchBrowser, site } from '../web/tests/support.js';

const rounds = Number(process.argv[2] ?? 30);
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (v) => `${v.toFixed(2)} ms`;

// ---- size ----
let total = 0;
console.log('file                     bytes     gzip');
for (const file of readdirSync(site).sort()) {
  if (['.gz', '.br'].includes(extname(file))) continue;  // the served copies of the files below
  const bytes = readFileSync(join(site, file));
  const packed = gzipSync(bytes, { level: 9 }).length;
  total += packed;
  console.log(`${file.padEnd(22)} ${String(bytes.length).padStart(7)}  ${String(packed).padStart(7)}`);
}
console.log(`all files, gzip: ${(total / 1024).toFixed(1)} KiB (${total} bytes; budget 120 KB)\n`);

// ---- start ----
// Both served by a server process of their own, so that driving the browser from this process
// does not delay the answers.
async function serverProcess(folder) {
  const child = spawn(process.execPath, [fileURLToPath(new URL('../web/tools/serve.mjs', import.meta.url)), folder, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((done) => child.stdout.once('data', (d) => done(/http:\S+/.exec(String(d))[0])));
  return { url, close: () => child.kill() };
}
const siteServer = await serverProcess(site);
const url = siteServer.url;
// The baseline: the built page's own markup and style sheet, no script.
const baselineFolder = mkdtempSync(join(tmpdir(), 'aircoil-baseline-'));
copyFileSync(join(site, 'aircoil.css'), join(baselineFolder, 'aircoil.css'));
const mark = '<script>requestAnimationFrame(() => setTimeout(() => performance.mark(\'aircoil-window-painted\')));</script>';
writeFileSync(join(baselineFolder, 'baseline.html'), readFileSync(join(site, 'index.html'), 'utf8')
  .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n/, '')
  .replace(/<script type="module"[^>]*><\/script>\n/, '')
  .replace(/<link rel="modulepreload"[^\n]*\n/, '')
  .replace('</body>', `${mark}\n</body>`));
const baselineServer = await serverProcess(baselineFolder);
const browser = await launchBrowser();
let viewport = { width: 1280, height: 800 };
// Navigation start to the first contentful paint and to the page's mark after its first frame.
const paintedAt = async (address) => {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => performance.getEntriesByName('aircoil-window-painted').length > 0 &&
    performance.getEntriesByName('first-contentful-paint').length > 0);
  const at = await page.evaluate(() => ({
    paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    mark: performance.getEntriesByName('aircoil-window-painted')[0].startTime,
  }));
  await context.close();
  return at;
};
for (const size of [{ width: 1280, height: 800 }, { width: 360, height: 740 }]) {
  viewport = size;
  const pages = { baseline: `${baselineServer.url}baseline.html`, japanese: url, english: `${url}#lang=en` };
  /** @type {Record<string, { paint: number, mark: number }[]>} */
  const times = { baseline: [], japanese: [], english: [] };
  for (const address of Object.values(pages)) await paintedAt(address);  // warm each once
  for (let i = 0; i < rounds; ++i) {
    for (const [name, address] of Object.entries(pages)) times[name].push(await paintedAt(address));
  }
  const paint = (name) => median(times[name].map((t) => t.paint));
  const mark = (name) => ms(median(times[name].map((t) => t.mark)));
  const b = paint('baseline');
  console.log(`start to painted at ${size.width} × ${size.height}, median of ${rounds}: no script ${ms(b)}, ` +
    `aircoil ${ms(paint('japanese'))}, ratio ${(paint('japanese') / b).toFixed(3)}, in English ` +
    `${ms(paint('english'))}, ratio ${(paint('english') / b).toFixed(3)} (budget 1.10); marks after the ` +
    `first frame: no script ${mark('baseline')}, aircoil ${mark('japanese')}, in English ${mark('english')}`);
}
console.log();

// ---- the core's arrival ----
const arrivals = [];
for (let i = 0; i < Math.min(rounds, 20); ++i) {
  const held = await browser.newContext({ viewport: { width: 1000, height: 560 } });
  await held.route('**/aircoil.wasm', async (route) => {
    await new Promise((done) => setTimeout(done, 300));
    await route.continue();
  });
  const page = await held.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => performance.getEntriesByName('aircoil-window-painted').length > 0);
  await page.fill('#Text1', '20');
  await page.fill('#Text2', '1');
  await page.fill('#Text4', '5');
  // Watches for the answer from before the click: each frame until Text5 shows it.
  const shown = page.evaluate(() => new Promise((done) => {
    const look = () => {
      if (/** @type {HTMLInputElement} */ (document.getElementById('Text5')).value !== '') done(performance.now());
      else requestAnimationFrame(look);
    };
    look();
  }));
  await page.click('#Command1');
  const answeredAt = await shown;
  const arrivedAt = await page.evaluate(() => {
    const [wasm] = performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/aircoil.wasm'));
    return wasm.responseEnd;
  });
  const before = await page.evaluate(() => performance.getEntriesByName('aircoil-core-ready')[0].startTime);
  arrivals.push({ answer: answeredAt - arrivedAt, ready: before - arrivedAt });
  await held.close();
}
console.log(`a 計算 clicked before the core arrived: from the module's response to the answer shown, median ` +
  `${ms(median(arrivals.map((a) => a.answer)))} (of which compiling ${ms(median(arrivals.map((a) => a.ready)))}), ` +
  `${arrivals.length} rounds (budget 50 ms)\n`);

// ---- clicks ----
const context = await browser.newContext({ viewport: { width: 1000, height: 560 } });
const page = await context.newPage();
await page.goto(url);
await page.waitForFunction(() => performance.getEntriesByName('aircoil-window-painted').length > 0);
await page.fill('#Text1', '20');
await page.fill('#Text2', '1');
await page.fill('#Text4', '5');
const clickTimes = (id, times) => page.evaluate(async ([button, n]) => {
  const samples = [];
  for (let i = 0; i < n; ++i) {
    const start = performance.now();
    document.getElementById(button).click();
    void document.getElementById('Form1').getBoundingClientRect();  // style and layout now
    samples.push(performance.now() - start);
    await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
  }
  return samples;
}, [id, times]);
for (const steps of ['10', '1e4', '1e9', '1e300']) {
  await page.fill('#Text8', steps);
  const samples = await clickTimes('Command4', 200);
  const rows = await page.evaluate(() => document.querySelectorAll('#PrintArea .row').length);
  console.log(`サーチ, ${steps.padEnd(5)} steps: median ${ms(median(samples))}, ${rows} rows shown (budget 16 ms)`);
}
const calculate = await clickTimes('Command1', 200);
console.log(`計算: median ${ms(median(calculate))} (budget 5 ms)`);
await context.close();

// ---- crossing wide and narrow ----
const host = await browser.newPage({ viewport: { width: 1400, height: 900 } });
await host.goto(`${url}manifest.webmanifest`);  // any page of the same origin holds the frame
const crossings = await host.evaluate(async ([address, n]) => {
  const frame = document.createElement('iframe');
  frame.style.cssText = 'width:1280px;height:800px;border:0';
  frame.src = address;
  document.body.append(frame);
  const inner = /** @type {Window} */ (frame.contentWindow);
  await new Promise((done) => {
    const poll = () => (inner.performance.getEntriesByName('aircoil-window-painted').length ? done() : setTimeout(poll, 20));
    poll();
  });
  const samples = { narrow: [], wide: [] };
  for (let i = 0; i < n; ++i) {
    for (const [width, list] of [[360, samples.narrow], [1280, samples.wide]]) {
      const start = performance.now();
      frame.style.width = `${width}px`;
      void inner.document.documentElement.getBoundingClientRect();  // the frame's new viewport
      inner.dispatchEvent(new Event('resize'));  // the page's own resize handling, now
      void inner.document.getElementById('Form1').getBoundingClientRect();  // style and layout
      list.push(performance.now() - start);
      await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    }
  }
  return samples;
}, [url, 100]);
console.log(`crossing to 360 px wide: median ${ms(median(crossings.narrow))}; back to 1280: median ` +
  `${ms(median(crossings.wide))} (budget 16 ms)`);
await browser.close();
siteServer.close();
baselineServer.close();
rmSync(baselineFolder, { recursive: true, force: true });
