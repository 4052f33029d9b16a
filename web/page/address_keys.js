// The keys the page reads its state by, and their readers: the language (lang= in the address,
// the choice local storage remembers), the coil the address carries (b, d, n, s, L) and whether
// the panel of the coil as wound is open (w=1). A leaf:
// it imports nothing, so the first script (start.js) and the window's modules both build on it.
// The build copies it into the first script, which must not wait for a second request.

/** @typedef {'ja' | 'en'} Language */
/** @typedef {'coilDiameter' | 'wireDiameter' | 'turns' | 'steps' | 'targetInductance'} Input */
/** @typedef {Partial<Record<Input, string>>} AddressTexts */

export const STORAGE_KEY = 'aircoil.language';
export const DEFAULT_LANGUAGE = 'ja';
export const LANGUAGE_KEY = 'lang';
/** w=1: the panel of the coil as wound is open (w=0, or no w, closed). */
export const WOUND_KEY = 'w';
const WOUND_VALUES = new Map([['1', true], ['0', false]]);
const LANGUAGES = /** @type {ReadonlyArray<string>} */ (['ja', 'en']);

/** The coil's parameters in the order written, with the input each stands for. */
/** @type {ReadonlyArray<[string, Input]>} */
export const PARAMETERS = [['b', 'coilDiameter'], ['d', 'wireDiameter'], ['n', 'turns'], ['s', 'steps'], ['L', 'targetInductance']];
const INPUT_OF = new Map(PARAMETERS);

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

/** Whether an address's fragment opens the panel of the coil as wound: the last valid w= (1
 *  open, 0 closed), or null when it says nothing of it.
 *  @param {string} hash @returns {boolean | null} */
export function readWound(hash) {
  let open = null;
  for (const piece of hash.replace(/^#/, '').split('&')) {
    const at = piece.indexOf('=');
    const value = WOUND_VALUES.get(piece.slice(at + 1));
    if (at >= 0 && piece.slice(0, at) === WOUND_KEY && value !== undefined) open = value;
  }
  return open;
}

/** The choice local storage holds, or null. */
export function storedLanguage() {
  try {
    return readLanguage(`${LANGUAGE_KEY}=${window.localStorage.getItem(STORAGE_KEY) ?? ''}`);
  } catch {
    return null;  // no storage (a sandbox)
  }
}

/** The language the address names, else the one remembered, else Japanese. */
export function startingLanguage() {
  return readLanguage(window.location.hash) ?? readLanguage(window.location.search) ?? storedLanguage() ?? DEFAULT_LANGUAGE;
}

/**
 * The texts an address fragment carries, or null when it carries none of the five. Each
 * parameter is key=value, its value percent-encoded UTF-8, given back exactly as typed ("+" is
 * a plus sign); unknown keys, parts without "=" and values that do not decode are ignored; of a
 * key given more than once the last valid one counts.
 * @param {string} hash  location.hash, with or without its "#"
 * @returns {AddressTexts | null}
 */
export function readAddress(hash) {
  /** @type {AddressTexts} */
  const texts = {};
  let found = false;
  for (const part of hash.replace(/^#/, '').split('&')) {
    const at = part.indexOf('=');
    const input = at < 0 ? undefined : INPUT_OF.get(part.slice(0, at));
    if (!input) continue;
    try {
      texts[input] = decodeURIComponent(part.slice(at + 1));
      found = true;
    } catch {
      // not percent-encoded UTF-8: this parameter is ignored
    }
  }
  return found ? texts : null;
}
