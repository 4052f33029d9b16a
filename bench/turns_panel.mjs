// How fast the ターン数を求める panel answers, in headless Chromium (not a test: figures to read).
//   node bench/turns_panel.mjs [clicks]      (after scripts/web --build; run from the repository)
// For targets from a fraction of a turn to a very long coil, at 1280 × 800 and at 360 × 740:
// 1. from a click on 求める (dispatched in the page) to the answer laid out: the click's handlers
//    plus the style and layout they cause, everything before the frame is painted;
// 2. the page's own measure 'aircoil-turns-answer' (from the click event's time stamp to the end
//    of its handler), for real mouse clicks sent by the browser's input pipeline;
// 3. from those real clicks, how many had their next paint 16 ms or more after the click (the
//    Event Timing API's entries, which Chromium reports from 16 ms up), against as many clicks
//    on the panel's title, which runs nothing: what the browser's frame timing alone gives.
// Medians; the budget is one frame, 16 ms.
import { launchBrowser, startServer } from '../web/tests/support.js';

const clicks = Number(process.argv[2] ?? 200);
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (v) => `${v.toFixed(2)} ms`;
const TARGETS = [
  ['0.0001 µH (N = 1)', '20', '1', '0.0001'],
  ['10 µH', '20', '1', '10'],
  ['1 H on a thin wire', '20', '0.01', '1e6'],
  ['a subnormal target', '20', '1', '5e-324'],
];

const { server, url } = await startServer();
const browser = await launchBrowser();
for (const viewport of [{ width: 1280, height: 800 }, { width: 360, height: 740 }]) {
  const page = await (await browser.newContext({ viewport })).newPage();
  await page.goto(`${url}#b=20&d=1&L=10`);
  await page.waitForSelector('#TurnsResult p');
  await page.evaluate(() => {
    /** @type {any} */ (window).slowPaints = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name === 'click') ++(/** @type {any} */ (window).slowPaints);
      }
    }).observe({ type: 'event', durationThreshold: 16, buffered: false });
  });
  for (const [name, coil, wire, target] of TARGETS) {
    await page.fill('#TurnsCoilDiameter', coil);
    await page.fill('#TurnsWireDiameter', wire);
    await page.fill('#TurnsInductance', target);
    const dispatched = await page.evaluate(async (n) => {
      const samples = [];
      for (let i = 0; i < n; ++i) {
        const start = performance.now();
        document.getElementById('TurnsAnswer').click();
        void document.getElementById('TurnsPanel').getBoundingClientRect();  // style and layout now
        samples.push(performance.now() - start);
        await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
      }
      return samples;
    }, clicks);
    await page.evaluate(() => { performance.clearMeasures('aircoil-turns-answer'); /** @type {any} */ (window).slowPaints = 0; });
    for (let i = 0; i < clicks; ++i) {
      await page.click('#TurnsAnswer');
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
    }
    const real = await page.evaluate(() => ({
      measures: performance.getEntriesByName('aircoil-turns-answer').map((e) => e.duration),
      slow: /** @type {any} */ (window).slowPaints,
    }));
    await page.evaluate(() => { /** @type {any} */ (window).slowPaints = 0; });
    for (let i = 0; i < clicks; ++i) {
      await page.click('#TurnsTitle');
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
    }
    const idle = await page.evaluate(() => /** @type {any} */ (window).slowPaints);
    const answer = await page.textContent('#TurnsResult p');
    console.log(`${viewport.width} px, ${name}: click to laid out ${ms(median(dispatched))}; real clicks, event to ` +
      `answered ${ms(median(real.measures))} (${real.measures.length}); next paint ≥ 16 ms after the click: ` +
      `${real.slow} of ${clicks} (clicks on the title: ${idle}) — ${answer}`);
  }
  await page.context().close();
}
await browser.close();
server.close();
