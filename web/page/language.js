// The page's language: Japanese, the default whatever the browser's language, or English by
// the person's choice (the print area's menu), which local storage remembers. An address may
// name the language too (lang=en in its fragment or query: address.js); a link then opens in
// it, and while English shows the address says so, so that a copied link carries it.
// Every text comes from the window's layout table (layout.js); the caption sizes English needs
// are the style sheet's (:lang(en) rules page_gen writes from the same table).
// Switching changes texts only: the boxes, the printed rows' numbers and the focus stay.

import { readLanguage, withLanguage } from './address.js';
import { layout } from './layout.js';

/** @typedef {import('./address.js').Language} Language */
/** What goes on an element: its text, aria-label, aria-description and lang attribute.
 *  @typedef {{ text?: string, label?: string, description?: string, lang?: string }} ElementTexts */

/** The page's words in `language`, by element id.
 *  @param {Language} language @returns {Record<string, ElementTexts>} */
function elementTexts(language) {
  const words = layout.texts[language];
  /** @type {Record<string, ElementTexts>} */
  const elements = {};
  for (const control of layout.controls) {
    const own = control.texts[language];
    elements[control.name] = {
      ...(control.kind === 'textBox' ? {} : { text: own.caption }),
      ...(own.accessibleName ? { label: own.accessibleName } : {}),
      ...(own.accessibleDescription ? { description: own.accessibleDescription } : {}),
    };
  }
  return {
    ...elements,
    Form1: { label: words.windowTitle },
    Image1: { label: layout.image1.texts[language].accessibleName },
    WarningTitle: { text: words.warning.title },
    WarningText: { text: words.warning.text },
    WarningOk: { text: words.warning.ok },
    PrintMenu: { label: words.menu.copy },
    MenuCopy: { text: words.menu.copy },
    MenuCopyLink: { text: words.menu.copyLink },
    MenuTurns: { text: words.menu.turns },
    // The item names the other language in that language's own words.
    MenuLanguage: { text: words.menu.language, lang: language === 'en' ? 'ja' : 'en' },
    ClipboardMessage: { text: words.page.clipboardRefused },
    EndedText: { text: words.page.ended },
    Restart: { text: words.page.restart },
    CoreFailedText: { text: words.page.coreFailed },
  };
}

export const STORAGE_KEY = 'aircoil.language';
export const DEFAULT_LANGUAGE = 'ja';

/** The choice local storage holds, or null (none, another value, or no storage at all). */
function storedLanguage() {
  try {
    return readLanguage(`lang=${window.localStorage.getItem(STORAGE_KEY) ?? ''}`);
  } catch {
    return null;  // storage refused (a private window, a sandbox)
  }
}

/** @param {Language} language */
function storeLanguage(language) {
  try {
    window.localStorage.setItem(STORAGE_KEY, language);
  } catch {
    // not remembered; the page still switches
  }
}

/** The language the address names, else the one remembered, else Japanese. */
export function startingLanguage() {
  return readLanguage(window.location.hash) ?? readLanguage(window.location.search) ?? storedLanguage() ?? DEFAULT_LANGUAGE;
}

/** The address names `language` in its fragment, unless the address without it gives the same
 *  page (Japanese, with nothing else remembered); replaced, so no history entry is added.
 *  @param {Language} language */
function showInAddress(language) {
  const url = new URL(window.location.href);
  const implied = storedLanguage() ?? DEFAULT_LANGUAGE;
  const wanted = language === DEFAULT_LANGUAGE && implied === DEFAULT_LANGUAGE ? null : language;
  url.hash = withLanguage(url.hash, wanted);
  if (readLanguage(url.search)) {
    const query = new URLSearchParams(url.search);
    query.delete('lang');
    url.search = query.toString();
  }
  if (url.href !== window.location.href) window.history.replaceState(window.history.state, '', url.href);
}

/** Puts the texts of `language` on the page: <html lang>, title, description, captions and
 *  every accessible name and description.
 *  @param {Language} language */
export function applyTexts(language) {
  const words = layout.texts[language];
  document.documentElement.lang = language;
  document.title = words.windowTitle;
  document.querySelector('meta[name="description"]')?.setAttribute('content', words.page.description);
  for (const [id, { text, label, description, lang }] of Object.entries(elementTexts(language))) {
    const target = document.getElementById(id);
    if (!target) continue;
    if (text !== undefined) target.textContent = text;
    if (label !== undefined) target.setAttribute('aria-label', label);
    if (description !== undefined) target.setAttribute('aria-description', description);
    if (lang !== undefined) target.lang = lang;
  }
}

/**
 * The page's language from now on: applied at once, and whenever an address naming another one
 * is pasted into the tab. `changed` runs after every switch (the plot redraws its texts).
 * @param {(language: Language) => void} changed
 */
export function pageLanguage(changed) {
  let current = startingLanguage();
  /** @param {Language} language */
  const show = (language) => {
    const switched = language !== current;
    current = language;
    applyTexts(language);
    showInAddress(language);
    if (switched) changed(language);
  };
  show(current);
  window.addEventListener('hashchange', () => {
    const named = readLanguage(window.location.hash);
    if (named && named !== current) show(named);
  });
  return {
    get current() { return current; },
    /** Names the elements added since (the menu's items) in the page's language. */
    refresh() { applyTexts(current); },
    /** The menu's item: the other language, remembered. */
    toggle() {
      const next = current === 'en' ? 'ja' : 'en';
      storeLanguage(next);
      show(next);
    },
  };
}
