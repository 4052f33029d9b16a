// aircoil in a browser: Form1 as built by index.html from the window's layout table (lines and
// picture included, so that the window is whole before any script runs), driven by the C++
// core compiled to WebAssembly (aircoil.wasm). start.js, the page's first script, sets the
// window up with this module once the first frame is out; the core is fetched then. The parts: core.js (the core), layout.js (the layout table), warning.js (the warning box),
// print_area.js (the printed rows), chart.js (the search's plot), keys.js (Tab and Enter),
// copy.js (the print area's menu: コピー, リンクをコピー, ターン数を求める… and the language),
// turns_panel.js (the panel that finds the turns for a target inductance), language.js
// (Japanese or English, the menu's fourth item) and address.js (the address that carries the
// coil). Imported by node as well, for the core alone.

import { followAddress, rememberCoil } from './address.js';
import { SEARCH, instantiateCore } from './core.js';
import { installCopy } from './copy.js';
import { searchPlot } from './chart.js';
import { turnsPanel } from './turns_panel.js';
import { windowKeys } from './keys.js';
import { pageLanguage } from './language.js';
import { layout } from './layout.js';
import { printArea } from './print_area.js';
import { warningBox } from './warning.js';

export { Core, PATTERN, SEARCH, SLOT, instantiateCore } from './core.js';

/** @param {string} id */
const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
/** @param {string} id */
const box = (id) => /** @type {HTMLInputElement} */ (document.getElementById(id));

/** The core, loaded by `load()`. Until it is loaded, a command waits for it and runs as soon as
 *  it is, once; where it cannot be loaded (missing, corrupt), the window gives way to a plain
 *  message and the waiting commands are dropped. */
function coreLoader() {
  /** @type {import('./core.js').Core | null} */
  let ready = null;
  /** @type {(core: import('./core.js').Core | null) => void} */
  let settle = () => {};
  /** @type {Promise<import('./core.js').Core | null>} */
  const arrival = new Promise((done) => { settle = done; });
  const load = () => {
    instantiateCore(fetch('aircoil.wasm')).then(
      (loaded) => {
        ready = loaded;
        performance.mark('aircoil-core-ready');
        settle(loaded);
      },
      (error) => {
        console.error('aircoil: the core could not be loaded', error);
        byId('Form1').hidden = true;
        byId('CoreFailed').hidden = false;
        settle(null);
      });
  };
  /** Runs `command` with the core: at once once it is loaded, else as soon as it is.
   *  @param {(core: import('./core.js').Core) => void} command */
  const withCore = (command) => {
    if (ready) command(ready);
    else arrival.then((loaded) => loaded && command(loaded));
  };
  return { load, withCore };
}

/** Sets the window up and answers the presses made before (start.js), in order.
 *  @param {import('./start.js').EarlyPress[]} early */
export function setUpWindow(early = []) {
  const form = byId('Form1');
  const { load: loadCore, withCore } = coreLoader();
  const warning = warningBox(/** @type {HTMLDialogElement} */ (byId('Warning')),
    /** @type {HTMLButtonElement} */ (byId('WarningOk')));
  const printed = printArea(byId('PrintArea'));
  /** @type {import('./core.js').Core | null} */
  let printedBy = null;  // the core whose latest search printed the rows, which it keeps for コピー
  const plot = searchPlot(/** @type {HTMLCanvasElement} */ (byId('Chart')));  // the printed rows' plot
  // Japanese or English from the start; the plot's texts and the turns panel's follow a switch.
  /** @type {((language: import('./start.js').Language) => void)[]} */
  const followLanguage = [() => plot.redraw()];
  const language = pageLanguage(layout, (now) => { for (const follow of followLanguage) follow(now); });
  const clearPrinted = () => {
    printed.clear();
    printedBy = null;
    plot.clear();
  };
  const windowHeight = layout.clientArea.pixels.height;
  const turns = turnsPanel({  // ターン数を求める…, opened from the print area's menu
    after: byId('Chart'), texts: layout.texts[language.current].turnsWindow,
    boxes: { coilDiameter: box('Text1'), wireDiameter: box('Text2'), turns: box('Text4') },
    calculateButton: /** @type {HTMLButtonElement} */ (byId('Command1')),
    withCore, warn: () => warning.show(), remember: rememberCoil, tabOut: box('Text1'),
    currentLanguage: () => language.current,
  });
  followLanguage.push((now) => turns.setTexts(layout.texts[now].turnsWindow));

  // The boxes' texts at the moment of the click (text typed with an input method included), by
  // box.
  /** @returns {Record<string, string>} */
  const boxTexts = () => Object.fromEntries([...form.querySelectorAll('input')].map((input) => [input.id, input.value]));
  /** @param {Record<string, string>} texts */
  const coilTexts = (texts) => ({ coilDiameter: texts.Text1, wireDiameter: texts.Text2, turns: texts.Text4 });

  // quiet: run from an address, where what would warn runs nothing; texts: the boxes' texts of
  // the press (now, or an early one).
  const calculate = ({ quiet = false, texts: boxes = boxTexts() } = {}) => {
    const texts = coilTexts(boxes);
    clearPrinted();
    rememberCoil(texts);
    withCore((core) => {
      const readout = core.calculate(texts);
      if (!readout) {
        if (!quiet) warning.show();
        return;
      }
      box('Text5').value = readout.inductance;
      box('Text3').value = readout.length;
    });
  };

  // Only the rows that the window's height holds are pulled from the core, so any step count
  // answers at once.
  const search = ({ quiet = false, texts: boxes = boxTexts() } = {}) => {
    const texts = coilTexts(boxes);
    const steps = boxes.Text8;
    rememberCoil({ ...texts, steps });
    withCore((core) => {
      const run = core.search(texts, steps);
      printedBy = core;
      printed.printUntil(() => run.next(), windowHeight);
      plot.show((width, height) => core.searchChart(width, height, language.current));
      if (run.status !== SEARCH.stopped) return;
      // From an address nothing warns: the rows go again, in the same task, before any paint.
      if (quiet) clearPrinted();
      else warning.show();
    });
  };

  // A tab the user opened cannot be closed by its own script: then the page shows that the
  // program has ended, with a way to start again.
  const endProgram = () => {
    window.close();
    if (window.closed) return;
    form.hidden = true;
    plot.clear();
    turns.close();
    byId('Ended').hidden = false;
    byId('Restart').focus();
  };
  const restart = () => {
    for (const input of form.querySelectorAll('input')) input.value = '';
    clearPrinted();
    byId('Ended').hidden = true;
    form.hidden = false;
    box('Text1').focus();
  };

  byId('Command1').addEventListener('click', () => calculate());
  byId('Command4').addEventListener('click', () => search());
  byId('Command2').addEventListener('click', endProgram);
  byId('Restart').addEventListener('click', restart);
  // Like the window's controls, the way back keeps the focus on Tab.
  byId('Ended').addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      byId('Restart').focus();
    }
  });
  windowKeys(form);
  installCopy({
    form, printed: () => printedBy?.printedRows() ?? null, busy: () => warning.showing,
    more: [{ id: 'MenuTurns', run: () => turns.open() }, { id: 'MenuLanguage', run: () => language.toggle() }],
  });
  language.refresh();  // the menu's items
  followAddress({
    boxes: {
      coilDiameter: box('Text1'), wireDiameter: box('Text2'), turns: box('Text4'), steps: box('Text8'),
      length: box('Text3'), inductance: box('Text5'), targetInductance: turns.targetBox,
    },
    calculate, search,
    // An address with L: the panel opens on its answer, and the printed rows go as for 計算.
    turns: ({ quiet }) => {
      clearPrinted();
      turns.open({ focus: false });
      turns.answer({ quiet });
    },
    filled: () => turns.reset(),
  });

  // The first frame is out: the core is fetched and compiled (the page's load event does not
  // wait for it: a press before it is ready is answered when it is) and the service worker
  // (offline use) is registered.
  loadCore();
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('aircoil: offline use unavailable', error));
  }
  if (!document.activeElement || document.activeElement === document.body) box('Text1').focus();
  for (const { id, texts } of early) {
    if (id === 'Command1') calculate({ texts });
    else if (id === 'Command4') search({ texts });
    else endProgram();
  }
}
