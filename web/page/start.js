// The page's entry, its first script, small and render-blocking (index.html): it runs before
// the first frame and puts an English page's words on the markup, which is Japanese; after that
// frame it loads the window's script (aircoil.js). Presses of the window's buttons before then
// are kept with the boxes' texts for it; Enter on a button runs nothing. Nothing imports this
// module: what it shares lives in the leaves it imports, which the build copies into it
// (tools/first_script.mjs), so that the first frame waits for one script only.

import { nextTask } from './next_task.js';
import { showTexts } from './show_texts.js';
import { startingLanguage } from './address_keys.js';

// The English words of the markup, written here by the build (web/tools/first_script.mjs).
const ENGLISH = /** @type {import('./show_texts.js').PageTexts | null} */ (null);

/** @type {import('./aircoil.js').EarlyPress[]} */
const early = [];

// The window's buttons and boxes, whatever their roles: the window's script tells them apart.
/** @param {Event} event */
const keepPress = (event) => {
  const target = /** @type {Element} */ (event.target);
  const button = /** @type {HTMLButtonElement | null} */ (target.closest?.('.form button') ?? null);
  if (!button) return;
  const boxes = /** @type {NodeListOf<HTMLInputElement>} */ (document.querySelectorAll('.form input'));
  early.push({ button, texts: new Map([...boxes].map((box) => [box, box.value])) });
};
/** @param {KeyboardEvent} event */
const enterRunsNothing = (event) => {
  if (event.key === 'Enter' && !event.isComposing && event.target instanceof HTMLButtonElement) event.preventDefault();
};

if (ENGLISH && startingLanguage() === ENGLISH.lang) showTexts(ENGLISH);
document.addEventListener('click', keepPress, true);
document.addEventListener('keydown', enterRunsNothing, true);

requestAnimationFrame(() => setTimeout(async () => {
  performance.mark('aircoil-window-painted');
  const { setUpWindow } = await import('./aircoil.js');
  // The window is set up over a few tasks (aircoil.js); the presses are kept here until its
  // buttons answer them.
  await nextTask();
  setUpWindow(early, () => {
    document.removeEventListener('click', keepPress, true);
    document.removeEventListener('keydown', enterRunsNothing, true);
  });
}));
