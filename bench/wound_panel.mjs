// How fast the panel of the coil as wound follows a key, in headless Chromium (not a test:
// figures to read).
//   node bench/wound_panel.mjs [keystrokes]    (after scripts/web --build; run from the repository)
// For keys typed into the window's turns box (Text4) and coil diameter box (Text1), each
// alternately adding a character and taking it away with Backspace, at 1280 × 800 and
// 360 × 740, with the panel open and, as the baseline, the same keys with it closed (its
// handler then returns at once; the box is typed into and painted all the same):
// 1. from an input event dispatched in the page to the panel laid out: the panel's handler plus
//    the style and layout it causes, everything before the frame is painted;
// 2. for real keys sent by the browser's input pipeline, from the keydown's time stamp to the
//    panel laid out (a listener after the panel's forces the layout; median and longest), and
//    to the next frame out (an animation frame, then a task): the page's own work is the first,
//    the browser's frame clock most of the second;
// 3. from those real keys, how many had their next paint a frame late: 24 ms or more after the
//    keydown in the Event Timing API's entries (durations in steps of 8 ms, reported from 16 ms
//    up; a key in headless Chromium waits most of a frame for its paint even where nothing
//    runs, so 16 ms is the next frame), and the longest.
// Medians; the budget is one frame, 16 ms.
import { launchBrowser, startServer, windowPainted } from '../web/tests/support.js';

const keystrokes = Number(process.argv[2] ?? 200);
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (v) => `${v.toFixed(2)} ms`;
const longest = (list) => Math.max(...list);
// The coil in the window's three boxes, the box typed into and the character typed at its end.
const TYPINGS = [
  { name: 'turns 2 and 20', box: 'Text4', coil: '20', wire: '1', turns: '2', key: '0' },
  { name: 'coil diameter 2 and 20 mm', box: 'Text1', coil: '2', wire: '1', turns: '20', key: '0' },
  { name: 'turns 1e29 and 1e299', box: 'Text4', coil: '20', wire: '1', turns: '1e29', key: '9' },
];

// The page waits a frame and a task after each key, as a person's keys come apart.
const nextFrame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));

// Listeners of the bench, added after the panel's: keydown's time stamp, then at each input
// the time to the panel laid out and, a frame later, to that frame out; the durations of Event
// Timing's keydown entries (16 ms and more).
function watchKeys() {
  const watch = { keydown: 0, laidOut: [], frameOut: [], paints: [] };
  /** @type {any} */ (window).keyWatch = watch;
  addEventListener('keydown', (event) => { watch.keydown = event.timeStamp; }, { capture: true });
  for (const id of ['Text1', 'Text4']) {
    document.getElementById(id).addEventListener('input', () => {
      const start = watch.keydown;
      if (!start) return;  // filled by the bench, not typed
      void document.getElementById('WoundPanel').getBoundingClientRect();
      watch.laidOut.push(performance.now() - start);
      requestAnimationFrame(() => setTimeout(() => watch.frameOut.push(performance.now() - start)));
      watch.keydown = 0;
    });
  }
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) if (entry.name === 'keydown') watch.paints.push(entry.duration);
  }).observe({ type: 'event', durationThreshold: 16, buffered: false });
}

// Input events dispatched on the box, alternately its text with `key` and without; each time
// to the panel laid out. Where the panel is open every event must change its figures.
async function dispatched(page, { box, key }, n, open) {
  return page.evaluate(async ({ id, added, count, mustChange }) => {
    const input = /** @type {HTMLInputElement} */ (document.getElementById(id));
    const panel = document.getElementById('WoundPanel');
    const figures = document.getElementById('WoundFigures');
    const shortText = input.value;
    const samples = [];
    for (let i = 0; i < count; ++i) {
      const before = figures.textContent;
      const start = performance.now();
      input.value = i % 2 ? shortText : shortText + added;
      input.dispatchEvent(new Event('input', { bubbles: true }));
      void panel.getBoundingClientRect();  // style and layout now
      samples.push(performance.now() - start);
      if (mustChange && figures.textContent === before) throw new Error(`the figures did not follow ${input.value}`);
      await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    }
    input.value = shortText;
    return samples;
  }, { id: box, added: key, count: n, mustChange: open });
}

// Real keys in the box, alternately `key` and Backspace, with the caret at the text's end.
async function typed(page, { box, key }, n) {
  await page.focus(`#${box}`);
  await page.keyboard.press('End');
  await page.evaluate(() => {
    const watch = /** @type {any} */ (window).keyWatch;
    watch.laidOut = [];
    watch.frameOut = [];
    watch.paints = [];
  });
  for (let i = 0; i < n; ++i) {
    await page.keyboard.press(i % 2 ? 'Backspace' : key);
    await page.evaluate(nextFrame);
  }
  await page.evaluate(nextFrame);
  return page.evaluate(() => /** @type {any} */ (window).keyWatch);
}

async function fill(page, { coil, wire, turns }) {
  await page.fill('#Text1', coil);
  await page.fill('#Text2', wire);
  await page.fill('#Text4', turns);
}

const panelHidden = (page) => page.evaluate(() => document.getElementById('WoundPanel').hidden);

async function closePanel(page) {
  await page.focus('#WoundCopperDiameter');
  await page.keyboard.press('Escape');
  if (!(await panelHidden(page))) throw new Error('Escape left the panel open');
}

async function openPanel(page) {
  await page.evaluate(() => { location.hash = 'w=1'; });
  await page.waitForFunction(() => !document.getElementById('WoundPanel').hidden);
}

const { server, url } = await startServer();
const browser = await launchBrowser();
for (const viewport of [{ width: 1280, height: 800 }, { width: 360, height: 740 }]) {
  const page = await (await browser.newContext({ viewport })).newPage();
  await page.goto(`${url}#w=1`);
  await windowPainted(page);
  await page.evaluate(watchKeys);
  const results = new Map();
  // Each coil with the panel open, then closed (Escape), then the panel opened again (w=1).
  for (const typing of TYPINGS) {
    for (const open of [true, false]) {
      if (!open) await closePanel(page);
      await fill(page, typing);
      const lines = open ? await page.textContent('#WoundFigures p') : '';
      const inPage = await dispatched(page, typing, keystrokes, open);
      const real = await typed(page, typing, keystrokes);
      if (real.laidOut.length !== keystrokes) throw new Error(`${typing.name}: ${real.laidOut.length} of ${keystrokes} keys typed`);
      results.set(`${typing.name} ${open}`, { inPage, real, lines });
    }
    await openPanel(page);
  }
  for (const typing of TYPINGS) {
    const [panel, bare] = [true, false].map((open) => results.get(`${typing.name} ${open}`));
    const late = ({ paints }) => {
      const count = paints.filter((duration) => duration >= 24).length;
      return `${count} of ${keystrokes}${count ? `, longest ${ms(longest(paints))}` : ''}`;
    };
    console.log(`${viewport.width} px, ${typing.name}: ` +
      `input to laid out ${ms(median(panel.inPage))} (closed ${ms(median(bare.inPage))}); ` +
      `real keys, keydown to laid out ${ms(median(panel.real.laidOut))}, longest ${ms(longest(panel.real.laidOut))} ` +
      `(closed ${ms(median(bare.real.laidOut))}, ${ms(longest(bare.real.laidOut))}), ` +
      `to the next frame out ${ms(median(panel.real.frameOut))} (closed ${ms(median(bare.real.frameOut))}); ` +
      `paint a frame late (≥ 24 ms): ${late(panel.real)} (closed ${late(bare.real)}) — ` +
      `before the keys: ${panel.lines}`);
  }
  await page.context().close();
}
await browser.close();
server.close();
