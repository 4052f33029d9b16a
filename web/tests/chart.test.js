// The search's plot on the page: shown after サーチ beside the window (wide screens) or below
// the printed rows, hidden by 計算; its curve passes through the points of the printed rows at
// device pixel ratios 1 and 2, its description is the canvas's text for screen readers, and a
// phone's screen does not scroll sideways. The expected points are the rows the same search
// gives in node through the built core, placed by the chart scene the core builds for the
// canvas's size.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { decodePng } from './png.js';
import { dismissWarnings, launchBrowser, openPage, printedRows, screenWidths, startServer, site, typeInto } from './support.js';

const { instantiateCore } = await import(pathToFileURL(join(site, 'core.js')).href);
const WINDOW_WIDTH = screenWidths().window;

const CASES = [
  { name: 'rational then logarithmic form', coilDiameter: '20', wireDiameter: '1', turns: '5', steps: '8' },
  // Far more steps than the window holds: the plot ends with the last printed row.
  { name: 'more steps than printed rows', coilDiameter: '3', wireDiameter: '0.2', turns: '1', steps: '100000' },
];

let browser, server, url, core;
before(async () => {
  browser = await launchBrowser();
  ({ server, url } = await startServer());
  core = await instantiateCore(readFileSync(join(site, 'aircoil.wasm')));
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function search(page, coil) {
  await typeInto(page, 'Text1', coil.coilDiameter);
  await typeInto(page, 'Text2', coil.wireDiameter);
  await typeInto(page, 'Text4', coil.turns);
  await typeInto(page, 'Text8', coil.steps);
  await page.click('#Command4');
  await dismissWarnings(page);
}

const chartState = (page) => page.evaluate(() => {
  const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('Chart'));
  const r = canvas.getBoundingClientRect();
  return {
    hidden: canvas.hidden, role: canvas.getAttribute('role'), label: canvas.getAttribute('aria-label'),
    x: r.x, y: r.y + scrollY, width: r.width, height: r.height,
    pixelWidth: canvas.width, pixelHeight: canvas.height,
  };
});

// The rows the same search gives (as many as the page printed): turn value and the value of
// the form that applies, which is the column that changed from the row before.
function expectedRows(coil, count) {
  const run = core.search(coil, coil.steps);
  for (let pulled = 0; pulled < count;) {
    const line = run.next();
    if (!line) break;
    if (line.pieces.length) ++pulled;
  }
  const rows = [];
  let previous = ['', '', ''];
  for (const line of core.printedRows().tsv.split('\n').slice(1, -1)) {
    const fields = line.split('\t');
    const rational = fields[1] !== previous[1] && fields[1] !== '';
    rows.push({ turns: Number(fields[0]), value: Number(rational ? fields[1] : fields[2]),
      form: rational ? 'rational' : 'logarithmic' });
    previous = fields;
  }
  return rows;
}

// Where a value pair lies on the canvas by the scene's plot area and axes.
function place(scene, turns, value) {
  const fraction = (axis, v) => (axis.scale === 'logarithmic'
    ? (Math.log10(v) - Math.log10(axis.low)) / (Math.log10(axis.high) - Math.log10(axis.low))
    : (v - axis.low) / (axis.high - axis.low));
  const { plot, axes } = scene;
  return { x: plot.left + fraction(axes.turn, turns) * plot.width,
    y: plot.top + plot.height - fraction(axes.inductance, value) * plot.height };
}

const hex = (colour) => parseInt(colour.slice(1), 16);
const distance = (a, b) => Math.hypot((a >> 16) - (b >> 16), ((a >> 8) & 0xff) - ((b >> 8) & 0xff), (a & 0xff) - (b & 0xff));

for (const ratio of [1, 2]) {
  describe(`the plot at device pixel ratio ${ratio}`, () => {
    for (const coil of CASES) {
      test(`${coil.name}: the curve passes through the printed rows' points`, async () => {
        const page = await openPage(browser, url, { width: 1500, height: 700, ratio });
        assert.equal((await chartState(page)).hidden, true, 'no plot before a search');
        await search(page, coil);
        const state = await chartState(page);
        assert.equal(state.hidden, false);
        assert.equal(state.pixelWidth, Math.round(state.width * ratio), 'canvas width at the pixel ratio');
        assert.equal(state.pixelHeight, Math.round(state.height * ratio), 'canvas height at the pixel ratio');
        assert.ok(state.x >= WINDOW_WIDTH, `beside the window (x ${state.x})`);

        const count = (await printedRows(page)).length;
        assert.ok(count > 1, 'rows printed');
        const rows = expectedRows(coil, count);
        assert.equal(rows.length, count);
        const scene = core.searchChart(state.width, state.height);
        assert.equal(state.role, 'img');
        assert.equal(state.label, scene.description, 'the description as the text alternative');
        assert.match(state.label, /巻数 T/);

        const image = decodePng(await page.locator('#Chart').screenshot());
        const background = hex(scene.style.background);
        // The form's colour near (x, y): within a device pixel each way.
        const inkNear = ({ x, y }, colour) => {
          let best = Infinity;
          for (let dy = -1; dy <= 1; ++dy) {
            for (let dx = -1; dx <= 1; ++dx) {
              best = Math.min(best, distance(image.at(Math.floor(x * ratio) + dx, Math.floor(y * ratio) + dy), colour));
            }
          }
          return best;
        };
        const points = rows.map((row) => ({ ...place(scene, row.turns, row.value), row }));
        for (const { x, y, row } of points) {
          const colour = hex(scene.style.forms[row.form].colour);
          assert.ok(inkNear({ x, y }, colour) < 80, `T ${row.turns}, ${row.value} μＨ at (${x.toFixed(1)}, ${y.toFixed(1)}): not the ${row.form} curve`);
          assert.notEqual(image.at(Math.floor(x * ratio), Math.floor(y * ratio)), background);
        }
        // Between two rational-form points the line is solid: its middle is drawn too.
        for (let i = 1; i < points.length; ++i) {
          if (points[i].row.form !== 'rational') continue;
          const middle = { x: (points[i - 1].x + points[i].x) / 2, y: (points[i - 1].y + points[i].y) / 2 };
          assert.ok(inkNear(middle, hex(scene.style.forms.rational.colour)) < 80, `segment into T ${points[i].row.turns}`);
        }
        // The last printed row is the turn axis's last point: no row beyond it is plotted.
        assert.ok(rows.at(-1).turns <= scene.axes.turn.high);

        await page.click('#Command1');
        await dismissWarnings(page);
        const cleared = await chartState(page);
        assert.equal(cleared.hidden, true, '計算 clears the plot');
        assert.equal(cleared.label, null);
        assert.deepEqual(page.problems, []);
        await page.context().close();
      });
    }
  });
}

describe('placement', () => {
  test('below the window where the screen does not hold both', async () => {
    const page = await openPage(browser, url, { width: 1200, height: 700 });
    await search(page, CASES[0]);
    const state = await chartState(page);
    const form = await page.evaluate(() => document.getElementById('Form1').getBoundingClientRect().bottom);
    assert.equal(state.hidden, false);
    assert.ok(state.y >= form, `below the window (${state.y} < ${form})`);
    assert.ok(state.x + state.width <= 1200);
    await page.context().close();
  });

  test('on a 360 pixel screen: below the printed rows, no sideways scrolling', async () => {
    const page = await openPage(browser, url, { width: 360, height: 740, ratio: 3 });
    await search(page, CASES[0]);
    const state = await chartState(page);
    assert.equal(state.hidden, false);
    const { scrollWidth, rowsBottom } = await page.evaluate(() => ({
      scrollWidth: document.documentElement.scrollWidth,
      rowsBottom: document.getElementById('PrintArea').getBoundingClientRect().bottom + scrollY,
    }));
    assert.ok(scrollWidth <= 360, `page ${scrollWidth} pixels wide`);
    assert.ok(state.x >= 0 && state.x + state.width <= 360, `plot from ${state.x}, ${state.width} wide`);
    assert.ok(state.y >= rowsBottom, 'below the printed rows');
    assert.equal(state.pixelWidth, Math.round(state.width * 3));
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
});

// The plot draws the style its scene carries and decides none of it: each row changes the
// scene's style, and the drawing must follow. Probed as in the グラフ window's test, on the
// legend's samples: a line's dash (a point in its first dash and one in the gap after it) and
// a marker's shape (a point inside a square's corner and outside the circle of that radius).
const STYLE_CASES = [
  { name: 'as made', change: () => {} },
  {
    name: 'the forms swapped',
    change: ({ style }) => { [style.forms.rational, style.forms.logarithmic] = [style.forms.logarithmic, style.forms.rational]; },
  },
  {
    name: 'every value changed',
    change: ({ style }) => Object.assign(style, {
      fontPixels: 20, lineWidth: 3, markerRadius: 5, background: '#ffffc0', text: '#400000',
      forms: { rational: { colour: '#008000', dash: [2, 6], marker: 'square' }, logarithmic: { colour: '#800080', dash: [], marker: 'circle' } },
    }),
  },
];

describe('the plot follows the scene\'s styles', () => {
  for (const { name, change } of STYLE_CASES) {
    test(name, async () => {
      const run = core.search({ coilDiameter: '20', wireDiameter: '1', turns: '5' }, '8');
      while (run.next());
      const scene = core.searchChart(720, 450);
      change(scene);
      const { style } = scene;
      // Markers alone, large enough that a square's corner lies clear of the circle.
      const markers = { ...structuredClone(scene), curves: [] };
      markers.style.markerRadius = 10;

      const probes = [];
      for (const curve of scene.curves.filter((c) => c.legend)) {
        const { dash } = style.forms[curve.form];
        const [drawn, gap] = dash.length ? dash : [4, 4];
        const [{ x, y }] = curve.points;
        probes.push({ image: 0, form: curve.form, x: x + drawn / 2, y, expect: 'form', what: 'in a dash' });
        probes.push({ image: 0, form: curve.form, x: x + drawn + gap / 2, y, expect: dash.length ? 'background' : 'form',
          what: dash.length ? 'in the gap of a dashed line' : 'along a solid line' });
      }
      for (const marker of markers.markers.filter((m) => m.legend)) {
        const square = style.forms[marker.form].marker === 'square';
        probes.push({ image: 1, form: marker.form, x: marker.x, y: marker.y, expect: 'form', what: 'a marker\'s centre' });
        probes.push({ image: 1, form: marker.form, x: marker.x + 8, y: marker.y + 8, expect: square ? 'form' : 'background',
          what: square ? 'a square\'s corner' : 'outside a circle' });
      }
      assert.equal(probes.length, 8, 'two legend samples, each with its marker');

      const page = await openPage(browser, url, { width: 800, height: 600 });
      const pixels = await page.evaluate(async ({ scenes, points }) => {
        const { drawScene } = await import(new URL('chart.js', location.href).href);
        const images = scenes.map((drawn) => {
          const canvas = document.createElement('canvas');
          canvas.width = drawn.width;
          canvas.height = drawn.height;
          const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
          drawScene(context, drawn, 1, 'sans-serif');
          return context;
        });
        return points.map(({ image, x, y }) => [...images[image].getImageData(Math.floor(x), Math.floor(y), 1, 1).data.slice(0, 3)]);
      }, { scenes: [scene, markers], points: probes });
      await page.context().close();

      const rgb = (colour) => [hex(colour) >> 16, (hex(colour) >> 8) & 0xff, hex(colour) & 0xff];
      const apart = (a, b) => a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0);
      const background = rgb(style.background);
      probes.forEach((probe, i) => {
        const pixel = pixels[i];
        const label = `${probe.form}: ${probe.what} at (${probe.x}, ${probe.y}) is ${pixel}`;
        if (probe.expect === 'background') {
          assert.ok(apart(pixel, background) <= 3, label);
        } else {
          const other = probe.form === 'rational' ? 'logarithmic' : 'rational';
          const near = apart(pixel, rgb(style.forms[probe.form].colour));
          assert.ok(near < apart(pixel, rgb(style.forms[other].colour)) && near < apart(pixel, background), label);
        }
      });
    });
  }
});
