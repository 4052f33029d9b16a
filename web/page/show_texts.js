// Puts the page's words on its elements: the document's language, title and description, and
// each element's text, aria-label, aria-description and lang attribute by id. A leaf: the first
// script shows an English page's words with it before the first frame (the build copies it
// there), and language.js on every switch.

/** An element's text, aria-label, aria-description and lang attribute.
 *  @typedef {{ text?: string, label?: string, description?: string, lang?: string }} ElementTexts */
/** The page's words in a language, elements by id (language.js's pageTexts).
 *  @typedef {{ lang: import('./address_keys.js').Language, title: string, description: string,
 *              elements: Record<string, ElementTexts> }} PageTexts */

/** Sets an attribute unless it already holds the value.
 *  @param {Element} target @param {string} name @param {string} value */
function attribute(target, name, value) {
  if (target.getAttribute(name) !== value) target.setAttribute(name, value);
}

/** Puts `texts` on the elements the page holds; ids it does not hold are passed over. What an
 *  element already shows is left alone: the words the markup or the first script put there are
 *  those of the page's language, and writing them again would have the whole window laid out
 *  again while the page is still loading.
 *  @param {PageTexts} texts */
export function showTexts({ lang, title, description, elements }) {
  if (document.documentElement.lang !== lang) document.documentElement.lang = lang;
  if (document.title !== title) document.title = title;
  const meta = document.querySelector('meta[name="description"]');
  if (meta) attribute(meta, 'content', description);
  for (const [id, { text, label, description: said, lang: own }] of Object.entries(elements)) {
    const target = document.getElementById(id);
    if (!target) continue;
    if (text !== undefined && target.textContent !== text) target.textContent = text;
    if (label !== undefined) attribute(target, 'aria-label', label);
    if (said !== undefined) attribute(target, 'aria-description', said);
    if (own !== undefined && target.lang !== own) target.lang = own;
  }
}
