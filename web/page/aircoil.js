// aircoil in a browser: Form1 as built by index.html from the window's layout table, driven by
// the C++ core compiled to WebAssembly (aircoil.wasm). The parts: core.js (the core), drawing.js
// (lines and picture), fit.js (the window on wide and narrow screens), warning.js (the warning
// box), print_area.js (the printed rows), chart.js (the search's plot), keys.js (Tab and
// Enter), copy.js (the print area's menu: コピー and リンクをコピー), language.js (Japanese or
// English, the menu's third item) and address.js (the address that carries the coil). Imported by node as well, for the core alone: the window is set up
// only where there is a document.

import { followAddress, rememberCoil } from './address.js';
import { SEARCH, instantiateCore } from './core.js';
import { PrintedTable, installCopy } from './copy.js';
import { searchPlot } from './chart.js';
import { screenFit } from './fit.js';
import { windowKeys } from './keys.js';
import { pageLanguage } from './language.js';
import { printArea } from './print_area.js';
import { warningBox } from './warning.js';

export { Core, PATTERN, SEARCH, SLOT, instantiateCore } from './core.js';
export { drawLines, drawPicture } from './drawing.js';

/** @param {string} id */
const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
/** @param {string} id */
const box = (id) => /** @type {HTMLInputElement} */ (document.getElementById(id));

/** The core loads at once, beside the first frame, so that the page's load event waits for it.
 *  Where it cannot be loaded (missing, corrupt), the window gives way to a plain message. */
function loadCore() {
  /** @type {{ ready: import('./core.js').Core | null, promise: Promise<import('./core.js').Core | null> }} */
  const core = { ready: null, promise: Promise.resolve(null) };
  core.promise = instantiateCore(fetch('aircoil.wasm')).then(
    (loaded) => { core.ready = loaded; return loaded; },
    (error) => {
      console.error('aircoil: the core could not be loaded', error);
      byId('Form1').hidden = true;
      byId('CoreFailed').hidden = false;
      return null;
    });
  /** Runs `command` with the core: at once once it is loaded, else as soon as it is (a click
   *  right after the load event answers).
   *  @param {(core: import('./core.js').Core) => void} command */
  const withCore = (command) => {
    if (core.ready) command(core.ready);
    else core.promise.then((loaded) => loaded && command(loaded));
  };
  return withCore;
}

function setUpWindow() {
  const form = byId('Form1');
  const withCore = loadCore();
  const warning = warningBox(/** @type {HTMLDialogElement} */ (byId('Warning')),
    /** @type {HTMLButtonElement} */ (byId('WarningOk')));
  const printed = printArea(byId('PrintArea'));
  const printedTable = new PrintedTable();  // the printed rows as コピー gives them
  const plot = searchPlot(/** @type {HTMLCanvasElement} */ (byId('Chart')));  // the printed rows' plot
  // Japanese or English from the start; the plot's texts follow a switch.
  const language = pageLanguage(() => plot.redraw());
  const clearPrinted = () => {
    printed.clear();
    printedTable.clear();
    plot.clear();
  };
  const windowHeight = Number(form.dataset.height);

  // The boxes' texts at the moment of the click (text typed with an input method included).
  const coilTexts = () => ({ coilDiameter: box('Text1').value, wireDiameter: box('Text2').value, turns: box('Text4').value });

  // quiet: run from an address, where what would warn runs nothing.
  const calculate = ({ quiet = false } = {}) => {
    const texts = coilTexts();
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
  const search = ({ quiet = false } = {}) => {
    const texts = coilTexts();
    const steps = box('Text8').value;
    rememberCoil({ ...texts, steps });
    withCore((core) => {
      const run = core.search(texts, steps);
      printedTable.clear();
      printed.printUntil(() => {
        const line = run.next();
        if (line?.pieces.length) printedTable.addRow(core, line.pieces);
        return line;
      }, windowHeight);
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
  screenFit(form);
  installCopy({
    form, table: printedTable, busy: () => warning.showing,
    more: [{ id: 'MenuLanguage', run: () => language.toggle() }],
  });
  language.refresh();  // the menu's items
  followAddress({
    boxes: {
      coilDiameter: box('Text1'), wireDiameter: box('Text2'), turns: box('Text4'), steps: box('Text8'),
      length: box('Text3'), inductance: box('Text5'),
    },
    calculate, search,
  });

  // The first frame with the whole window goes out after this animation frame's paint; then the
  // service worker (offline use) is registered.
  requestAnimationFrame(() => setTimeout(() => {
    performance.mark('aircoil-window-painted');
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('aircoil: offline use unavailable', error));
    }
  }));
  if (!document.activeElement || document.activeElement === document.body) box('Text1').focus();
}

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUpWindow);
  else setUpWindow();
}
