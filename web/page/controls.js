// The window's controls by what they are for: the layout table's role column names each box
// and button's role, and its name the element the markup (page_gen) made for it. The page's
// script keeps its controls by role, never by name.

/**
 * @typedef {{
 *   coilDiameter: HTMLInputElement, wireDiameter: HTMLInputElement, turns: HTMLInputElement,
 *   steps: HTMLInputElement, length: HTMLInputElement, inductance: HTMLInputElement,
 *   calculate: HTMLButtonElement, search: HTMLButtonElement, end: HTMLButtonElement,
 * }} WindowControls
 */

const ROLES = /** @type {const} */ (['coilDiameter', 'wireDiameter', 'turns', 'steps', 'length', 'inductance',
  'calculate', 'search', 'end']);

/**
 * The window's controls in the document, by role. A role the table does not give, or a control
 * the markup lacks, is a fault of the build (the markup is written from the same table), and
 * throws at once rather than leaving a dead control.
 * @param {{ controls: ReadonlyArray<{ name: string, role: string | null }> }} table  layout.js's layout
 * @returns {WindowControls}
 */
export function windowControls(table) {
  /** @type {Record<string, HTMLElement>} */
  const found = {};
  for (const role of ROLES) {
    const entry = table.controls.find((control) => control.role === role);
    const element = entry && document.getElementById(entry.name);
    if (!element) throw new Error(`aircoil: no control for the role ${role}`);
    found[role] = element;
  }
  return /** @type {WindowControls} */ (/** @type {unknown} */ (found));
}
