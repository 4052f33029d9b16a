// The page's address carries the coil. After 計算 the address reads #b=20&d=1&n=20 (coil
// diameter, wire diameter, turns), after サーチ #b=20&d=1&n=5&s=8 (plus the step count), after
// ターン数を求める's answer #b=20&d=1&L=10 (the target inductance in µH); it is replaced, not
// added to the history. Opening such an address, or pasting one into the tab,
// fills the boxes with its texts and runs the command it names, quietly: what would warn runs
// nothing, so a link never opens on a warning.
//
// Reading an address:
// - each parameter is key=value; values are percent-encoded UTF-8 and come back exactly as
//   typed ("２０", "20mm", "1 2"); "+" is a plus sign, not a blank;
// - unknown keys, parts without "=", and values that are not valid percent-encoded UTF-8 are
//   ignored; of a key given more than once, the last valid one counts;
// - an address without any of the five keys is not a coil's and is left alone;
// - the boxes the address does not name are emptied, so that it gives the same page in any tab.
//
// The address may also name the page's language, lang=en or lang=ja (language.js), which a
// copied link then carries; writing the coil keeps it. While the panel of the coil as wound is
// open the address says so, w=1 (before lang), and opening such an address opens the panel; an
// address of a coil without it closes the panel. The keys and their readers are
// address_keys.js's, which the page's first script reads too.

import { LANGUAGE_KEY, PARAMETERS, WOUND_KEY, readAddress, readLanguage, readWound } from './address_keys.js';

/** @typedef {import('./address_keys.js').Input} Input */
/** @typedef {import('./address_keys.js').AddressTexts} AddressTexts */
/** @typedef {import('./address_keys.js').Language} Language */

// A box may hold a lone surrogate (pasted from somewhere odd); the core reads it as U+FFFD, and
// so does the address, which cannot carry it otherwise.
const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/**
 * The address fragment for the texts given, in the order b, d, n, s, L: those `texts` holds.
 * @param {AddressTexts} texts
 * @returns {string}
 */
export function addressHash(texts) {
  const parts = [];
  for (const [key, input] of PARAMETERS) {
    const text = texts[input];
    if (text === undefined) continue;
    parts.push(`${key}=${encodeURIComponent(text.replace(LONE_SURROGATE, '\uFFFD'))}`);
  }
  return `#${parts.join('&')}`;
}

/**
 * `hash` with its language part replaced: lang=<language> at the end, or none for null. The
 * coil's parts are kept as they are.
 * @param {string} hash @param {Language | null} language
 * @returns {string}  a fragment with its "#", or '' when nothing is left
 */
export function withLanguage(hash, language) {
  const parts = hash.replace(/^#/, '').split('&')
    .filter((piece) => piece !== '' && piece.split('=', 1)[0] !== LANGUAGE_KEY);
  if (language) parts.push(`${LANGUAGE_KEY}=${language}`);
  return parts.length ? `#${parts.join('&')}` : '';
}

/**
 * `hash` with its w part replaced: w=1 when `open` (before the language part, which stays
 * last), none otherwise. The coil's parts are kept as they are.
 * @param {string} hash @param {boolean} open
 * @returns {string}  a fragment with its "#", or '' when nothing is left
 */
export function withWound(hash, open) {
  const parts = hash.replace(/^#/, '').split('&')
    .filter((piece) => piece !== '' && piece.split('=', 1)[0] !== WOUND_KEY);
  if (open) {
    const language = parts.findIndex((piece) => piece.split('=', 1)[0] === LANGUAGE_KEY);
    parts.splice(language < 0 ? parts.length : language, 0, `${WOUND_KEY}=1`);
  }
  return parts.length ? `#${parts.join('&')}` : '';
}

/** @param {URL} url */
function replaceAddress(url) {
  if (url.href !== window.location.href) window.history.replaceState(window.history.state, '', url.href);
}

/**
 * What the address needs of the window.
 * @typedef {object} AddressWindow
 * @property {Record<Input | 'length' | 'inductance', HTMLInputElement>} boxes  inductance: Text5;
 *   targetInductance: the target of ターン数を求める
 * @property {(options: { quiet: boolean }) => void} calculate  計算; quiet: a refusal shows nothing
 * @property {(options: { quiet: boolean }) => void} search  サーチ; quiet: a bad step prints nothing
 * @property {(options: { quiet: boolean }) => void} turns  ターン数を求める's answer; quiet: a refusal
 *   shows nothing
 * @property {() => void} filled  called once the boxes hold the address's texts
 * @property {(open: boolean) => void} wound  opens or closes the panel of the coil as wound, as
 *   the address says
 */

/**
 * Writes the coil a command has just read into the address (no new history entry); the
 * language the address names, and w=1, stay.
 * @param {AddressTexts} texts  the texts the command read; steps only for サーチ, the target
 *   inductance only for ターン数を求める
 */
export function rememberCoil(texts) {
  const url = new URL(window.location.href);
  url.hash = withLanguage(withWound(addressHash(texts), readWound(url.hash) === true), readLanguage(url.hash));
  replaceAddress(url);
}

/** Writes into the address whether the panel of the coil as wound is open (no new history
 *  entry): w=1 while it is, nothing once it is closed.
 *  @param {boolean} open */
export function rememberWound(open) {
  const url = new URL(window.location.href);
  url.hash = withWound(url.hash, open);
  replaceAddress(url);
}

/**
 * Applies the address now (the page has just opened) and whenever another one is pasted into
 * the tab: the boxes take its texts, the results and the print area are cleared, and its
 * command runs quietly (an address with L answers ターン数を求める, one with s runs サーチ,
 * any other 計算). The panel of the coil as wound is open exactly when the address has w=1
 * (an address of w alone opens or closes it and leaves the boxes as they are).
 * @param {AddressWindow} form
 */
export function followAddress(form) {
  const apply = () => {
    const texts = readAddress(window.location.hash);
    const wound = readWound(window.location.hash);
    if (!texts) {
      if (wound !== null) form.wound(wound);
      return;
    }
    for (const [, input] of PARAMETERS) form.boxes[input].value = texts[input] ?? '';
    form.boxes.length.value = '';
    form.boxes.inductance.value = '';
    form.filled();
    if (texts.targetInductance !== undefined) form.turns({ quiet: true });
    else if (texts.steps !== undefined) form.search({ quiet: true });
    else form.calculate({ quiet: true });
    form.wound(wound === true);
  };
  window.addEventListener('hashchange', apply);
  apply();
}
