// A panel of the window's own (ターン数を求める… is one): a section beside the window or below it,
// where the search's plot goes, with the same placement and the same rules on a phone for every
// panel (aircoil.css, .side-panel): a title, boxes with a caption before them and a unit after
// them, buttons, and an answer read out as a status. Tab from its last control goes round to the
// window, which lies before it, rather than out of the page. A panel module builds its own
// controls with the helpers here and puts them into the section it gets.

/** @typedef {{ caption: string, unit: string, accessibleName: string, accessibleDescription: string }} FieldTexts */
/** @typedef {{ caption: string, accessibleDescription: string }} ButtonTexts */

/** @param {string} tag @param {string} [className] @param {string} [text] */
export function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

/** A description a screen reader reads with the control, not shown.
 *  @param {HTMLElement} control @param {string} id @param {string} text */
function describe(control, id, text) {
  const note = element('span', 'panel-note', text);
  note.id = id;
  control.setAttribute('aria-describedby', id);
  return note;
}

/** A box with its caption before it and its unit after it; `name` puts texts on it.
 *  @param {string} id @param {FieldTexts} texts */
export function panelField(id, texts) {
  const row = element('div', 'panel-field');
  const label = /** @type {HTMLLabelElement} */ (element('label', 'panel-caption'));
  label.htmlFor = id;
  const box = /** @type {HTMLInputElement} */ (element('input', 'panel-box'));
  box.id = id;
  box.type = 'text';
  box.autocomplete = 'off';
  box.spellcheck = false;
  const unit = element('span', 'panel-unit');
  unit.setAttribute('aria-hidden', 'true');
  const note = describe(box, `${id}Note`, '');
  row.append(label, box, unit, note);
  /** @param {FieldTexts} next */
  const name = (next) => {
    label.textContent = next.caption;
    if (next.accessibleName !== next.caption) box.setAttribute('aria-label', next.accessibleName);
    else box.removeAttribute('aria-label');
    unit.textContent = next.unit;
    note.textContent = next.accessibleDescription;
  };
  name(texts);
  return { row, box, name };
}

/** A button named by its caption, with a description; `usable(false)` makes it aria-disabled
 *  rather than disabled, so that a click on it leaves the focus where it is and keys still
 *  reach it, as in the print area's menu.
 *  @param {string} id @param {ButtonTexts} texts */
export function panelButton(id, texts) {
  const made = /** @type {HTMLButtonElement} */ (element('button', 'panel-button'));
  made.id = id;
  made.type = 'button';
  const note = describe(made, `${id}Note`, '');
  /** @param {ButtonTexts} next */
  const name = (next) => {
    made.textContent = next.caption;
    note.textContent = next.accessibleDescription;
  };
  name(texts);
  /** @param {boolean} now */
  const usable = (now) => made.setAttribute('aria-disabled', String(!now));
  return { made, note, name, usable };
}

/** A row of buttons, their descriptions after them. @param {ReturnType<typeof panelButton>[]} buttons */
export function buttonRow(buttons) {
  const row = element('div', 'panel-buttons');
  row.append(...buttons.map((b) => b.made), ...buttons.map((b) => b.note));
  return row;
}

/** The answer: lines of text (never markup), read out as a status; empty, it takes no room.
 *  @param {string} id */
export function answerArea(id) {
  const area = element('div', 'panel-answer');
  area.id = id;
  area.setAttribute('role', 'status');
  return {
    area,
    /** @param {string[]} lines  the first is the answer in words, shown stronger */
    show(lines) { area.replaceChildren(...lines.map((line) => element('p', 'panel-line', line))); },
    clear() { area.replaceChildren(); },
  };
}

/**
 * The panel's section, hidden, right after `after`, titled by its h2: ids <name>Panel and
 * <name>Title.
 * @param {{ name: string, after: HTMLElement, tabOut: HTMLElement }} place  tabOut: where Tab
 *   goes from the panel's last control (the window's first control)
 */
export function sidePanel({ name, after, tabOut }) {
  const panel = element('section', 'side-panel');
  panel.id = `${name}Panel`;
  panel.hidden = true;
  const title = element('h2', 'panel-title');
  title.id = `${name}Title`;
  panel.setAttribute('aria-labelledby', title.id);
  panel.append(title);
  after.after(panel);
  panel.addEventListener('keydown', (event) => {
    const controls = panel.querySelectorAll('input, button');
    const last = controls[controls.length - 1];
    if (event.key !== 'Tab' || event.shiftKey || event.isComposing || document.activeElement !== last) return;
    event.preventDefault();
    tabOut.focus();
  });
  return {
    panel,
    title,
    /** Shows the panel; with `focus`, that control has the focus. @param {HTMLElement} [focus] */
    open(focus) {
      panel.hidden = false;
      focus?.focus();
    },
    /** Hides the panel (the program has ended); what it holds stays for another opening. */
    close() { panel.hidden = true; },
  };
}
