// aircoil in a browser: Form1 as built by index.html from the window's layout table, driven by
// the C++ core compiled to WebAssembly (aircoil.wasm). Imported by node as well, for the core
// alone: the window is set up only where there is a document.

import { followAddress, rememberCoil } from './address.js';
import { PrintedTable, installCopy } from './copy.js';

// ---- The core -------------------------------------------------------------------------------

const SLOT = { coilDiameter: 0, wireDiameter: 1, turns: 2, steps: 3 };
export const SEARCH = { running: 0, completed: 1, stopped: 2 };
export const PATTERN = { inductance: 0, length: 1, step: 2, rationalColumn: 3, logarithmicColumn: 4 };

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module needs almost nothing from outside: its C library only writes to standard error
// on an internal fault, which the page has nowhere to show.
function hostImports() {
  const unsupported = () => 52;  // ENOSYS
  return {
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      proc_exit(code) { throw new Error(`aircoil core stopped (${code})`); },
      fd_close: unsupported,
      fd_write: unsupported,
      fd_seek: unsupported,
      environ_sizes_get: unsupported,
      environ_get: unsupported,
    },
  };
}

// The core's commands over JavaScript strings (or raw UTF-8 bytes as Uint8Array).
export class Core {
  constructor(instance) {
    this.exports = instance.exports;
    this.exports._initialize?.();
  }

  setInput(slot, text) {
    const bytes = typeof text === 'string' ? encoder.encode(text) : text;
    const at = this.exports.aircoil_input(slot, bytes.length);
    new Uint8Array(this.exports.memory.buffer, at, bytes.length).set(bytes);
  }

  output() {
    const at = this.exports.aircoil_output();
    const size = this.exports.aircoil_output_size();
    return decoder.decode(new Uint8Array(this.exports.memory.buffer, at, size));
  }

  setCoil({ coilDiameter, wireDiameter, turns }) {
    this.setInput(SLOT.coilDiameter, coilDiameter);
    this.setInput(SLOT.wireDiameter, wireDiameter);
    this.setInput(SLOT.turns, turns);
  }

  // 計算: { inductance, length } texts, or null when the inputs are refused.
  calculate(coil) {
    this.setCoil(coil);
    if (!this.exports.aircoil_calculate()) return null;
    const [inductance, length] = this.output().split('\t');
    return { inductance, length };
  }

  // サーチ: a lazy run; next() gives { column, pieces } (a blank line has neither) or null.
  search(coil, steps) {
    this.setCoil(coil);
    this.setInput(SLOT.steps, steps);
    this.exports.aircoil_search_start();
    const core = this;
    return {
      next() {
        const column = core.exports.aircoil_search_next();
        if (column < 0) return null;
        const text = core.output();
        return { column: column || null, pieces: text === '' && column === 0 ? [] : text.split('\t') };
      },
      get status() { return core.exports.aircoil_search_status(); },
    };
  }

  readNumber(text) {
    this.setInput(SLOT.coilDiameter, text);
    return this.exports.aircoil_read_number();
  }

  // The text of `value` through one of the five patterns, or null for a value without digits.
  formatNumber(pattern, value) {
    return this.exports.aircoil_format_number(pattern, value) ? this.output() : null;
  }
}

// `source`: the module's bytes, or a Response (or a promise of one) to stream them from.
export async function instantiateCore(source) {
  const imports = hostImports();
  const response = await source;
  if (response instanceof Response) {
    if (WebAssembly.instantiateStreaming && response.headers.get('Content-Type') === 'application/wasm') {
      return new Core((await WebAssembly.instantiateStreaming(response, imports)).instance);
    }
    return new Core((await WebAssembly.instantiate(await response.arrayBuffer(), imports)).instance);
  }
  return new Core((await WebAssembly.instantiate(source, imports)).instance);
}

// ---- Drawing --------------------------------------------------------------------------------

const BLACK = 0xff000000;  // RGBA little-endian as one 32-bit word
const WHITE = 0xffffffff;

// The canvas's size in CSS pixels, from its markup: reading it costs no layout.
const cssSize = (element) => [parseFloat(element.style.width), parseFloat(element.style.height)];

function backingStore(canvas, ratio) {
  const [cssWidth, cssHeight] = cssSize(canvas);
  const width = Math.max(1, Math.ceil(cssWidth * ratio));
  const height = Math.max(1, Math.ceil(cssHeight * ratio));
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  const context = canvas.getContext('2d');
  const image = context.createImageData(width, height);
  return { context, image, pixels: new Uint32Array(image.data.buffer), width, height };
}

function plotter(store) {
  return (x, y) => {
    if (x >= 0 && y >= 0 && x < store.width && y < store.height) store.pixels[y * store.width + x] = BLACK;
  };
}

// The 22 lines: one device pixel wide, first point to second inclusive (Bresenham), on a
// transparent canvas so that the picture beneath shows between them.
export function drawLines(canvas, ratio) {
  const store = backingStore(canvas, ratio);
  const plot = plotter(store);
  for (const line of canvas.dataset.lines.split(';')) {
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

// The coil picture: its shapes rasterised here in pure black on pure white, so that no
// antialiasing can bring in grey. Strokes are one logical pixel wide (at least one device
// pixel) and run through the centres of the pixels the shapes name.
export function drawPicture(canvas, ratio) {
  const store = backingStore(canvas, ratio);
  store.pixels.fill(WHITE);
  const half = Math.max(1, Math.round(ratio)) / 2;
  for (const shape of canvas.dataset.shapes.split(';')) {
    const [kind, ...values] = shape.split(' ');
    const [x1, y1, x2, y2] = values.map((v) => (Number(v) + 0.5) * ratio);
    if (kind === 'E') strokeEllipse(store, x1, y1, x2, y2, half);
    else strokeSegment(store, x1, y1, x2, y2, half);
  }
  store.context.putImageData(store.image, 0, 0);
}

function eachPixel(store, left, top, right, bottom, inStroke) {
  const x0 = Math.max(0, Math.floor(left)), x1 = Math.min(store.width - 1, Math.ceil(right));
  const y0 = Math.max(0, Math.floor(top)), y1 = Math.min(store.height - 1, Math.ceil(bottom));
  for (let y = y0; y <= y1; ++y) {
    for (let x = x0; x <= x1; ++x) {
      if (inStroke(x + 0.5, y + 0.5)) store.pixels[y * store.width + x] = BLACK;
    }
  }
}

// Pixels whose centre lies within `half` of the ellipse inscribed in the box (first-order
// distance: the implicit function over its gradient).
function strokeEllipse(store, left, top, right, bottom, half) {
  const cx = (left + right) / 2, cy = (top + bottom) / 2;
  const a = (right - left) / 2, b = (bottom - top) / 2;
  eachPixel(store, left - half, top - half, right + half, bottom + half, (px, py) => {
    const u = (px - cx) / a, v = (py - cy) / b;
    const gradient = 2 * Math.hypot(u / a, v / b);
    if (gradient === 0) return false;
    return Math.abs(u * u + v * v - 1) / gradient <= half;
  });
}

// Pixels whose centre lies within `half` of the segment, square ends.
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

// ---- The window -----------------------------------------------------------------------------

function setUpWindow() {
  const byId = (id) => document.getElementById(id);
  const form = byId('Form1');
  const frame = byId('Frame');
  const printArea = byId('PrintArea');
  const dialog = byId('Warning');
  const ok = byId('WarningOk');
  const controls = [...form.querySelectorAll('input, button')];
  const box = (id) => byId(id);

  // The core loads at once, beside the first frame, so that the page's load event waits for it;
  // a click before it is ready runs as soon as it is.
  const core = { ready: null };
  core.promise = instantiateCore(fetch('aircoil.wasm')).then(
    (loaded) => { core.ready = loaded; return loaded; },
    (error) => { console.error('aircoil: the core could not be loaded', error); });

  // Runs `command` with the core: at once once it is loaded, else as soon as it is.
  const withCore = (command) => {
    if (core.ready) command(core.ready);
    else core.promise.then((loaded) => loaded && command(loaded));
  };

  // The boxes' texts at the moment of the click (text typed with an input method included).
  const coilTexts = () => ({
    coilDiameter: box('Text1').value,
    wireDiameter: box('Text2').value,
    turns: box('Text4').value,
  });

  // ---- warning: the program's own modal box, shown several times in a row ----
  const repeats = Number(dialog.dataset.repeats);
  let warningsLeft = 0;
  let closesExpected = 0;
  let focusAfterWarning = null;
  const openWarning = () => {
    dialog.showModal();
    ok.focus();
  };
  const warningDismissed = () => {
    warningsLeft -= 1;
    if (warningsLeft > 0) openWarning();
    else focusAfterWarning?.focus();
  };
  const dismissWarning = () => {
    if (!dialog.open) return;
    closesExpected += 1;
    dialog.close();
    warningDismissed();
  };
  const showWarning = () => {
    focusAfterWarning = document.activeElement;
    warningsLeft = repeats;
    openWarning();
  };
  ok.addEventListener('click', dismissWarning);
  // The box keeps the focus: a click beside its button or on the backdrop does not take it.
  dialog.addEventListener('mousedown', (event) => {
    if (event.target !== ok) event.preventDefault();
  });
  // Its one button keeps the focus: Tab must not leave a modal box for the browser's own UI.
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      ok.focus();
    }
  });
  dialog.addEventListener('cancel', (event) => {  // Escape
    event.preventDefault();
    dismissWarning();
  });
  dialog.addEventListener('close', () => {
    if (closesExpected > 0) closesExpected -= 1;
    else if (warningsLeft > 0) warningDismissed();  // closed by the browser itself
  });

  // ---- print area ----
  let lineHeight = 0;
  const printedTable = new PrintedTable();  // コピー (copy.js)
  const clearPrintArea = () => {
    printArea.replaceChildren();
    printedTable.clear();
  };
  const printedLine = (line) => {
    const element = document.createElement('div');
    if (line.column) element.style.paddingLeft = `${line.column - 1}ch`;  // column n: n - 1 widths in
    if (line.pieces.length) {
      element.className = 'row';
      element.textContent = line.pieces.join('');
    }
    return element;
  };
  const measureLineHeight = () => {
    if (!lineHeight) {
      const probe = printArea.appendChild(document.createElement('div'));
      lineHeight = probe.getBoundingClientRect().height / currentScale || 1;
      probe.remove();
    }
    return lineHeight;
  };

  // ---- commands ----
  // quiet: run from an address (address.js), where what would warn runs nothing.
  const calculate = ({ quiet = false } = {}) => {
    const texts = coilTexts();
    clearPrintArea();
    rememberCoil(texts);  // the address carries the coil (address.js)
    withCore((loaded) => {
      const readout = loaded.calculate(texts);
      if (!readout) {
        if (!quiet) showWarning();
        return;
      }
      box('Text5').value = readout.inductance;
      box('Text3').value = readout.length;
    });
  };

  // Only the rows that can be seen are pulled from the core, so any step count answers at once.
  const search = ({ quiet = false } = {}) => {
    const texts = coilTexts();
    const steps = box('Text8').value;
    rememberCoil({ ...texts, steps });  // the address carries the coil (address.js)
    withCore((loaded) => {
      const run = loaded.search(texts, steps);
      clearPrintArea();
      const step = measureLineHeight();
      const lowest = cssSize(form)[1];
      const lines = document.createDocumentFragment();
      for (let y = 0; y <= lowest; y += step) {
        const line = run.next();
        if (!line) break;
        lines.append(printedLine(line));
        if (line.pieces.length) printedTable.addRow(loaded, line.pieces);  // コピー (copy.js)
      }
      if (quiet && run.status === SEARCH.stopped) {  // from an address: nothing that warns
        printedTable.clear();
        return;
      }
      printArea.append(lines);
      if (run.status === SEARCH.stopped) showWarning();
    });
  };

  // A tab the user opened cannot be closed by its own script: then the page shows that the
  // program has ended, with a way to start again.
  const endProgram = () => {
    window.close();
    if (window.closed) return;
    frame.hidden = true;
    byId('Ended').hidden = false;
    byId('Restart').focus();
  };
  const restart = () => {
    for (const input of form.querySelectorAll('input')) input.value = '';
    clearPrintArea();
    byId('Ended').hidden = true;
    frame.hidden = false;
    box('Text1').focus();
  };

  byId('Command1').addEventListener('click', () => calculate());
  byId('Command4').addEventListener('click', () => search());
  byId('Command2').addEventListener('click', endProgram);
  byId('Restart').addEventListener('click', restart);
  // Like the window's controls, the way back keeps the focus on Tab.
  byId('Ended').addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      byId('Restart').focus();
    }
  });

  // Keys: Tab goes round the nine controls in table order; Enter runs nothing, not even on a
  // focused button (no button is the default one). Keys during composition are the input
  // method's.
  form.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (event.key === 'Tab') {
      const at = controls.indexOf(document.activeElement);
      const last = controls.length - 1;
      if (!event.shiftKey && at === last) {
        event.preventDefault();
        controls[0].focus();
      } else if (event.shiftKey && at === 0) {
        event.preventDefault();
        controls[last].focus();
      }
    } else if (event.key === 'Enter' && event.target instanceof HTMLButtonElement) {
      event.preventDefault();
    }
  });

  // ---- size and pixel ratio ----
  let currentScale = 1;
  const canvases = [byId('Image1'), byId('Lines')];
  const redraw = () => {
    const ratio = window.devicePixelRatio * currentScale;
    drawPicture(canvases[0], ratio);
    drawLines(canvases[1], ratio);
  };
  // On a viewport narrower than the window the whole window shrinks to fit, so that nothing
  // needs scrolling sideways; the drawings are redrawn for the pixels they then cover. Sizes
  // come from the markup and the viewport, so that the first frame lays out only once.
  const fit = () => {
    const [width, height] = cssSize(form);
    const scale = Math.min(1, window.innerWidth / width);
    if (scale !== currentScale || !frame.style.width) {
      currentScale = scale;
      form.style.transform = scale < 1 ? `scale(${scale})` : '';
      frame.style.width = `${width * scale}px`;
      frame.style.height = `${height * scale}px`;
    }
    redraw();
  };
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
  // The first frame with the whole window goes out after this animation frame's paint; then the
  // service worker (offline use) is registered.
  requestAnimationFrame(() => setTimeout(() => {
    performance.mark('aircoil-window-painted');
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('aircoil: offline use unavailable', error));
    }
  }));
  if (!document.activeElement || document.activeElement === document.body) box('Text1').focus();

  // The print area's menu with コピー and Ctrl+C (copy.js); the coil an address carries
  // (address.js).
  installCopy({ form, table: printedTable, busy: () => dialog.open });
  followAddress({
    boxes: {
      coilDiameter: box('Text1'), wireDiameter: box('Text2'), turns: box('Text4'), steps: box('Text8'),
      length: box('Text3'), inductance: box('Text5'),
    },
    calculate, search,
  });
}

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUpWindow);
  else setUpWindow();
}
