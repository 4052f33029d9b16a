// ターン数を求める… on the page: a panel of the window's (side_panel.js) with boxes for the coil
// diameter and the wire diameter, which follow the window's as they are typed, and one for the
// target inductance in µH. 求める answers with the smallest whole number of turns that reaches
// the target, its neighbour below and the exact turns; この巻数で計算 puts the answer's coil into
// the window and presses 計算. Every caption comes from the window's layout table (its
// turnsWindow entry in the page's language, which a switch of language replaces); the answer's
// sentences come finished from the core in the page's language. The values go in as text, never
// as markup.

import { answerArea, buttonRow, panelButton, panelField, sidePanel } from './side_panel.js';

/**
 * The texts of the panel, as the layout table gives them.
 * @typedef {import('./side_panel.js').FieldTexts} FieldTexts
 * @typedef {import('./side_panel.js').ButtonTexts} ButtonTexts
 * @typedef {{
 *   menuItem: string, title: string,
 *   coilDiameter: FieldTexts, wireDiameter: FieldTexts, inductance: FieldTexts,
 *   answer: ButtonTexts, apply: ButtonTexts,
 *   answerName: string,
 * }} TurnsWindowTexts
 * @typedef {import('./core.js').TurnsAnswer} TurnsAnswer
 * @typedef {{ coilDiameter: string, wireDiameter: string, inductance: string }} TurnsInputs
 */

/**
 * What the panel needs of the window.
 * @typedef {object} TurnsWindow
 * @property {HTMLElement} after  the panel goes right after this element
 * @property {TurnsWindowTexts} texts
 * @property {{ coilDiameter: HTMLInputElement, wireDiameter: HTMLInputElement, turns: HTMLInputElement }} boxes
 *   the window's boxes of these roles
 * @property {HTMLButtonElement} calculateButton  計算
 * @property {(command: (core: import('./core.js').Core) => void) => void} withCore
 * @property {() => void} warn  the program's warning, as 計算 shows it
 * @property {(inputs: import('./address_keys.js').AddressTexts) => void} remember  writes the
 *   inputs into the address
 * @property {HTMLElement} tabOut  where Tab goes from the panel's last control: the window's first
 * @property {() => import('./address_keys.js').Language} currentLanguage  the page's language,
 *   the answer's sentences' language
 */

/** The panel's controls in their section, named in the first language.
 *  @param {TurnsWindow} window_ */
function turnsControls({ after, texts, tabOut }) {
  const place = sidePanel({ name: 'Turns', after, tabOut });
  const controls = {
    place,
    coil: panelField('TurnsCoilDiameter', texts.coilDiameter),
    wire: panelField('TurnsWireDiameter', texts.wireDiameter),
    target: panelField('TurnsInductance', texts.inductance),
    answerButton: panelButton('TurnsAnswer', texts.answer),
    applyButton: panelButton('TurnsApply', texts.apply),
    result: answerArea('TurnsResult'),
  };
  const { coil, wire, target, answerButton, applyButton, result } = controls;
  place.panel.append(coil.row, wire.row, target.row, buttonRow([answerButton, applyButton]), result.area);
  return controls;
}

/**
 * 求める and この巻数で計算 over the panel's controls: the answer shown (its sentences from the
 * core, in the page's language at the time) and the coil it is for.
 * @param {ReturnType<typeof turnsControls>} controls @param {TurnsWindow} window_
 */
function answering({ coil, wire, target, applyButton, result }, window_) {
  const { boxes, calculateButton, withCore, warn, remember, currentLanguage } = window_;
  /** @type {{ inputs: TurnsInputs, answer: TurnsAnswer } | null} */
  let shown = null;
  // An answer shown, asked again for its sentences in the page's language now.
  const show = () => withCore((core) => {
    const again = shown && core.turns(shown.inputs, currentLanguage());
    if (shown && again) shown = { inputs: shown.inputs, answer: again };
    if (shown) result.show(shown.answer.lines);
  });
  const clear = () => {
    shown = null;
    result.clear();
    applyButton.usable(false);
  };

  /** 求める. quiet: from an address, where a refusal shows nothing.
   *  @param {{ quiet?: boolean }} [options] */
  const answer = ({ quiet = false } = {}) => {
    const asked = { coilDiameter: coil.box.value, wireDiameter: wire.box.value, inductance: target.box.value };
    remember({ coilDiameter: asked.coilDiameter, wireDiameter: asked.wireDiameter, targetInductance: asked.inductance });
    withCore((core) => {
      const found = core.turns(asked, currentLanguage());
      if (!found) {
        clear();
        if (!quiet) warn();
        return;
      }
      shown = { inputs: asked, answer: found };
      result.show(found.lines);
      applyButton.usable(true);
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
  return { answer, apply, clear, show };
}

/** Builds the panel (hidden until opened) and follows the window's coil and wire diameters.
 *  @param {TurnsWindow} window_ */
export function turnsPanel(window_) {
  const { boxes } = window_;
  const controls = turnsControls(window_);
  const { place, coil, wire, target, answerButton, applyButton, result } = controls;
  let texts = window_.texts;
  const { answer, apply, clear, show } = answering(controls, window_);
  // The panel's words, now and after a switch of language; an answer shown is written again.
  const name = () => {
    place.title.textContent = texts.title;
    coil.name(texts.coilDiameter);
    wire.name(texts.wireDiameter);
    target.name(texts.inductance);
    answerButton.name(texts.answer);
    applyButton.name(texts.apply);
    result.area.setAttribute('aria-label', texts.answerName);
    show();
  };
  name();
  clear();

  // The window's coil diameter and wire diameter as typed (or as an address fills them).
  const follow = () => {
    coil.box.value = boxes.coilDiameter.value;
    wire.box.value = boxes.wireDiameter.value;
  };
  boxes.coilDiameter.addEventListener('input', follow);
  boxes.wireDiameter.addEventListener('input', follow);
  answerButton.made.addEventListener('click', (event) => {
    answer();
    // How long the answer took from the click: read by bench/turns_panel.mjs.
    performance.measure('aircoil-turns-answer', { start: event.timeStamp, end: performance.now() });
  });
  applyButton.made.addEventListener('click', apply);

  return {
    /** Shows the panel; focus: with the focus in the target's box.
     *  @param {{ focus?: boolean }} [options] */
    open({ focus = true } = {}) { place.open(focus ? target.box : undefined); },
    close: place.close,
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
