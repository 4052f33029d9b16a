// The C++ core compiled to WebAssembly (aircoil.wasm): its commands over JavaScript strings.
// Imported by the page and by node (the differential tests), so nothing here needs a document.

// The module's interface numbers (input slots, search states and number patterns), written by
// the build from core_interface.h.
import { PATTERN, SEARCH, SLOT } from './core_interface.js';

export { PATTERN, SEARCH, SLOT };

const encoder = new TextEncoder();
const decoder = new TextDecoder();

/**
 * @typedef {{ coilDiameter: string | Uint8Array, wireDiameter: string | Uint8Array,
 *             turns: string | Uint8Array }} CoilTexts
 * @typedef {{ column: number | null, pieces: string[] }} PrintedLine
 * @typedef {{ next(): PrintedLine | null, readonly status: number }} SearchRun
 * @typedef {{ x: number, y: number }} Point
 * @typedef {{ scale: string, low: number, high: number }} Axis
 * @typedef {{
 *   width: number, height: number,
 *   style: { fontPixels: number, lineWidth: number, markerRadius: number, dash: number[],
 *            background: string, rational: string, logarithmic: string, text: string },
 *   plot: { left: number, top: number, width: number, height: number },
 *   axes: Record<string, Axis>, description: string,
 *   lines: { x1: number, y1: number, x2: number, y2: number, colour: string }[],
 *   curves: { form: string, legend: boolean, points: Point[] }[],
 *   markers: { form: string, legend: boolean, x: number, y: number }[],
 *   texts: { x: number, y: number, anchor: string, upright: boolean, text: string }[],
 * }} ChartScene
 */

/** The chart scene from the core's text of it (web/core/scene_text.h: a shape per line).
 *  @param {string} text @returns {ChartScene} */
export function parseChartScene(text) {
  /** @type {ChartScene} */
  const scene = {
    width: 0, height: 0,
    style: { fontPixels: 0, lineWidth: 0, markerRadius: 0, dash: [], background: '', rational: '', logarithmic: '', text: '' },
    plot: { left: 0, top: 0, width: 0, height: 0 },
    axes: {}, description: '', lines: [], curves: [], markers: [], texts: [],
  };
  for (const line of text.split('\n')) {
    const [kind, ...f] = line.split('\t');
    const n = f.map(Number);
    switch (kind) {
      case 'size': [scene.width, scene.height] = n; break;
      case 'style':
        scene.style = { fontPixels: n[0], lineWidth: n[1], markerRadius: n[2], dash: [n[3], n[4]],
          background: f[5], rational: f[6], logarithmic: f[7], text: f[8] };
        break;
      case 'plot': scene.plot = { left: n[0], top: n[1], width: n[2], height: n[3] }; break;
      case 'axis': scene.axes[f[0]] = { scale: f[1], low: n[2], high: n[3] }; break;
      case 'description': scene.description = f[0]; break;
      case 'line': scene.lines.push({ x1: n[0], y1: n[1], x2: n[2], y2: n[3], colour: f[4] }); break;
      case 'curve':
        scene.curves.push({ form: f[0], legend: f[1] === 'legend', points: f[2].split(' ').map((pair) => {
          const [x, y] = pair.split(',').map(Number);
          return { x, y };
        }) });
        break;
      case 'marker': scene.markers.push({ form: f[0], legend: f[1] === 'legend', x: n[2], y: n[3] }); break;
      case 'text': scene.texts.push({ x: n[0], y: n[1], anchor: f[2], upright: f[3] === 'upright', text: f[4] }); break;
      default: break;
    }
  }
  return scene;
}

/** The module needs almost nothing from outside: its C library only writes to standard error
 *  on an internal fault, which the page has nowhere to show. */
function hostImports() {
  const unsupported = () => 52;  // ENOSYS
  return {
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      /** @param {number} code */
      proc_exit(code) { throw new Error(`aircoil core stopped (${code})`); },
      fd_close: unsupported,
      fd_write: unsupported,
      fd_seek: unsupported,
      environ_sizes_get: unsupported,
      environ_get: unsupported,
    },
  };
}

/** The core's commands over JavaScript strings (or raw UTF-8 bytes as Uint8Array). */
export class Core {
  /** @param {WebAssembly.Instance} instance */
  constructor(instance) {
    /** @type {any} */
    this.exports = instance.exports;
    this.exports._initialize?.();
  }

  /** @param {number} slot @param {string | Uint8Array} text */
  setInput(slot, text) {
    const bytes = typeof text === 'string' ? encoder.encode(text) : text;
    const at = this.exports.aircoil_input(slot, bytes.length);
    new Uint8Array(this.exports.memory.buffer, at, bytes.length).set(bytes);
  }

  /** @returns {string} */
  output() {
    const at = this.exports.aircoil_output();
    const size = this.exports.aircoil_output_size();
    return decoder.decode(new Uint8Array(this.exports.memory.buffer, at, size));
  }

  /** @param {CoilTexts} coil */
  setCoil({ coilDiameter, wireDiameter, turns }) {
    this.setInput(SLOT.coilDiameter, coilDiameter);
    this.setInput(SLOT.wireDiameter, wireDiameter);
    this.setInput(SLOT.turns, turns);
  }

  /** 計算: the output texts, or null when the inputs are refused.
   *  @param {CoilTexts} coil @returns {{ inductance: string, length: string } | null} */
  calculate(coil) {
    this.setCoil(coil);
    if (!this.exports.aircoil_calculate()) return null;
    const [inductance, length] = this.output().split('\t');
    return { inductance, length };
  }

  /** サーチ: a lazy run; next() gives { column, pieces } (a blank line has neither) or null.
   *  @param {CoilTexts} coil @param {string | Uint8Array} steps @returns {SearchRun} */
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

  /** The chart of the rows the latest search has given so far, as a drawing of `width` ×
   *  `height` CSS pixels, its words in `language` ('ja' or 'en').
   *  @param {number} width @param {number} height @param {string} [language]
   *  @returns {ChartScene} */
  searchChart(width, height, language = 'ja') {
    this.exports.aircoil_search_chart(width, height, language === 'en' ? 1 : 0);
    return parseChartScene(this.output());
  }

  /** @param {string | Uint8Array} text @returns {number} */
  readNumber(text) {
    this.setInput(SLOT.coilDiameter, text);
    return this.exports.aircoil_read_number();
  }

  /** The text of `value` through one of the five patterns, or null for a value without digits.
   *  @param {number} pattern @param {number} value @returns {string | null} */
  formatNumber(pattern, value) {
    return this.exports.aircoil_format_number(pattern, value) ? this.output() : null;
  }
}

/** `source`: the module's bytes, or a Response (or a promise of one) to stream them from. A
 *  missing or unreadable module rejects.
 *  @param {BufferSource | Response | Promise<Response>} source @returns {Promise<Core>} */
export async function instantiateCore(source) {
  const imports = hostImports();
  const response = await source;
  if (response instanceof Response) {
    if (!response.ok) throw new Error(`aircoil.wasm: ${response.status} ${response.statusText}`);
    if (WebAssembly.instantiateStreaming && response.headers.get('Content-Type') === 'application/wasm') {
      return new Core((await WebAssembly.instantiateStreaming(response, imports)).instance);
    }
    return new Core((await WebAssembly.instantiate(await response.arrayBuffer(), imports)).instance);
  }
  return new Core((await WebAssembly.instantiate(response, imports)).instance);
}
