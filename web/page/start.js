// The page's first script, small and render-blocking (index.html): it runs before the first
// frame and puts an English page's words on the markup, which is Japanese; after that frame it
// loads the window's script. Presses of 計算, サーチ and 終わり before then are kept with the
// boxes' texts for it; Enter on a button runs nothing. The starting language is decided here
// alone (language.js and address.js import it); Node imports this module too.

/** @typedef {'ja' | 'en'} Language */
/** An element's text, aria-label, aria-description and lang attribute.
 *  @typedef {{ text?: string, label?: string, description?: string, lang?: string }} ElementTexts */
/** The page's words in a language, elements by id (language.js's pageTexts).
 *  @typedef {{ lang: Language, title: string, description: string, elements: Record<string, ElementTexts> }} PageTexts */

export const STORAGE_KEY = 'aircoil.language';
export const DEFAULT_LANGUAGE = 'ja';
export const LANGUAGE_KEY = 'lang';
const LANGUAGES = /** @type {ReadonlyArray<string>} */ (['ja', 'en']);

// The English words of the markup, written here by the build (web/tools/first_texts.mjs).
const ENGLISH = /** @type {PageTexts | null} */ (null);

/** The language an address's fragment or query names (the last valid lang=), or null.
 *  @param {string} part @returns {Language | null} */
export function readLanguage(part) {
  let language = null;
  for (const piece of part.replace(/^[#?]/, '').split('&')) {
    const at = piece.indexOf('=');
    const value = piece.slice(at + 1);
    if (at >= 0 && piece.slice(0, at) === LANGUAGE_KEY && LANGUAGES.includes(value)) {
      language = /** @type {Language} */ (value);
    }
  }
  return language;
}

/** The choice local storage holds, or null. */
export function storedLanguage() {
  try {
    return readLanguage(`lang=${window.localStorage.getItem(STORAGE_KEY) ?? ''}`);
  } catch {
    return null;  // no storage (a sandbox)
  }
}

/** The language the address names, else the one remembered, else Japanese. */
export function startingLanguage() {
  return readLanguage(window.location.hash) ?? readLanguage(window.location.search) ?? storedLanguage() ?? DEFAULT_LANGUAGE;
}

/** Puts `texts` on the elements the page holds. @param {PageTexts} texts */
export function showTexts({ lang, title, description, elements }) {
  document.documentElement.lang = lang;
  document.title = title;
  document.querySelector('meta[name="description"]')?.setAttribute('content', description);
  for (const [id, { text, label, description: said, lang: own }] of Object.entries(elements)) {
    const target = document.getElementById(id);
    if (!target) continue;
    if (text !== undefined) target.textContent = text;
    if (label !== undefined) target.setAttribute('aria-label', label);
    if (said !== undefined) target.setAttribute('aria-description', said);
    if (own !== undefined) target.lang = own;
  }
}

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

if (typeof document === 'object') {
  if (ENGLISH && startingLanguage() === ENGLISH.lang) showTexts(ENGLISH);
  document.addEventListener('click', keepPress, true);
  document.addEventListener('keydown', enterRunsNothing, true);

  requestAnimationFrame(() => setTimeout(async () => {
    performance.mark('aircoil-window-painted');
    const { setUpWindow } = await import('./aircoil.js');
    document.removeEventListener('click', keepPress, true);
    document.removeEventListener('keydown', enterRunsNothing, true);
    setUpWindow(early);
  }));
}
