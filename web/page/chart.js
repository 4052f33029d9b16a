// The search's plot: the core's chart scene (the shapes the SVG writer and the グラフ window
// draw) drawn on a canvas at the device pixel ratio, with the scene's description as the
// canvas's text for screen readers. Shown after a サーチ that printed rows, hidden otherwise.

/** @typedef {import('./core.js').ChartScene} ChartScene */

const ANCHORS = /** @type {Record<string, CanvasTextAlign>} */ ({ start: 'left', middle: 'center', end: 'right' });

/** A 1-pixel line's coordinate on a device pixel's middle, so that it is drawn sharp.
 *  @param {number} at @param {number} ratio */
const crisp = (at, ratio) => (Math.floor(at * ratio) + 0.5) / ratio;

/** Draws `scene` on `context`, whose units are CSS pixels, in the scene's own style: each form's
 *  colour, dash and marker are the scene's, none decided here.
 *  @param {CanvasRenderingContext2D} context @param {ChartScene} scene @param {number} ratio
 *  @param {string} family */
export function drawScene(context, scene, ratio, family) {
  const { style } = scene;
  context.fillStyle = style.background;
  context.fillRect(0, 0, scene.width, scene.height);

  context.lineWidth = 1 / ratio;
  for (const line of scene.lines) {
    context.strokeStyle = line.colour;
    context.beginPath();
    context.moveTo(crisp(line.x1, ratio), crisp(line.y1, ratio));
    context.lineTo(crisp(line.x2, ratio), crisp(line.y2, ratio));
    context.stroke();
  }

  context.lineWidth = style.lineWidth;
  context.lineJoin = 'round';
  for (const curve of scene.curves) {
    const form = style.forms[curve.form];
    context.strokeStyle = form.colour;
    context.setLineDash(form.dash);
    context.beginPath();
    curve.points.forEach(({ x, y }, i) => (i ? context.lineTo(x, y) : context.moveTo(x, y)));
    context.stroke();
  }
  context.setLineDash([]);

  const r = style.markerRadius;
  for (const marker of scene.markers) {
    const form = style.forms[marker.form];
    context.fillStyle = form.colour;
    if (form.marker === 'circle') {
      context.beginPath();
      context.arc(marker.x, marker.y, r, 0, 2 * Math.PI);
      context.fill();
    } else {
      context.fillRect(marker.x - r, marker.y - r, 2 * r, 2 * r);
    }
  }

  context.fillStyle = style.text;
  context.font = `${style.fontPixels}px ${family}`;
  context.textBaseline = 'alphabetic';
  for (const text of scene.texts) {
    context.textAlign = ANCHORS[text.anchor] ?? 'left';
    if (text.upright) {
      context.save();
      context.translate(text.x, text.y);
      context.rotate(-Math.PI / 2);
      context.fillText(text.text, 0, 0);
      context.restore();
    } else {
      context.fillText(text.text, text.x, text.y);
    }
  }
}

/** The plot on `canvas` (its CSS size is the style sheet's).
 *  @param {HTMLCanvasElement} canvas */
export function searchPlot(canvas) {
  /** @type {((width: number, height: number) => ChartScene) | null} */
  let sceneOf = null;

  const draw = () => {
    if (!sceneOf) return;
    canvas.hidden = false;
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const scene = sceneOf(box.width, box.height);
    if (!scene.description) {
      hide();
      return;
    }
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
    canvas.setAttribute('aria-label', scene.description);
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    drawScene(context, scene, ratio, getComputedStyle(canvas).fontFamily || 'sans-serif');
    canvas.dataset.ratio = String(ratio);
  };

  function hide() {
    sceneOf = null;
    canvas.hidden = true;
    canvas.removeAttribute('aria-label');
  }

  // The plot's size follows the room (beside the window or below it), and its pixels the ratio.
  let pending = 0;
  window.addEventListener('resize', () => {
    if (!sceneOf || pending) return;
    pending = requestAnimationFrame(() => {
      pending = 0;
      draw();
    });
  });

  return {
    /** Draws the scene `scene` gives for a size (the latest search's printed rows).
     *  @param {(width: number, height: number) => ChartScene} scene */
    show(scene) {
      sceneOf = scene;
      draw();
    },
    clear: hide,
    /** Draws the same rows again (their texts in another language). */
    redraw: draw,
  };
}
