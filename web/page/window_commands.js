// The window's commands on the page: 計算 writes the coil's length and inductance into the
// window's boxes; サーチ prints its rows on the window's background, only as many as the
// window's height holds (so any step count answers at once), and plots them; 終わり ends the
// program, and the way back starts it again. Each reads the boxes' texts at the moment of its
// press and writes them into the address (address.js).

import { SEARCH } from './core.js';
import { layout } from './layout.js';
import { printArea } from './print_area.js';
import { rememberCoil } from './address.js';
import { searchPlot } from './chart.js';

/** @typedef {import('./core.js').Core} Core */
/** The boxes' texts at the moment of a press (text typed with an input method included).
 *  @typedef {Map<HTMLInputElement, string>} BoxTexts */
/** quiet: run from an address, where what would warn runs nothing; texts: the boxes' texts of
 *  the press (now, or one made before the window's script ran).
 *  @typedef {{ quiet?: boolean, texts?: BoxTexts }} Press */

/**
 * What the commands need of the window.
 * @typedef {object} CommandWindow
 * @property {HTMLElement} form
 * @property {import('./controls.js').WindowControls} controls
 * @property {(command: (core: Core) => void) => void} withCore
 * @property {() => void} warn  the program's warning
 * @property {() => import('./address_keys.js').Language} language  the page's language now
 */

/** @param {string} id */
const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/** 計算 and サーチ, and the printed rows and plot they leave.
 *  @param {CommandWindow} window_ */
export function windowCommands({ form, controls, withCore, warn, language }) {
  const printed = printArea(byId('PrintArea'));
  const plot = searchPlot(/** @type {HTMLCanvasElement} */ (byId('Chart')));
  /** @type {Core | null} */
  let printedBy = null;  // the core whose latest search printed the rows, which it keeps for コピー
  const clearPrinted = () => {
    printed.clear();
    printedBy = null;
    plot.clear();
  };
  /** @returns {BoxTexts} */
  const boxTexts = () => new Map([...form.querySelectorAll('input')].map((input) => [input, input.value]));
  /** @param {BoxTexts} texts @param {HTMLInputElement} box */
  const textOf = (texts, box) => texts.get(box) ?? '';
  /** @param {BoxTexts} texts */
  const coilTexts = (texts) => ({ coilDiameter: textOf(texts, controls.coilDiameter),
    wireDiameter: textOf(texts, controls.wireDiameter), turns: textOf(texts, controls.turns) });

  /** @param {Press} [press] */
  const calculate = ({ quiet = false, texts: boxes = boxTexts() } = {}) => {
    const texts = coilTexts(boxes);
    clearPrinted();
    rememberCoil(texts);
    withCore((core) => {
      const readout = core.calculate(texts);
      if (!readout) {
        if (!quiet) warn();
        return;
      }
      controls.inductance.value = readout.inductance;
      controls.length.value = readout.length;
    });
  };
  /** @param {Press} [press] */
  const search = ({ quiet = false, texts: boxes = boxTexts() } = {}) => {
    const texts = coilTexts(boxes);
    const steps = textOf(boxes, controls.steps);
    rememberCoil({ ...texts, steps });
    withCore((core) => {
      const run = core.search(texts, steps, language());
      printedBy = core;
      printed.printUntil(() => run.next(), layout.clientArea.pixels.height);
      plot.show((width, height) => core.searchChart(width, height, language()));
      if (run.status !== SEARCH.stopped) return;
      // From an address nothing warns: the rows go again, in the same task, before any paint.
      if (quiet) clearPrinted();
      else warn();
    });
  };
  return {
    calculate, search, clearPrinted,
    /** The rows printed, as the core keeps them for コピー; null while none are. */
    printedRows: () => printedBy?.printedRows() ?? null,
    redrawPlot: () => plot.redraw(),
    hidePlot: () => plot.clear(),
  };
}

/**
 * 終わり and the way back. A tab the user opened cannot be closed by its own script: then the
 * page shows that the program has ended, with a way to start again, which empties the boxes
 * and the print area.
 * @param {{ form: HTMLElement, first: HTMLElement, clear: () => void, close: () => void }} window_
 *   first: the window's first control; clear: empties the print area; close: hides what the
 *   window has open besides itself (its panels, the plot)
 */
export function programEnd({ form, first, clear, close }) {
  const ended = byId('Ended');
  const restartButton = byId('Restart');
  const end = () => {
    window.close();
    if (window.closed) return;
    form.hidden = true;
    close();
    ended.hidden = false;
    restartButton.focus();
  };
  const restart = () => {
    for (const input of form.querySelectorAll('input')) input.value = '';
    clear();
    ended.hidden = true;
    form.hidden = false;
    first.focus();
  };
  restartButton.addEventListener('click', restart);
  // Like the window's controls, the way back keeps the focus on Tab.
  ended.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      restartButton.focus();
    }
  });
  return end;
}
