// The page's window as a person sees and uses it: pixel probes of screenshots at device pixel
// ratios 1 and 2, keys, the warning box, the search's visible rows, input methods and the end
// of the program (narrow screens: narrow.test.js). Coordinates in the probes are the
// drawing's, in twips.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { decodePng } from './png.js';
import { dismissWarnings, launchBrowser, openPage, printedRows, startServer, values } from './support.js';

const WHITE = 0xffffff, BLACK = 0x000000, GREY = 0xf0f0f0, LIGHT_BLUE = 0xd8e4f8;
const px = (twips) => Math.floor(twips / 15);

// The 22 lines of the drawing, first point to second point.
const LINES = [
  ['Line1', 6600, 2640, 5400, 2640], ['Line2', 6720, 3600, 5400, 3600],
  ['Line3', 7200, 3840, 7440, 3840], ['Line4', 7560, 3840, 7800, 3840],
  ['Line5', 6480, 1920, 6480, 2400], ['Line6', 7560, 1920, 7560, 2520],
  ['Line7', 5880, 2280, 5880, 2640], ['Line8', 5880, 3960, 5880, 3600],
  ['Line9', 5880, 3600, 5760, 3840], ['Line10', 5880, 3600, 6000, 3840],
  ['Line11', 5880, 2640, 6000, 2520], ['Line12', 5880, 2640, 5760, 2520],
  ['Line13', 6480, 2040, 6840, 2040], ['Line14', 7200, 2040, 7560, 2040],
  ['Line15', 6480, 2040, 6600, 1920], ['Line16', 6480, 2040, 6600, 2160],
  ['Line17', 7440, 1920, 7560, 2040], ['Line18', 7560, 2040, 7440, 2160],
  ['Line19', 7560, 3840, 7680, 3720], ['Line20', 7440, 3840, 7320, 3960],
  ['Line21', 7320, 3720, 7440, 3840], ['Line22', 7560, 3840, 7680, 3960],
];

let browser, server, url;
before(async () => {
  browser = await launchBrowser();
  ({ server, url } = await startServer());
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A screenshot probed in logical pixels: each logical pixel is ratio × ratio device pixels.
async function shoot(page, ratio) {
  const image = decodePng(await page.screenshot());
  const block = (x, y) => {
    const colours = [];
    for (let dy = 0; dy < ratio; ++dy) for (let dx = 0; dx < ratio; ++dx) colours.push(image.at(x * ratio + dx, y * ratio + dy));
    return colours;
  };
  const share = ({ x, y, width, height }, test) => {
    let hits = 0, all = 0;
    for (let j = Math.round(y * ratio); j < Math.round((y + height) * ratio); ++j) {
      for (let i = Math.round(x * ratio); i < Math.round((x + width) * ratio); ++i) {
        hits += test(image.at(i, j)) ? 1 : 0;
        ++all;
      }
    }
    return hits / all;
  };
  return {
    image,
    anyBlack: (x, y) => block(x, y).includes(BLACK),
    colour: (x, y) => image.at(Math.floor(x * ratio), Math.floor(y * ratio)),
    share,
    shareOf: (rect, colour) => share(rect, (c) => c === colour),
    ink: (rect) => share(rect, (c) => ((c >> 16) + ((c >> 8) & 0xff) + (c & 0xff)) / 3 < 96),
  };
}

const rectOf = (page, id) => page.evaluate((name) => {
  const r = document.getElementById(name).getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height };
}, id);
const inset = (r, by) => ({ x: r.x + by, y: r.y + by, width: r.width - 2 * by, height: r.height - 2 * by });
// The element at logical pixel (x, y) is a control or label, not the drawing beneath.
const coveredAt = (page, x, y) => page.evaluate(([cx, cy]) => {
  const element = document.elementFromPoint(cx + 0.5, cy + 0.5);
  return !!element && element.matches('input, button, .label');
}, [x, y]);

for (const ratio of [1, 2]) {
  describe(`drawing at device pixel ratio ${ratio}`, () => {
    let page, shot;
    before(async () => {
      page = await openPage(browser, url, { ratio });
      await page.evaluate(() => document.activeElement.blur());  // no focus frame in the probes
      shot = await shoot(page, ratio);
    });
    after(() => page.context().close());

    test('the window is 972 × 485 at the top left', async () => {
      assert.deepEqual(await rectOf(page, 'Form1'), { x: 0, y: 0, width: 972, height: 485 });
      for (const [id, left, top, width, height] of [['Text1', 5280, 3120, 735, 375], ['Text5', 7680, 2880, 1335, 495],
        ['Command2', 10440, 4680, 1335, 495], ['Label9', 5040, 4680, 3855, 255], ['Image1', 6360, 2400, 1230, 1590]]) {
        assert.deepEqual(await rectOf(page, id), { x: px(left), y: px(top), width: px(width), height: px(height) }, id);
      }
    });

    test('lines run from first to second point, one device pixel wide', async () => {
      for (const [name, x1, y1, x2, y2] of LINES) {
        const from = [px(x1), px(y1)], to = [px(x2), px(y2)];
        const dx = to[0] - from[0], dy = to[1] - from[1];
        const steps = Math.max(Math.abs(dx), Math.abs(dy));
        if (dx === 0 || dy === 0 || Math.abs(dx) === Math.abs(dy)) {
          for (let k = 0; k <= steps; ++k) {
            const x = from[0] + (dx * k) / steps, y = from[1] + (dy * k) / steps;
            if (await coveredAt(page, x, y)) continue;
            assert.ok(shot.anyBlack(x, y), `${name} at ${x},${y}`);
          }
        } else {
          assert.ok(shot.anyBlack(...from) && shot.anyBlack(...to), `${name} ends`);
          for (let y = Math.min(from[1], to[1]); y <= Math.max(from[1], to[1]); ++y) {
            let black = 0;
            for (let x = Math.min(from[0], to[0]); x <= Math.max(from[0], to[0]); ++x) black += shot.anyBlack(x, y);
            assert.ok(black >= 1, `${name} row ${y}`);
          }
        }
      }
      // Across a horizontal and a vertical line: exactly one black device pixel, none grey.
      const across = (x, y, vertical) => {
        const seen = [];
        for (let d = -2 * ratio; d <= 2 * ratio; ++d) {
          seen.push(vertical ? shot.image.at(x * ratio + d, y * ratio) : shot.image.at(x * ratio, y * ratio + d));
        }
        return seen;
      };
      for (const [x, y, vertical] of [[px(5600), px(2640), false], [px(5880), px(3800), true], [px(6480), px(1980), true]]) {
        const seen = across(x, y, vertical);
        assert.equal(seen.filter((c) => c === BLACK).length, 1, `${x},${y}: ${seen.map((c) => c.toString(16))}`);
        assert.ok(seen.every((c) => c === BLACK || c === WHITE), 'crisp: black and white only');
      }
    });

    test('lines stop at their ends', () => {
      assert.equal(shot.colour(px(5400) - 1, px(2640)), WHITE);  // Line1's left end
      assert.equal(shot.colour(px(5880), px(2280) - 1), WHITE);  // Line7's top
      assert.equal(shot.colour(px(5880), px(3960) + 1), WHITE);  // Line8's bottom
      assert.equal(shot.colour(px(6480), px(1920) - 1), WHITE);  // Line5's top
      assert.equal(shot.colour(px(6840) + 1, px(2040)), WHITE);  // the gap for the letter a
    });

    test('labels are opaque boxes above the lines', () => {
      assert.equal(shot.colour(px(7200), px(2040)), WHITE);  // Label2 hides Line14's first pixel
      assert.ok(shot.anyBlack(px(7200) + 1, px(2040)));
    });

    test('instruction lines are grey strips, other labels white, every caption inked', async () => {
      for (const [id, colour] of [['Label9', GREY], ['Label10', GREY], ['Label16', WHITE], ['Label12', WHITE],
        ['Label3', WHITE], ['Label6', WHITE]]) {
        const r = await rectOf(page, id);
        assert.ok(shot.shareOf(r, colour) > 0.5, `${id} fill`);
        assert.ok(shot.ink(r) > 0.03, `${id} caption`);
      }
      assert.equal(shot.colour(px(5040 + 3855), px(4680 + 120)), WHITE);  // right of Label9
      assert.equal(shot.colour(px(5040), px(4680) + 16), GREY);
    });

    test('input boxes are light blue, outputs white', async () => {
      for (const id of ['Text1', 'Text2', 'Text4']) assert.ok(shot.shareOf(inset(await rectOf(page, id), 3), LIGHT_BLUE) > 0.9, id);
      for (const id of ['Text3', 'Text5', 'Text8']) assert.ok(shot.shareOf(inset(await rectOf(page, id), 3), WHITE) > 0.9, id);
    });

    test('the picture is pure black on white and meets the drawing\'s points', () => {
      const left = px(6360), top = px(2400);
      // Text3 covers the picture's top rows and Label4 its leftmost columns.
      const open = { x: left + 2, y: top + 7, width: 80, height: 99 };
      assert.equal(shot.share(open, (c) => c === BLACK || c === WHITE), 1, 'only #000 and #fff');
      const rowHasBlack = (row, from, to) => {
        for (let c = from; c <= to; ++c) if (shot.anyBlack(left + c, top + row)) return true;
        return false;
      };
      for (let row = 7; row <= 9; ++row) assert.ok(!rowHasBlack(row, 2, 79), `row ${row} empty`);
      for (const row of [10, 17, 79, 86]) assert.ok(rowHasBlack(row, 8, 80), `row ${row}`);
      assert.ok(rowHasBlack(16, 2, 15), 'left outline crosses row 16 before column 16');
      assert.ok(rowHasBlack(80, 2, 23), 'left outline crosses row 80 before column 24');
      assert.ok(rowHasBlack(48, 8, 8) && rowHasBlack(48, 80, 80), 'body from column 8 to 80');
      for (let row = 20; row <= 90; ++row) {
        if (row === 80) continue;  // Line2 reaches in to the outline there
        assert.ok(!rowHasBlack(row, 2, 7) && !rowHasBlack(row, 81, 81), `nothing beside the body, row ${row}`);
      }
      for (let row = 88; row <= 98; ++row) assert.ok(rowHasBlack(row, 72, 72) && rowHasBlack(row, 80, 80), `lead ${row}`);
      for (const row of [99, 105]) assert.ok(rowHasBlack(row, 72, 80) && rowHasBlack(row, 2, 30), `oval ends ${row}`);
    });

    test('printed rows lie beneath the controls', async () => {
      // Step values of a hundred digits make rows that run under the labels and boxes.
      await page.fill('#Text1', '20');
      await page.fill('#Text2', '1e101');
      await page.fill('#Text4', '0');
      await page.fill('#Text8', '9');
      await page.click('#Command4');
      assert.equal(await dismissWarnings(page), 0);
      await page.evaluate(() => document.activeElement.blur());
      const after = await shoot(page, ratio);
      const rows = await page.evaluate(() => [...document.querySelectorAll('#PrintArea .row')]
        .map((row) => { const r = row.getBoundingClientRect(); return { y: r.y, height: r.height, right: r.right }; }));
      assert.equal(rows.length, 9);
      const under = await rectOf(page, 'Text1');
      assert.ok(rows.some((r) => r.right > under.x + under.width && r.y < under.y + under.height && r.y + r.height > under.y),
        'a row runs under Text1');
      // Right of its text, Text1 is light blue where the row runs beneath it.
      const strip = { x: under.x + under.width - 18, y: under.y + 3, width: 14, height: under.height - 6 };
      assert.ok(after.shareOf(strip, LIGHT_BLUE) > 0.95, 'Text1 hides the row');
      const label16 = await rectOf(page, 'Label16');
      assert.ok(after.ink({ x: 40, y: rows[0].y, width: 200, height: rows[0].height }) > 0.02, 'the row shows left of the controls');
      assert.ok(after.shareOf(label16, WHITE) > 0.5, 'Label16 stays an opaque white box');
    });
  });
}

describe('behaviour', () => {
  let page;
  before(async () => { page = await openPage(browser, url); });
  after(() => page.context().close());
  const focused = () => page.evaluate(() => document.activeElement.id);
  const enter = async (coil, wire, turns) => {
    await page.fill('#Text1', coil);
    await page.fill('#Text2', wire);
    await page.fill('#Text4', turns);
  };

  test('計算 answers at once right after the page has loaded', async () => {
    const context = await browser.newContext();
    const fresh = await context.newPage();
    await fresh.goto(url);  // the load event, nothing more
    await fresh.fill('#Text1', '20');
    await fresh.fill('#Text2', '1');
    await fresh.fill('#Text4', '20');
    await fresh.click('#Command1');
    assert.deepEqual(await values(fresh, 'Text5', 'Text3'), ['13.2075', '20.']);
    await context.close();
  });

  test('focus starts in Text1 and Tab goes round the nine controls in table order', async () => {
    await page.reload();
    assert.equal(await focused(), 'Text1');
    const order = ['Text2', 'Text3', 'Text4', 'Text5', 'Command1', 'Command2', 'Text8', 'Command4', 'Text1'];
    for (const id of order) {
      await page.keyboard.press('Tab');
      assert.equal(await focused(), id);
    }
    for (const id of [...order].reverse().slice(1).concat('Text1')) {
      await page.keyboard.press('Shift+Tab');
      assert.equal(await focused(), id);
    }
  });

  test('Enter runs nothing, in a box or on a button', async () => {
    await enter('20', '1', '20');
    await page.fill('#Text8', '5');
    for (const id of ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text8', 'Command1', 'Command4']) {
      await page.focus(`#${id}`);
      await page.keyboard.press('Enter');
    }
    assert.deepEqual(await values(page, 'Text3', 'Text5'), ['', '']);
    assert.deepEqual(await printedRows(page), []);
    assert.equal(await dismissWarnings(page), 0);
    await page.focus('#Command1');
    await page.keyboard.press('Space');  // a focused button still answers the space bar
    assert.deepEqual(await values(page, 'Text5', 'Text3'), ['13.2075', '20.']);
  });

  test('the warning is the page\'s own modal box: three in a row, OK, Enter or Escape', async () => {
    for (const how of ['Enter', 'Escape', 'click']) {
      await enter('20', '1', '0');
      await page.click('#Command1');
      const box = await page.evaluate(() => {
        const d = document.getElementById('Warning');
        return { open: d.open, modal: d.matches(':modal'), text: d.textContent, focus: document.activeElement.id };
      });
      assert.deepEqual([box.open, box.modal, box.focus], [true, true, 'WarningOk'], how);
      assert.ok(box.text.includes('ゼロ以上再入力') && box.text.includes('aircoil'));
      // While it is open the window takes no input.
      await page.mouse.click(px(8400) + 5, px(5520) + 5);  // サーチ, under the box's backdrop
      assert.equal(await focused(), 'WarningOk', 'the box keeps the focus');
      assert.deepEqual(await printedRows(page), []);
      assert.equal(await dismissWarnings(page, how), 3, how);
      assert.equal(await focused(), 'Command1', 'focus goes back to the button');
    }
    assert.deepEqual(await printedRows(page), []);
  });

  test('a stopped search keeps the rows before the bad step, then warns', async () => {
    await enter('20', '1e101', '0');
    await page.fill('#Text8', '100');
    await page.click('#Command4');
    assert.equal((await printedRows(page)).length, 9);
    assert.equal(await dismissWarnings(page), 3);
  });

  test('1e300 steps answer at once with the visible rows, which survive resizing', async () => {
    await enter('20', '1', '5');
    await page.fill('#Text8', '1e300');
    const started = Date.now();
    await page.click('#Command4');
    const rows = await printedRows(page);
    assert.ok(rows.length >= 15, `${rows.length} rows`);
    assert.ok(Date.now() - started < 5000, 'no run through 1e300 steps');
    assert.equal(rows[0], '6. T     .16    μＨ     .   μＨ');
    await page.setViewportSize({ width: 500, height: 300 });
    await page.mouse.wheel(0, 200);
    await page.setViewportSize({ width: 1000, height: 560 });
    assert.deepEqual(await printedRows(page), rows);
    await page.click('#Command1');
    assert.deepEqual(await printedRows(page), [], '計算 clears the table');
  });

  test('text composed with an input method is read when 計算 is clicked, and nothing runs before', async () => {
    const session = await page.context().newCDPSession(page);
    await page.fill('#Text3', '');
    await page.fill('#Text5', '');
    for (const [id, text] of [['Text1', '２０'], ['Text2', '１'], ['Text4', '２０']]) {
      await page.fill(`#${id}`, '');
      await page.focus(`#${id}`);
      await session.send('Input.imeSetComposition', { text: text.slice(0, 1), selectionStart: 1, selectionEnd: 1 });
      await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      await page.keyboard.press('Enter');  // while composing, Enter belongs to the input method
      await session.send('Input.insertText', { text });
    }
    assert.deepEqual(await values(page, 'Text1', 'Text2', 'Text4'), ['２０', '１', '２０']);
    assert.deepEqual(await values(page, 'Text5', 'Text3'), ['', ''], 'composing ran nothing');
    assert.equal(await dismissWarnings(page), 0);
    await page.click('#Command1');
    assert.deepEqual(await values(page, 'Text5', 'Text3'), ['13.2075', '20.']);
  });

  test('終わり closes a window the page opened, else shows the end with a way to start again', async () => {
    const [popup] = await Promise.all([page.waitForEvent('popup'), page.evaluate((u) => window.open(u), url)]);
    await popup.waitForFunction(() => performance.getEntriesByName('aircoil-window-painted').length > 0);
    await Promise.all([popup.waitForEvent('close'), popup.click('#Command2')]);
    assert.ok(popup.isClosed());

    await page.goto(`${url}?second`);  // a tab with history: its script may not close it
    await page.fill('#Text1', '20');
    await page.click('#Command2');
    assert.ok(!page.isClosed());
    assert.equal(await page.isVisible('#Ended'), true);
    assert.equal(await page.isVisible('#Form1'), false);
    await page.keyboard.press('Enter');  // focus is on the way back
    assert.equal(await page.isVisible('#Form1'), true);
    assert.deepEqual(await values(page, 'Text1'), ['']);
    assert.equal(await focused(), 'Text1');
  });
});
