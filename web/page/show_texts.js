// Puts the page's words on its elements: the document's language, title and description, and
// each element's text, aria-label, aria-description and lang attribute by id. A leaf: the first
// script shows an English page's words with it before the first frame (the build copies it
// there), and language.js on every switch.

/** An element's text, aria-label, aria-description and lang attribute.
 *  @typedef {{ text?: string, label?: string, description?: string, lang?: string }} ElementTexts */
/** The page's words in a language, elements by id (language.js's pageTexts).
 *  @typedef {{ lang: import('./address_keys.js').Language, title: string, description: string,
 *              elements: Record<string, ElementTexts> }} PageTexts */

/** Puts `texts` on the elements the page holds; ids it does not hold are passed over.
 *  @param {PageTexts} texts */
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
