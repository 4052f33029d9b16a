// The window's drawing on its two canvases: the 22 dimension lines and the coil picture, both
// rasterised here in pure black (the lines on transparent, the picture on white), so that no
// antialiasing brings in grey. `ratio` is device pixels per logical pixel of the window.

const BLACK = 0xff000000;  // RGBA little-endian as one 32-bit word
const WHITE = 0xffffffff;

/** @typedef {{ context: CanvasRenderingContext2D, image: ImageData, pixels: Uint32Array,
 *              width: number, height: number }} Store */

/** The canvas's size in logical pixels, from its markup: reading it costs no layout.
 *  @param {HTMLElement} element @returns {number[]} */
export const logicalSize = (element) => (element.dataset.size ?? '0 0').split(' ').map(Number);

/** @param {HTMLCanvasElement} canvas @param {number} ratio @returns {Store} */
function backingStore(canvas, ratio) {
  const [cssWidth, cssHeight] = logicalSize(canvas);
  const width = Math.max(1, Math.ceil(cssWidth * ratio));
  const height = Math.max(1, Math.ceil(cssHeight * ratio));
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
  const image = context.createImageData(width, height);
  return { context, image, pixels: new Uint32Array(image.data.buffer), width, height };
}

/** The 22 lines: one device pixel wide, first point to second inclusive (Bresenham), on a
 *  transparent canvas so that the picture beneath shows between them.
 *  @param {HTMLCanvasElement} canvas @param {number} ratio */
export function drawLines(canvas, ratio) {
  const store = backingStore(canvas, ratio);
  /** @type {(x: number, y: number) => void} */
  const plot = (x, y) => {
    if (x >= 0 && y >= 0 && x < store.width && y < store.height) store.pixels[y * store.width + x] = BLACK;
  };
  for (const line of (canvas.dataset.lines ?? '').split(';')) {
    const [x1, y1, x2, y2] = line.split(' ').map((v) => Math.floor(Number(v) * ratio));
    const dx = Math.abs(x2 - x1), dy = -Math.abs(y2 - y1);
    const stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    let error = dx + dy, x = x1, y = y1;
    for (;;) {
      plot(x, y);
      if (x === x2 && y === y2) break;
      const twice = 2 * error;
      if (twice >= dy) { error += dy; x += stepX; }
      if (twice <= dx) { error += dx; y += stepY; }
    }
  }
  store.context.putImageData(store.image, 0, 0);
}

/** The coil picture: strokes one logical pixel wide (at least one device pixel) through the
 *  centres of the pixels the shapes name.
 *  @param {HTMLCanvasElement} canvas @param {number} ratio */
export function drawPicture(canvas, ratio) {
  const store = backingStore(canvas, ratio);
  store.pixels.fill(WHITE);
  const half = Math.max(1, Math.round(ratio)) / 2;
  for (const shape of (canvas.dataset.shapes ?? '').split(';')) {
    const [kind, ...values] = shape.split(' ');
    const [x1, y1, x2, y2] = values.map((v) => (Number(v) + 0.5) * ratio);
    if (kind === 'E') strokeEllipse(store, x1, y1, x2, y2, half);
    else strokeSegment(store, x1, y1, x2, y2, half);
  }
  store.context.putImageData(store.image, 0, 0);
}

/** @param {Store} store @param {number} left @param {number} top @param {number} right
 *  @param {number} bottom @param {(x: number, y: number) => boolean} inStroke */
function eachPixel(store, left, top, right, bottom, inStroke) {
  const x0 = Math.max(0, Math.floor(left)), x1 = Math.min(store.width - 1, Math.ceil(right));
  const y0 = Math.max(0, Math.floor(top)), y1 = Math.min(store.height - 1, Math.ceil(bottom));
  for (let y = y0; y <= y1; ++y) {
    for (let x = x0; x <= x1; ++x) {
      if (inStroke(x + 0.5, y + 0.5)) store.pixels[y * store.width + x] = BLACK;
    }
  }
}

/** Pixels whose centre lies within `half` of the ellipse inscribed in the box (first-order
 *  distance: the implicit function over its gradient).
 *  @param {Store} store @param {number} left @param {number} top @param {number} right
 *  @param {number} bottom @param {number} half */
function strokeEllipse(store, left, top, right, bottom, half) {
  const cx = (left + right) / 2, cy = (top + bottom) / 2;
  const a = (right - left) / 2, b = (bottom - top) / 2;
  eachPixel(store, left - half, top - half, right + half, bottom + half, (px, py) => {
    const u = (px - cx) / a, v = (py - cy) / b;
    const gu = u / a, gv = v / b;
    const gradient = 2 * Math.sqrt(gu * gu + gv * gv);  // Math.hypot is several times slower
    if (gradient === 0) return false;
    return Math.abs(u * u + v * v - 1) / gradient <= half;
  });
}

/** Pixels whose centre lies within `half` of the segment, square ends.
 *  @param {Store} store @param {number} x1 @param {number} y1 @param {number} x2
 *  @param {number} y2 @param {number} half */
function strokeSegment(store, x1, y1, x2, y2, half) {
  const length = Math.hypot(x2 - x1, y2 - y1);
  const ux = length ? (x2 - x1) / length : 1, uy = length ? (y2 - y1) / length : 0;
  eachPixel(store, Math.min(x1, x2) - half, Math.min(y1, y2) - half,
    Math.max(x1, x2) + half, Math.max(y1, y2) + half, (px, py) => {
      const along = (px - x1) * ux + (py - y1) * uy;
      const across = (px - x1) * -uy + (py - y1) * ux;
      return Math.abs(across) <= half && along >= -half && along <= length + half;
    });
}
