// ターン数を求める… on the page: a panel beside or below the window (where the search's plot goes,
// aircoil.css) with boxes for the coil diameter and the wire diameter, which follow Text1 and
// Text2 as they are typed, and one for the target inductance in µH. 求める answers with the
// smallest whole number of turns that reaches the target, its neighbour below and the exact
// turns; この巻数で計算 puts the answer's coil into the window and presses 計算. Every caption comes
// from the window's layout table (its turnsWindow entry in the page's language, which a switch
// of language replaces); the answer's sentences come finished from the core in the page's
// language. The values go in as text, never as markup.

/**
 * The texts of the panel, as the layout table gives them.
 * @typedef {{ caption: string, unit: string, accessibleName: string, accessibleDescription: string }} FieldTexts
 * @typedef {{ caption: string, accessibleDescription: string }} ButtonTexts
 * @typedef {{
 *   menuItem: string, title: string,
 *   coilDiameter: FieldTexts, wireDiameter: FieldTexts, inductance: FieldTexts,
 *   answer: ButtonTexts, apply: ButtonTexts,
 *   answerName: string,
 * }} TurnsWindowTexts
 * @typedef {import('./core.js').TurnsAnswer} TurnsAnswer
 * @typedef {{ coilDiameter: string, wireDiameter: string, inductance: string }} TurnsInputs
 */

/** @param {string} tag @param {string} [className] @param {string} [text] */
function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

/** A description a screen reader reads with the control, not shown.
 *  @param {HTMLElement} control @param {string} id @param {string} text */
function describe(control, id, text) {
  const note = element('span', 'turns-note', text);
  note.id = id;
  control.setAttribute('aria-describedby', id);
  return note;
}

/** A box with its caption before it and its unit after it; `name` puts texts on it.
 *  @param {string} id @param {FieldTexts} texts */
function field(id, texts) {
  const row = element('div', 'turns-field');
  const label = /** @type {HTMLLabelElement} */ (element('label', 'turns-caption'));
  label.htmlFor = id;
  const box = /** @type {HTMLInputElement} */ (element('input', 'turns-box'));
  box.id = id;
  box.type = 'text';
  box.autocomplete = 'off';
  box.spellcheck = false;
  const unit = element('span', 'turns-unit');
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

/** @param {string} id @param {ButtonTexts} texts */
function button(id, texts) {
  const made = /** @type {HTMLButtonElement} */ (element('button', 'turns-button'));
  made.id = id;
  made.type = 'button';
  const note = describe(made, `${id}Note`, '');
  /** @param {ButtonTexts} next */
  const name = (next) => {
    made.textContent = next.caption;
    note.textContent = next.accessibleDescription;
  };
  name(texts);
  return { made, note, name };
}

/**
 * What the panel needs of the window.
 * @typedef {object} TurnsWindow
 * @property {HTMLElement} after  the panel goes right after this element
 * @property {TurnsWindowTexts} texts
 * @property {{ coilDiameter: HTMLInputElement, wireDiameter: HTMLInputElement, turns: HTMLInputElement }} boxes
 *   Text1, Text2 and Text4
 * @property {HTMLButtonElement} calculateButton  計算
 * @property {(command: (core: import('./core.js').Core) => void) => void} withCore
 * @property {() => void} warn  the program's warning, as 計算 shows it
 * @property {(inputs: import('./address.js').AddressTexts) => void} remember  writes the inputs
 *   into the address
 * @property {HTMLElement} tabOut  where Tab goes from the panel's last control: the window's first
 * @property {() => string} currentLanguage  the page's language ('ja' or 'en'), the answer's
 */

/** Builds the panel (hidden until opened) and follows Text1 and Text2.
 *  @param {TurnsWindow} window_ */
export function turnsPanel({ after, texts: firstTexts, boxes, calculateButton, withCore, warn, remember, tabOut, currentLanguage }) {
  let texts = firstTexts;
  const panel = element('section', 'turns-panel');
  panel.id = 'TurnsPanel';
  panel.hidden = true;
  panel.setAttribute('aria-labelledby', 'TurnsTitle');
  const title = element('h2', 'turns-title');
  title.id = 'TurnsTitle';
  const coil = field('TurnsCoilDiameter', texts.coilDiameter);
  const wire = field('TurnsWireDiameter', texts.wireDiameter);
  const target = field('TurnsInductance', texts.inductance);
  const answerButton = button('TurnsAnswer', texts.answer);
  const applyButton = button('TurnsApply', texts.apply);
  // Unusable until there is an answer; aria-disabled rather than disabled, so that a click on it
  // leaves the focus where it is and keys still reach it, as in the print area's menu.
  const applyUsable = (/** @type {boolean} */ usable) => applyButton.made.setAttribute('aria-disabled', String(!usable));
  applyUsable(false);
  const buttons = element('div', 'turns-buttons');
  buttons.append(answerButton.made, applyButton.made, answerButton.note, applyButton.note);
  const result = element('div', 'turns-answer');
  result.id = 'TurnsResult';
  result.setAttribute('role', 'status');
  panel.append(title, coil.row, wire.row, target.row, buttons, result);
  after.after(panel);

  /** @type {{ inputs: TurnsInputs, answer: TurnsAnswer } | null} */
  let shown = null;
  const showAnswer = () => {
    if (shown) result.replaceChildren(...shown.answer.lines.map((line) => element('p', 'turns-line', line)));
  };
  // An answer shown, asked again for its sentences in the page's language now.
  const sayAgain = () => withCore((core) => {
    const again = shown && core.turns(shown.inputs, currentLanguage());
    if (shown && again) shown = { inputs: shown.inputs, answer: again };
    showAnswer();
  });
  // The panel's words, now and after a switch of language; an answer shown is written again.
  const name = () => {
    title.textContent = texts.title;
    coil.name(texts.coilDiameter);
    wire.name(texts.wireDiameter);
    target.name(texts.inductance);
    answerButton.name(texts.answer);
    applyButton.name(texts.apply);
    result.setAttribute('aria-label', texts.answerName);
    if (shown) sayAgain();
  };
  name();
  const clear = () => {
    shown = null;
    result.replaceChildren();
    applyUsable(false);
  };

  // The window's coil diameter and wire diameter as typed (or as an address fills them).
  const follow = () => {
    coil.box.value = boxes.coilDiameter.value;
    wire.box.value = boxes.wireDiameter.value;
  };
  boxes.coilDiameter.addEventListener('input', follow);
  boxes.wireDiameter.addEventListener('input', follow);

  const inputs = () => ({ coilDiameter: coil.box.value, wireDiameter: wire.box.value, inductance: target.box.value });

  /** 求める. quiet: from an address, where a refusal shows nothing.
   *  @param {{ quiet?: boolean }} [options] */
  const answer = ({ quiet = false } = {}) => {
    const asked = inputs();
    remember({ coilDiameter: asked.coilDiameter, wireDiameter: asked.wireDiameter, targetInductance: asked.inductance });
    withCore((core) => {
      const found = core.turns(asked, currentLanguage());
      if (!found) {
        clear();
        if (!quiet) warn();
        return;
      }
      shown = { inputs: asked, answer: found };
      showAnswer();
      applyUsable(true);
    });
  };

  // The coil answered goes into the window (its coil diameter and wire diameter too, should the
  // panel's boxes have been changed since), and 計算 is pressed.
  const apply = () => {
    if (!shown) return;  // no answer: the button is unusable
    boxes.coilDiameter.value = shown.inputs.coilDiameter;
    boxes.wireDiameter.value = shown.inputs.wireDiameter;
    boxes.turns.value = shown.answer.texts.whole.turns;
    calculateButton.click();
  };

  // Tab from the last control goes round to the window, which lies before the panel, rather
  // than out of the page.
  panel.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || event.shiftKey || event.isComposing || document.activeElement !== applyButton.made) return;
    event.preventDefault();
    tabOut.focus();
  });

  answerButton.made.addEventListener('click', (event) => {
    answer();
    // How long the answer took from the click: read by bench/turns_panel.mjs.
    performance.measure('aircoil-turns-answer', { start: event.timeStamp, end: performance.now() });
  });
  applyButton.made.addEventListener('click', apply);

  return {
    /** Shows the panel; focus: with the focus in the target's box.
     *  @param {{ focus?: boolean }} [options] */
    open({ focus = true } = {}) {
      panel.hidden = false;
      if (focus) target.box.focus();
    },
    /** Hides the panel (the program has ended); its boxes and answer stay for another opening. */
    close() {
      panel.hidden = true;
    },
    /** The window's coil diameter and wire diameter in the panel's boxes, no answer shown (an
     *  address has just filled the window's boxes). */
    reset() {
      follow();
      clear();
    },
    answer,
    /** The panel's words in another language (layout.js texts.<language>.turnsWindow).
     *  @param {TurnsWindowTexts} next */
    setTexts(next) {
      texts = next;
      name();
    },
    /** The box of the target inductance, which the address fills. */
    targetBox: target.box,
  };
}
