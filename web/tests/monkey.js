// A seeded, repeatable monkey for the page in Chromium: random clicks and taps, keys (Tab,
// Shift+Tab, Enter, Escape, Ctrl+C), texts from the shared bad-input tables typed and pasted,
// right-clicks and long presses on the print area with its menu, the ターン数を求める panel and
// the coil as wound's panel the menu opens, and the viewport changed across phone and desktop sizes. After every action:
// no page error, no console error, the focus on a control of the window or of a panel, on
// the warning or on the open menu; every 計算 (also the one この巻数で計算 presses) answers
// what the core (in node) answers for the boxes' texts. The same seed gives the same actions.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { calculateCases, searchCases, seededRandom, site, typeable, watchProblems, windowPainted } from './support.js';

export const VIEWPORTS = [[320, 568], [360, 740], [390, 844], [412, 915], [740, 360], [1000, 560], [1280, 800]];
const KEYS = ['Tab', 'Shift+Tab', 'Enter', 'Escape'];
const MENU_KEYS = ['ArrowDown', 'ArrowUp', 'Tab', 'Shift+Tab', 'Home', 'End', 'Enter', ' ', 'Escape'];
const LONG_PRESS_MS = 600;

// Every typeable text of both tables, plus plain good values so that many 計算 succeed.
function texts() {
  const fields = [];
  for (const c of calculateCases()) fields.push(c.coilDiameter, c.wireDiameter, c.turns);
  for (const c of searchCases()) fields.push(c.coilDiameter, c.wireDiameter, c.turns, c.steps);
  const typed = fields.map((f) => typeable(f).text).filter((t) => t !== undefined);
  return [...new Set(typed)];
}
const GOOD = ['20', '1', '5', '8', '0.5', '10', '３', '２０', '1e300', '0.3', '7'];

// Recorded in the page for every click on 計算 that reaches it: the boxes before and after,
// and whether the warning opened.
function recordCalculations() {
  const read = () => ['Text1', 'Text2', 'Text4', 'Text5', 'Text3'].map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value);
  window.aircoilMonkey = { calculations: [], before: null };
  window.addEventListener('click', (event) => {
    if (event.target instanceof Element && event.target.id === 'Command1') window.aircoilMonkey.before = read();
  }, true);
  window.addEventListener('click', (event) => {
    if (!(event.target instanceof Element) || event.target.id !== 'Command1') return;
    window.aircoilMonkey.calculations.push({
      before: window.aircoilMonkey.before, after: read(), warning: /** @type {HTMLDialogElement} */ (document.getElementById('Warning')).open,
    });
  });
}

// The state the invariants are checked on.
/** @typedef {ReturnType<typeof pageState>} PageState */
function pageState() {
  const active = document.activeElement;
  const menu = document.getElementById('PrintMenu');
  const where = !active || active === document.body ? 'nowhere'
    : active.matches('#Form1 input, #Form1 button') ? 'window'
      : active.matches('#TurnsPanel input, #TurnsPanel button, #WoundPanel input') ? 'panel'
        : active.closest('dialog#Warning') ? 'warning'
          : menu && menu.contains(active) ? 'menu'
            : active.id === 'Restart' ? 'ended'
              : `${active.tagName}#${active.id}`;
  const calculations = window.aircoilMonkey.calculations;
  window.aircoilMonkey.calculations = [];
  return {
    where, warning: /** @type {HTMLDialogElement} */ (document.getElementById('Warning')).open, menu: menu ? !menu.hidden : false,
    ended: !document.getElementById('Ended').hidden, calculations,
  };
}

// Centres of what can be clicked now, in CSS px of the viewport.
function targets() {
  const list = [];
  for (const element of document.querySelectorAll('#Form1 input, #Form1 button, #TurnsPanel input, #TurnsPanel button, #WoundPanel input, #Restart, #PrintMenu [role="menuitem"], #WarningOk')) {
    const r = element.getBoundingClientRect();
    if (r.width > 0 && r.height > 0 && r.bottom > 0 && r.right > 0 && r.top < innerHeight && r.left < innerWidth) {
      list.push({ id: element.id, x: r.x + r.width / 2, y: r.y + r.height / 2, w: r.width, h: r.height });
    }
  }
  return list;
}

/**
 * Runs `count` actions from `seed` on a new page of `browser` at `url`; resolves to a summary,
 * or throws with the seed, the action's number and the last actions.
 * @param {import('playwright-core').Browser} browser @param {string} url
 * @param {{ seed: number, count: number, log?: (line: string) => void }} options
 */
export async function runMonkey(browser, url, { seed, count, log = () => {} }) {
  // The page's own core wrapper as built (it imports the interface numbers the build writes).
  const { instantiateCore } = await import(pathToFileURL(join(site, 'core.js')).href);
  const core = await instantiateCore(readFileSync(join(site, 'aircoil.wasm')));
  const g = seededRandom(seed);
  const bad = texts();
  const text = () => g.pick(g.next() < 0.5 ? GOOD : bad);
  const context = await browser.newContext({
    viewport: { width: 1000, height: 560 }, hasTouch: true, permissions: ['clipboard-read', 'clipboard-write'],
  });
  await context.addInitScript(recordCalculations);
  const page = await context.newPage();
  watchProblems(page);
  await page.goto(url);
  await windowPainted(page);
  await page.evaluate(() => history.pushState(null, '', '?monkey'));  // with history, 終わり cannot close the tab
  const session = await context.newCDPSession(page);
  let viewport = { width: 1000, height: 560 };
  const recent = [];
  const summary = { actions: 0, calculations: 0, shown: 0, refused: 0, warnings: 0, menus: 0 };

  const fail = (index, why) => {
    throw new Error(`monkey seed ${seed}, action ${index}: ${why}\nlast actions:\n  ${recent.join('\n  ')}`);
  };

  // [weight, action]: an action does something and says what.
  /** @type {[number, (state: PageState) => Promise<string>][]} */
  const actions = [
    [24, async (state) => {  // click (or tap) a control
      const list = (await page.evaluate(targets)).filter((t) => t.id !== 'Command2' || g.next() < 0.1);
      if (!list.length) return 'no target';
      const t = g.pick(list);
      const x = t.x + (g.next() - 0.5) * t.w * 0.6, y = t.y + (g.next() - 0.5) * t.h * 0.6;
      if (g.next() < 0.2 && !state.warning) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
      return `click ${t.id}`;
    }],
    [8, async () => {  // click anywhere
      const x = g.int(viewport.width), y = g.int(viewport.height);
      await page.mouse.click(x, y);
      return `click ${x},${y}`;
    }],
    [24, async (state) => {
      const key = state.menu && g.next() < 0.7 ? g.pick(MENU_KEYS)
        : state.warning && g.next() < 0.7 ? g.pick(['Enter', 'Escape']) : g.pick(KEYS);
      await page.keyboard.press(key);
      return `key ${key}`;
    }],
    [12, async () => {
      const typed = text();
      if (g.next() < 0.8) await page.keyboard.press('ControlOrMeta+A');
      await page.keyboard.insertText(typed);
      return `type ${JSON.stringify(typed)}`;
    }],
    [5, async () => {
      const pasted = text();
      await page.evaluate((t) => navigator.clipboard.writeText(t), pasted);
      if (g.next() < 0.8) await page.keyboard.press('ControlOrMeta+A');
      await page.keyboard.press('ControlOrMeta+V');
      return `paste ${JSON.stringify(pasted)}`;
    }],
    [4, async (state) => {  // a whole coil typed box by box, then 計算
      if (state.warning || state.ended) return 'no coil under the warning or after the end';
      const typed = [];
      for (const id of ['Text1', 'Text2', 'Text4']) {
        const centre = (await page.evaluate(targets)).find((t) => t.id === id);
        if (!centre) return `no ${id} in view`;
        await page.mouse.click(centre.x, centre.y);
        await page.keyboard.press('ControlOrMeta+A');
        typed.push(g.next() < 0.75 ? g.pick(GOOD) : g.pick(bad));
        await page.keyboard.insertText(typed.at(-1));
      }
      const button = (await page.evaluate(targets)).find((t) => t.id === 'Command1');
      if (button) await page.mouse.click(button.x, button.y);
      return `coil ${JSON.stringify(typed)} and 計算`;
    }],
    [3, async () => {
      await page.keyboard.press('ControlOrMeta+C');
      return 'key Ctrl+C';
    }],
    [6, async () => {  // right-click, mostly where the table is read
      const x = g.next() < 0.7 ? 10 + g.int(250) : g.int(viewport.width), y = g.int(viewport.height);
      await page.mouse.click(x, y, { button: 'right' });
      return `right-click ${x},${y}`;
    }],
    [2, async (state) => {
      if (state.warning) return 'no long press under the warning';
      const x = 10 + g.int(Math.min(250, viewport.width - 20)), y = g.int(viewport.height);
      await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await page.waitForTimeout(LONG_PRESS_MS);
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      return `long press ${x},${y}`;
    }],
    [3, async () => {
      const [width, height] = g.pick(VIEWPORTS);
      viewport = { width, height };
      await page.setViewportSize(viewport);
      return `viewport ${width}×${height}`;
    }],
  ];
  const total = actions.reduce((sum, [weight]) => sum + weight, 0);
  const choose = (state) => {
    if (state.warning && g.next() < 0.6) return actions[2][1];  // mostly answer the warning with a key
    let r = g.int(total);
    for (const [weight, act] of actions) {
      if (r < weight) return act;
      r -= weight;
    }
    return actions[0][1];
  };

  let state = await page.evaluate(pageState);
  for (let index = 1; index <= count; ++index) {
    const done = await choose(state)(state);
    recent.push(`${index}: ${done}`);
    if (recent.length > 12) recent.shift();
    state = await page.evaluate(pageState);
    if (page.problems.length) fail(index, `page problems: ${page.problems.join(' | ')}`);
    const allowed = state.warning ? ['warning'] : state.menu ? ['menu'] : state.ended ? ['ended'] : ['window', 'panel'];
    if (!allowed.includes(state.where)) fail(index, `focus on ${state.where} (expected ${allowed})`);
    for (const c of state.calculations) {
      const [coilDiameter, wireDiameter, turns] = c.before;
      const readout = core.calculate({ coilDiameter, wireDiameter, turns });
      const expected = readout ? [readout.inductance, readout.length] : c.before.slice(3);
      if (c.after.slice(3).join('\u0001') !== expected.join('\u0001') || c.warning !== !readout) {
        fail(index, `計算 of ${JSON.stringify(c.before.slice(0, 3))}: page ${JSON.stringify(c.after.slice(3))}` +
          ` warning ${c.warning}, core ${JSON.stringify(readout)}`);
      }
      ++summary.calculations;
      if (readout) ++summary.shown;
      else ++summary.refused;
    }
    if (state.warning) ++summary.warnings;
    if (state.menu) ++summary.menus;
    summary.actions = index;
    if (index % 1000 === 0) log(`monkey: ${index} actions`);
  }
  // The warning always goes with Escape: none is left open.
  for (let i = 0; i < 3 && (await page.evaluate(() => /** @type {HTMLDialogElement} */ (document.getElementById('Warning')).open)); ++i) {
    await page.keyboard.press('Escape');
  }
  if (await page.evaluate(() => /** @type {HTMLDialogElement} */ (document.getElementById('Warning')).open)) fail(count, 'a warning is left open');
  if (page.problems.length) fail(count, `page problems: ${page.problems.join(' | ')}`);
  await context.close();
  return summary;
}
