// The Calculate and search case tables (tests/data), typed into the page in Chromium: the
// page must show what the desktop shows, through the WebAssembly core.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  calculateCases, dismissWarnings, launchBrowser, openPage, printedRows, searchCases, startServer,
  typeable, values,
} from './support.js';

let browser, server, page;

before(async () => {
  browser = await launchBrowser();
  const served = await startServer();
  server = served.server;
  page = await openPage(browser, served.url);
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Fills the boxes; null when a text cannot be typed into a one-line box (then the reason).
async function fillBoxes(texts) {
  const typed = {};
  for (const [id, field] of Object.entries(texts)) {
    const { text, reason } = typeable(field);
    if (text === undefined) return reason;
    typed[id] = text;
  }
  for (const [id, text] of Object.entries(typed)) await page.fill(`#${id}`, text);
  return null;
}

async function printSomething() {
  await page.fill('#Text1', '20');
  await page.fill('#Text2', '1');
  await page.fill('#Text4', '5');
  await page.fill('#Text8', '3');
  await page.click('#Command4');
  assert.equal((await printedRows(page)).length, 3);
}

describe('計算 with the calculate table', () => {
  // Rows with NUL, invalid UTF-8 or line breaks cannot be typed into a box: skipped, reason given.
  for (const c of calculateCases()) {
    test(c.name, async (t) => {
      await printSomething();
      await page.fill('#Text5', 'before');
      await page.fill('#Text3', 'before');
      page.problems.length = 0;
      const skip = await fillBoxes({ Text1: c.coilDiameter, Text2: c.wireDiameter, Text4: c.turns });
      if (skip) return t.skip(skip);
      await page.click('#Command1');
      assert.deepEqual(await printedRows(page), [], 'the print area is cleared on every click');
      if (c.expected) {
        assert.equal(await dismissWarnings(page), 0);
        assert.deepEqual(await values(page, 'Text5', 'Text3'), [c.expected.inductance, c.expected.length]);
      } else {
        assert.equal(await dismissWarnings(page), 3, 'the warning three times');
        assert.deepEqual(await values(page, 'Text5', 'Text3'), ['before', 'before'], 'no box is written');
      }
      assert.deepEqual(page.problems, [], 'no console error or uncaught exception');
    });
  }
});

describe('サーチ with the search table', () => {
  for (const c of searchCases()) {
    test(c.name, async (t) => {
      page.problems.length = 0;
      const skip = await fillBoxes({ Text1: c.coilDiameter, Text2: c.wireDiameter, Text4: c.turns, Text8: c.steps });
      if (skip) return t.skip(skip);
      await page.click('#Command4');
      const rows = await printedRows(page);
      // Only the rows that can be seen are printed: all of a short table, or as many as fit.
      if (c.rows <= 10) assert.equal(rows.length, c.rows);
      else assert.ok(rows.length >= 10 && rows.length < c.rows, `${rows.length} rows shown`);
      c.leadingRows.forEach((pieces, i) => {
        if (pieces.length === 3) assert.equal(rows[i], pieces.join(''), `row ${i + 1}`);
        else assert.ok(rows[i].startsWith(pieces.join('')), `row ${i + 1}: ${rows[i]}`);
      });
      assert.equal(await dismissWarnings(page), c.stopped ? 3 : 0, 'warnings');
      assert.deepEqual(await printedRows(page), rows, 'the rows stay after the warnings');
      assert.deepEqual(page.problems, []);
    });
  }
});
