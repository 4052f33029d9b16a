// The window on the screen. From the window's own width up it is shown as it is. On a narrower
// screen its parts (bands, from the layout table) are stacked by the style sheet; here each band
// gets its scale: as large as fits, at most 1 and at least 0.9, so that every caption keeps at
// least nine tenths of its size. The title flows and wraps where even 0.9 is too wide.
// The two canvases are drawn again for the device pixels they cover.

import { drawLines, drawPicture } from './drawing.js';

const SMALLEST = 0.9;
const SIDE = 4;  // the window's padding on each side on a narrow screen (aircoil.css)

/** The caption's width in CSS pixels at its desktop size, measured without a layout.
 *  @param {HTMLElement} label */
function captionWidth(label) {
  const style = getComputedStyle(label);
  const scale = Number(style.getPropertyValue('--scale')) || 1;
  const context = /** @type {OffscreenCanvasRenderingContext2D} */ (new OffscreenCanvas(1, 1).getContext('2d'));
  context.font = `${style.fontWeight} ${parseFloat(style.fontSize) / scale}px ${style.fontFamily}`;
  return context.measureText(label.textContent ?? '').width;
}

/** @param {HTMLElement} form */
export function screenFit(form) {
  const narrow = matchMedia(form.dataset.narrow ?? '(max-width: 0px)');
  const bands = /** @type {HTMLElement[]} */ ([...form.querySelectorAll('.band')]);
  const picture = /** @type {HTMLCanvasElement} */ (form.querySelector('#Image1'));
  const lines = /** @type {HTMLCanvasElement} */ (form.querySelector('#Lines'));
  const drawingBand = /** @type {HTMLElement} */ (picture.closest('.band'));
  /** @type {Map<HTMLElement, number>} */
  const widths = new Map();
  let drawnRatio = 0;

  /** @param {HTMLElement} band */
  const widthOf = (band) => {
    let width = widths.get(band);
    if (width === undefined) {
      const label = band.id === 'BandTitle' ? band.querySelector('.label') : null;
      width = label ? captionWidth(/** @type {HTMLElement} */ (label)) : Number(band.dataset.width);
      widths.set(band, width);
    }
    return width;
  };

  const fit = () => {
    let drawingScale = 1;
    if (narrow.matches) {
      const room = document.documentElement.clientWidth - 2 * SIDE;
      for (const band of bands) {
        const scale = Math.min(1, Math.max(SMALLEST, room / widthOf(band)));
        band.style.setProperty('--scale', String(scale));
        if (band === drawingBand) drawingScale = scale;
      }
    } else {
      for (const band of bands) band.style.removeProperty('--scale');
    }
    const ratio = window.devicePixelRatio * drawingScale;
    if (ratio !== drawnRatio) {
      drawnRatio = ratio;
      drawPicture(picture, ratio);
      drawLines(lines, ratio);
    }
  };

  // A new pixel ratio (zoom, another screen) asks for new canvases.
  /** @type {MediaQueryList | null} */
  let watchedRatio = null;
  const watchRatio = () => {
    watchedRatio?.removeEventListener('change', onRatioChange);
    watchedRatio = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    watchedRatio.addEventListener('change', onRatioChange);
  };
  function onRatioChange() {
    watchRatio();
    fit();
  }
  window.addEventListener('resize', fit);
  watchRatio();
  fit();
  return { fit };
}
