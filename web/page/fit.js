// The window on the screen. From the window's own width up it is shown as it is; on a narrower
// screen the style sheet stacks its parts and scales each (0.9 to 1). Here the two canvases are
// drawn for the device pixels they cover: again when the pixel ratio or the drawing's scale
// changes. Nothing here reads the layout, so the first frame is laid out once.

import { drawLines, drawPicture } from './drawing.js';

const SMALLEST = 0.9;
const SIDE = 4;  // the window's padding on each side on a narrow screen (aircoil.css)

/** @param {HTMLElement} form */
export function screenFit(form) {
  const narrow = matchMedia(form.dataset.narrow ?? '(max-width: 0px)');
  const picture = /** @type {HTMLCanvasElement} */ (form.querySelector('#Image1'));
  const lines = /** @type {HTMLCanvasElement} */ (form.querySelector('#Lines'));
  const drawingWidth = Number(/** @type {HTMLElement} */ (picture.closest('.band')).dataset.width);
  let drawnRatio = 0;

  // The drawing's scale as the style sheet works it out (the room there leaves out a scroll
  // bar, which phones do not have: at worst the canvases are a little finer than needed).
  const drawingScale = () => (narrow.matches ? Math.min(1, Math.max(SMALLEST, (window.innerWidth - 2 * SIDE) / drawingWidth)) : 1);

  const fit = () => {
    const ratio = window.devicePixelRatio * drawingScale();
    if (ratio === drawnRatio) return;
    drawnRatio = ratio;
    drawPicture(picture, ratio);
    drawLines(lines, ratio);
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
