// The page's first script, kept small so that nothing of it comes before the first frame (the
// markup holds the whole window): after that frame it loads the window's script (aircoil.js)
// and sets the window up. A press of 計算, サーチ or 終わり before then is kept with the boxes'
// texts of that moment and answered by the window's script, in order; Enter on a button runs
// nothing, as in the window; typing needs no script.

/** @typedef {{ id: string, texts: Record<string, string> }} EarlyPress */

/** @type {EarlyPress[]} */
const early = [];
const BUTTONS = '#Command1, #Command4, #Command2';

/** @param {Event} event */
const keepPress = (event) => {
  const target = /** @type {Element} */ (event.target);
  const button = target.closest?.(BUTTONS);
  if (!button) return;
  const boxes = /** @type {NodeListOf<HTMLInputElement>} */ (document.querySelectorAll('#Form1 input'));
  early.push({ id: button.id, texts: Object.fromEntries([...boxes].map((box) => [box.id, box.value])) });
};
/** @param {KeyboardEvent} event */
const enterRunsNothing = (event) => {
  if (event.key === 'Enter' && !event.isComposing && event.target instanceof HTMLButtonElement) event.preventDefault();
};
document.addEventListener('click', keepPress, true);
document.addEventListener('keydown', enterRunsNothing, true);

requestAnimationFrame(() => setTimeout(async () => {
  performance.mark('aircoil-window-painted');
  const { setUpWindow } = await import('./aircoil.js');
  document.removeEventListener('click', keepPress, true);
  document.removeEventListener('keydown', enterRunsNothing, true);
  setUpWindow(early);
}));
