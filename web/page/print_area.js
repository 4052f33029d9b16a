// The window's background as a surface for printed lines: one element per line, from the top
// left corner; a column item n indents the line by n - 1 character widths.

/** @typedef {import('./core.js').PrintedLine} PrintedLine */

/** @param {HTMLElement} area */
export function printArea(area) {
  let lineHeight = 0;

  /** @param {PrintedLine} line */
  const lineElement = (line) => {
    const element = document.createElement('div');
    if (line.column) element.style.paddingLeft = `${line.column - 1}ch`;
    if (line.pieces.length) {
      element.className = 'row';
      element.textContent = line.pieces.join('');
    }
    return element;
  };

  return {
    clear() { area.replaceChildren(); },
    /** Prints lines from `next` until it gives none or they pass `bottom` (pixels from the top).
     *  @param {() => PrintedLine | null} next @param {number} bottom */
    printUntil(next, bottom) {
      area.replaceChildren();
      if (!lineHeight) {
        const probe = area.appendChild(document.createElement('div'));
        lineHeight = probe.getBoundingClientRect().height || 1;
        probe.remove();
      }
      const lines = document.createDocumentFragment();
      for (let y = 0; y <= bottom; y += lineHeight) {
        const line = next();
        if (!line) break;
        lines.append(lineElement(line));
      }
      area.append(lines);
    },
    /** The printed rows' texts, top to bottom. */
    rows() { return [...area.querySelectorAll('.row')].map((row) => row.textContent ?? ''); },
  };
}
