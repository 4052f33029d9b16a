// The program's one message as the page's own modal box, shown several times in a row: each
// showing ends when OK is clicked, Enter or Escape is pressed, or the browser closes the box.

import { layout } from './layout.js';

/** @param {HTMLDialogElement} dialog @param {HTMLButtonElement} ok
 *  @returns {{ show(): Promise<void>, readonly showing: boolean }} */
export function warningBox(dialog, ok) {
  const repeats = layout.warning.repeats;
  /** @type {(() => void) | null} */
  let dismissed = null;  // ends the showing that is open
  /** @type {Promise<void> | null} */
  let running = null;

  // The next showing opens in the same task as the dismissal, so the box never looks closed
  // between two showings.
  const dismiss = () => {
    if (!dialog.open) return;
    dialog.close();
    dismissed?.();
  };
  const showOnce = () => new Promise((done) => {
    dismissed = () => { dismissed = null; done(undefined); };
    dialog.showModal();
    ok.focus();
  });

  ok.addEventListener('click', dismiss);
  // The box keeps the focus: a click beside its button or on the backdrop does not take it.
  dialog.addEventListener('mousedown', (event) => {
    if (event.target !== ok) event.preventDefault();
  });
  // Its one button keeps the focus: Tab must not leave a modal box for the browser's own UI.
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      ok.focus();
    }
  });
  dialog.addEventListener('cancel', (event) => {  // Escape
    event.preventDefault();
    dismiss();
  });
  // Closed by the browser itself, not through dismiss() (whose own close event comes when the
  // next showing is already open).
  dialog.addEventListener('close', () => {
    if (!dialog.open) dismissed?.();
  });

  const run = async () => {
    const focusAfter = /** @type {HTMLElement | null} */ (document.activeElement);
    try {
      for (let shown = 0; shown < repeats; ++shown) await showOnce();
    } finally {
      running = null;
    }
    focusAfter?.focus();
  };
  return {
    // Resolves once the last showing is dismissed; the focus is then back where it was.
    show() {
      running ??= run();
      return running;
    },
    get showing() { return running !== null; },
  };
}
