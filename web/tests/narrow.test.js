// The window on screens narrower than itself: its parts stacked, each scaled as a whole by a
// factor that keeps every caption at least 0.9 × its desktop size, nothing wider than the
// screen, targets large enough or spaced for touch, and the same controls, order and answers;
// back on a wide screen it is the desktop window again. The stacked window is checked in English
// too (lang=en in the address), whose captions keep the same places.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  dismissWarnings, launchBrowser, openPage, printedRows, screenWidths, startServer, values, watchProblems, windowPainted,
} from './support.js';

const WIDTHS = screenWidths();
const SHORT = Math.floor(WIDTHS.narrowMax);  // the widest whole-pixel screen that stacks the parts

const SCREENS = [
  { name: '280 portrait (a folded phone\'s outer screen)', width: 280, height: 653, ratio: 3 },
  { name: '320 portrait', width: 320, height: 568, ratio: 2 },
  { name: '360 portrait', width: 360, height: 740, ratio: 3 },
  { name: '390 portrait', width: 390, height: 844, ratio: 3 },
  { name: '412 portrait', width: 412, height: 915, ratio: 2.625 },
  { name: '740 × 360 landscape', width: 740, height: 360, ratio: 2 },
  { name: `${SHORT} wide, one pixel short of the window`, width: SHORT, height: 600, ratio: 1 },
];
const BANDS = ['BandTitle', 'BandDrawing', 'BandInstruction', 'BandCalculate', 'BandNote', 'BandSteps', 'BandEnd'];
const ROWS = ['RowTitle', 'RowDrawing', 'RowInstruction', 'RowNote', 'RowSteps', 'RowEnd'];
const FOCUS_ORDER = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Command1', 'Command2', 'Text8', 'Command4'];

// Every label, box, button and canvas of the window: id, band and rectangle on screen.
const geometry = (page) => page.evaluate(() => [...document.querySelectorAll('#Form1 .band-inner > *')].map((e) => {
  const r = e.getBoundingClientRect();
  return { id: e.id, band: e.closest('.band').id, target: e.matches('input, button'),
    x: r.x, y: r.y + scrollY, width: r.width, height: r.height };
}));
const rectsOf = (page, ids) => page.evaluate((list) => list.map((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return { id, x: r.x, y: r.y + scrollY, width: r.width, height: r.height };
}), ids);

// WCAG 2.2, 2.5.8: a target under 24 × 24 passes if a 24-pixel circle on its centre meets no
// other target and no other small target's circle.
function spacingProblems(targets) {
  /** @type {(t: { x: number, y: number, width: number, height: number }) => [number, number]} */
  const centre = (t) => [t.x + t.width / 2, t.y + t.height / 2];
  const small = (t) => t.width < 24 || t.height < 24;
  const circleMeetsRect = ([cx, cy], r) => {
    const dx = Math.max(r.x - cx, 0, cx - (r.x + r.width));
    const dy = Math.max(r.y - cy, 0, cy - (r.y + r.height));
    return Math.hypot(dx, dy) < 12;
  };
  const problems = [];
  for (const t of targets.filter(small)) {
    for (const other of targets) {
      if (other === t) continue;
      if (circleMeetsRect(centre(t), other)) problems.push(`${t.id} is small and its circle meets ${other.id}`);
      else if (small(other) && Math.hypot(centre(t)[0] - centre(other)[0], centre(t)[1] - centre(other)[1]) < 24) {
        problems.push(`${t.id} and ${other.id}: circles meet`);
      }
    }
  }
  return problems;
}

let browser, server, url, desktop;
before(async () => {
  browser = await launchBrowser();
  ({ server, url } = await startServer());
  const page = await openPage(browser, url, { width: 1280, height: 800 });
  desktop = new Map((await geometry(page)).map((g) => [g.id, g]));
  await page.context().close();
});
after(async () => {
  await browser?.close();
  server?.close();
});

for (const [language, address] of [['', ''], [', English', '#lang=en']]) for (const screen of SCREENS) {
  describe(`${screen.name}${language}`, () => {
    let page, shapes;
    before(async () => {
      page = await openPage(browser, `${url}${address}`, screen);
      shapes = await geometry(page);
    });
    after(() => page.context().close());

    test('nothing runs past the screen\'s edges and nothing scrolls sideways', async () => {
      const widths = await page.evaluate(() => ({
        document: document.documentElement.scrollWidth, body: document.body.scrollWidth, view: innerWidth }));
      assert.ok(widths.document <= widths.view && widths.body <= widths.view, JSON.stringify(widths));
      for (const s of shapes) assert.ok(s.x >= 0 && s.x + s.width <= screen.width + 0.01, `${s.id}: ${s.x} + ${s.width}`);
      await page.mouse.wheel(200, 0);
      assert.equal(await page.evaluate(() => scrollX), 0);
    });

    test('every part keeps its inner layout, scaled by one factor of at least 0.9', () => {
      for (const band of BANDS.slice(1)) {
        const members = shapes.filter((s) => s.band === band);
        assert.ok(members.length > 0, band);
        const scale = members[0].width / desktop.get(members[0].id).width;
        assert.ok(scale >= 0.9 - 2e-3 && scale <= 1 + 2e-3, `${band} scale ${scale}`);
        const [first, firstDesk] = [members[0], desktop.get(members[0].id)];
        for (const s of members) {
          const d = desktop.get(s.id);
          for (const [what, got, want] of [['width', s.width, d.width * scale], ['height', s.height, d.height * scale],
            ['left', s.x - first.x, (d.x - firstDesk.x) * scale], ['top', s.y - first.y, (d.y - firstDesk.y) * scale]]) {
            assert.ok(Math.abs(got - want) < 0.6, `${band} ${s.id} ${what}: ${got} for ${want}`);
          }
        }
      }
    });

    test('every caption is at least 0.9 × its desktop size, the title included, none cut off', async () => {
      const fonts = await page.evaluate(() => [...document.querySelectorAll('#Form1 .label, #Form1 input, #Form1 button')]
        .map((e) => {
          // The part's scale, without the control's own: a caption the table condenses
          // (scaleX) is narrower, not smaller.
          const transform = getComputedStyle(e).transform;
          const own = transform === 'none' ? 1 : new DOMMatrix(transform).a;
          const shown = e.getBoundingClientRect().width / /** @type {HTMLElement} */ (e).offsetWidth / own;
          return { id: e.id, size: parseFloat(getComputedStyle(e).fontSize) * shown };
        }));
      const desktopFonts = { Label16: 21, Label2: 24, Label9: 15, Text1: 19, Text5: 16 };
      for (const { id, size } of fonts) {
        if (id in desktopFonts) assert.ok(size >= 0.9 * desktopFonts[id] - 0.01, `${id} ${size} px`);
        // The default 9 pt; an English caption the table makes smaller, 11 px at the least.
        assert.ok(size >= 0.9 * (address ? 11 : 12) - 0.01, `${id} ${size} px`);
      }
      const title = await page.evaluate(() => {
        const label = document.getElementById('Label16');
        return { scroll: label.scrollWidth, client: label.clientWidth };
      });
      assert.ok(title.scroll <= title.client, `the title wraps instead of being cut: ${JSON.stringify(title)}`);
    });

    test('boxes and buttons are 24 × 24 or spaced as WCAG 2.5.8 allows', () => {
      assert.deepEqual(spacingProblems(shapes.filter((s) => s.target)), []);
    });

    test('the rows of parts are stacked in order, no two parts overlap, the printed rows below', async () => {
      const rows = await rectsOf(page, [...ROWS, 'PrintArea']);
      for (let i = 1; i < rows.length; ++i) {
        assert.ok(rows[i].y >= rows[i - 1].y + rows[i - 1].height - 0.01, `${rows[i].id} below ${rows[i - 1].id}`);
      }
      const bands = await rectsOf(page, BANDS);
      for (const a of bands) {
        for (const b of bands) {
          if (a === b) continue;
          const apart = a.x + a.width <= b.x + 0.01 || b.x + b.width <= a.x + 0.01 ||
            a.y + a.height <= b.y + 0.01 || b.y + b.height <= a.y + 0.01;
          assert.ok(apart, `${a.id} and ${b.id} overlap`);
        }
      }
      // 計算 stays beside the instruction line, as in the window, wherever both fit at 0.9.
      const [instruction, calculate] = bands.filter((b) => ['BandInstruction', 'BandCalculate'].includes(b.id));
      const together = Math.abs(instruction.y - calculate.y) < 0.01;
      assert.equal(together, screen.width - 8 >= 0.9 * 321, `together: ${together}`);
    });
  });
}

describe('using the stacked window at 360 × 740', () => {
  let page;
  before(async () => {
    const context = await browser.newContext({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 3,
      hasTouch: true, isMobile: true });
    page = await context.newPage();
    watchProblems(page);
    await page.goto(url);
    await windowPainted(page);
  });
  after(() => page.context().close());

  test('same ids, Tab order, answers and warning as on the desktop', async () => {
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Text1');
    for (const id of [...FOCUS_ORDER.slice(1), 'Text1']) {
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), id);
    }
    for (const [id, text] of [['Text1', '２０'], ['Text2', '1mm'], ['Text4', '2e1']]) {
      await page.tap(`#${id}`);
      await page.keyboard.insertText(text);
    }
    assert.equal(await page.evaluate(() => document.getElementById('Text1').inputMode), '', 'the ordinary keyboard');
    await page.tap('#Command1');
    assert.deepEqual(await values(page, 'Text5', 'Text3'), ['13.2075', '20.']);
    await page.fill('#Text4', '0');
    await page.tap('#Command1');
    assert.equal(await dismissWarnings(page), 3);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
    assert.deepEqual(page.problems, []);
  });

  test('printed rows follow the parts and scroll with the page', async () => {
    await page.fill('#Text4', '5');
    await page.fill('#Text8', '1e300');
    await page.tap('#Command4');
    const rows = await printedRows(page);
    assert.ok(rows.length >= 10, `${rows.length} rows`);
    assert.equal(rows[0], '6. T     .16    μＨ     .   μＨ');
    const last = await page.evaluate(() => {
      const row = [...document.querySelectorAll('#PrintArea .row')].at(-1);
      row.scrollIntoView();
      return { bottom: row.getBoundingClientRect().bottom, scrolled: scrollY };
    });
    assert.ok(last.scrolled > 0 && last.bottom <= 740, JSON.stringify(last));
  });

  test('widening the screen to the window\'s width gives the desktop window back, rows kept', async () => {
    const rows = await printedRows(page);
    await page.setViewportSize({ width: WIDTHS.window, height: 600 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    for (const s of await geometry(page)) {
      const d = desktop.get(s.id);
      assert.deepEqual([s.x, s.y, s.width, s.height], [d.x, d.y, d.width, d.height], s.id);
    }
    assert.deepEqual(await printedRows(page), rows);
    await page.setViewportSize({ width: 360, height: 740 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    assert.ok((await rectsOf(page, ['BandDrawing']))[0].width < 300, 'stacked again');
  });
});
