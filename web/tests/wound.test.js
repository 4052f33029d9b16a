// The coil as wound on the page: the print area's menu opens a panel that shows, live for the
// coil in Text1, Text2 and Text4, the inductance as wound, the program's figure, the wire's
// length and resistance and the sentence on which to wind by; optional copper diameter and
// pitch; refusals as text, never the warning. The address carries it (w=1) both ways, リンクを
// コピー keeps it while the panel is open; the panel follows the turns panel's placement and
// phone rules, is in both languages and passes axe-core. The figures the page shows are checked
// against the formulas of the wire (helix length, copper resistance) worked out here, and
// against 計算 for the program's figure.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { AxeBuilder } from '@axe-core/playwright';
import { layout, openPage, screenWidths, site, values, windowPainted, withBrowserAndSite } from './support.js';

const { instantiateCore } = await import(pathToFileURL(join(site, 'core.js')).href);
const core = await instantiateCore(readFileSync(join(site, 'aircoil.wasm')));
const words = (language = 'ja') => layout().texts[language];

let browser, url;
withBrowserAndSite((opened) => ({ browser, url } = opened));

const figuresShown = (page) => page.evaluate(() => [...document.querySelectorAll('#WoundFigures p')].map((p) => p.textContent));
const panelOpen = (page) => page.evaluate(() => !document.getElementById('WoundPanel').hidden);
const warningOpen = (page) => page.evaluate(() => /** @type {HTMLDialogElement} */ (document.getElementById('Warning')).open);
const focused = (page) => page.evaluate(() => document.activeElement?.id);
const hash = (page) => new URL(page.url()).hash;

// Annealed copper at 20 °C, Ω·mm²/mm.
const RESISTIVITY = 1.7241e-8 * 1e3;

// The lines the panel must show for a coil: the core's own, once its numbers are checked here —
// the length n·p, the helix n·√((π(b + d))² + p²), its resistance through copper of diameter c,
// the program's figure as 計算 writes it for b, d and n — and each text in its line.
function expectedLines({ coilDiameter, wireDiameter, turns, copperDiameter = '', pitch = '' }, language = 'ja') {
  const answer = core.wound({ coilDiameter, wireDiameter, turns, copperDiameter, pitch }, language);
  assert.ok(answer && answer.figures, `figures for ${coilDiameter}, ${wireDiameter}, ${turns}`);
  const [b, d, n] = [coilDiameter, wireDiameter, turns].map((t) => core.readNumber(t));
  const c = copperDiameter === '' ? d : core.readNumber(copperDiameter);
  const p = pitch === '' ? d : core.readNumber(pitch);
  const close = (value, expected, what) => assert.ok(Math.abs(value - expected) <= 1e-12 * expected, `${what}: ${value} against ${expected}`);
  close(answer.figures.length, n * p, 'length');
  const helix = n * Math.hypot(Math.PI * (b + d), p);
  close(answer.figures.wireLength, helix, 'wire length');
  close(answer.figures.ohms, RESISTIVITY * helix / (Math.PI * c * c / 4), 'resistance');
  const calculated = core.calculate({ coilDiameter, wireDiameter, turns });
  assert.equal(answer.texts.programInductance, calculated.inductance, 'the program\'s figure is 計算\'s');
  const { inductance, program, wireLength, resistance } = words(language).woundWindow;
  const shown = [[inductance, answer.texts.woundInductance], [program, answer.texts.programInductance],
    [wireLength, answer.texts.wireLength], [resistance, answer.texts.resistance]];
  assert.equal(answer.lines.length, shown.length);
  answer.lines.forEach((line, i) => {
    for (const text of [shown[i][0].caption, shown[i][1], shown[i][0].unit]) assert.ok(line.includes(text), `${text} in "${line}"`);
  });
  return answer.lines;
}

async function openMenu(page) {
  await page.mouse.click(40, 200, { button: 'right' });
  await page.waitForSelector('#PrintMenu:not([hidden])');
}

describe('the panel from the menu, live', () => {
  let page;
  before(async () => { page = await openPage(browser, url); });
  after(() => page.context().close());

  test('keys only: the item after ターン数を求める…, the figures for the window\'s coil, w=1 in the address', async () => {
    await page.keyboard.insertText('19');
    await page.keyboard.press('Tab');
    await page.keyboard.insertText('1');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.insertText('20');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'Command1');
    await page.keyboard.press('Shift+F10');
    await page.waitForSelector('#PrintMenu:not([hidden])');
    const items = await page.evaluate(() => [...document.querySelectorAll('#PrintMenu [role=menuitem]')].map((item) => item.id));
    assert.equal(items.indexOf('MenuWound'), items.indexOf('MenuTurns') + 1, 'right after ターン数を求める…');
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focused(page), 'MenuWound');
    assert.equal(await page.textContent('#MenuWound'), words().menu.wound);
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'WoundCopperDiameter', 'the focus goes to the first box');
    const lines = await figuresShown(page);
    assert.deepEqual(lines, expectedLines({ coilDiameter: '19', wireDiameter: '1', turns: '20' }));
    assert.match(lines[0], /5\.2211/, 'the coil as wound: about 5.2211 µH');
    assert.equal(await page.textContent('#WoundWindBy'), words().woundWindow.windBy);
    assert.equal(hash(page), '#w=1');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'WoundPitch');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'Text1', 'Tab from the panel\'s last control goes round to the window');
    assert.equal(await warningOpen(page), false);
    assert.deepEqual(page.problems, []);
  });

  test('every key typed into Text1, Text2 and Text4 changes the figures at once', async () => {
    await page.click('#Text4');
    await page.keyboard.press('End');
    for (const [key, turns] of [['0', '200'], ['Backspace', '20'], ['Backspace', '2']]) {
      await page.keyboard.press(key);
      assert.deepEqual(await figuresShown(page), expectedLines({ coilDiameter: '19', wireDiameter: '1', turns }), `after ${key}`);
    }
    await page.fill('#Text4', '20');
    await page.click('#Text1');
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('２５mm');
    await page.click('#Text2');
    await page.keyboard.press('End');
    await page.keyboard.type('.5');
    assert.deepEqual(await figuresShown(page), expectedLines({ coilDiameter: '２５mm', wireDiameter: '1.5', turns: '20' }));
    await page.fill('#Text1', '19');
    await page.fill('#Text2', '1');
  });

  // Enamel: the same helix through thinner copper, so the resistance grows as (d/c)²; a spaced
  // winding: a longer coil and a longer helix, the inductance smaller.
  test('copper diameter and pitch: the figures follow, empty boxes are the wire diameter', async () => {
    const bare = core.wound({ coilDiameter: '19', wireDiameter: '1', turns: '20' });
    await page.fill('#WoundCopperDiameter', '0.8');
    assert.deepEqual(await figuresShown(page), expectedLines({ coilDiameter: '19', wireDiameter: '1', turns: '20', copperDiameter: '0.8' }));
    const enamel = core.wound({ coilDiameter: '19', wireDiameter: '1', turns: '20', copperDiameter: '0.8' });
    assert.ok(Math.abs(enamel.figures.ohms / bare.figures.ohms - 1 / 0.64) < 1e-12);
    assert.equal(enamel.figures.wireLength, bare.figures.wireLength);
    await page.fill('#WoundPitch', '２');
    const spaced = { coilDiameter: '19', wireDiameter: '1', turns: '20', copperDiameter: '0.8', pitch: '２' };
    assert.deepEqual(await figuresShown(page), expectedLines(spaced));
    assert.ok(core.wound(spaced).figures.woundMicrohenries < enamel.figures.woundMicrohenries, 'a spaced winding has less');
    await page.fill('#WoundCopperDiameter', '');
    await page.fill('#WoundPitch', '');
    assert.deepEqual(await figuresShown(page), bare.lines, 'empty: bare wire, close-wound');
  });

  const REFUSED = [
    { name: 'an empty turns box', turns: '', kind: 'notAboveZero' },
    { name: 'a negative wire diameter', wireDiameter: '-1', kind: 'notAboveZero' },
    { name: 'half a turn', turns: '0.5', kind: 'belowOneTurn' },
    { name: 'copper thicker than the wire', copperDiameter: '1.2', kind: 'copperAboveWire' },
    { name: 'a pitch below the wire diameter', pitch: '0.5', kind: 'pitchBelowWire' },
    { name: 'a former beyond any figure', coilDiameter: '1e300', kind: 'outOfRange' },
  ];
  test('refused coils: the reason as the one line, no number, no warning', async () => {
    const reasons = new Set();
    for (const row of REFUSED) {
      const coil = { coilDiameter: '19', wireDiameter: '1', turns: '20', copperDiameter: '', pitch: '', ...row };
      await page.fill('#Text1', coil.coilDiameter);
      await page.fill('#Text2', coil.wireDiameter);
      await page.fill('#Text4', coil.turns);
      await page.fill('#WoundCopperDiameter', coil.copperDiameter);
      await page.fill('#WoundPitch', coil.pitch);
      const answer = core.wound(coil);
      assert.equal(answer.refusal?.kind, row.kind, row.name);
      assert.equal(answer.figures, null, row.name);
      assert.deepEqual(await figuresShown(page), [answer.refusal.text], row.name);
      assert.doesNotMatch(answer.refusal.text, /[0-9]/, `${row.name}: no number`);
      reasons.add(answer.refusal.text);
      assert.equal(await warningOpen(page), false, row.name);
    }
    assert.equal(reasons.size, new Set(REFUSED.map((row) => row.kind)).size, 'each reason its own sentence');
    assert.ok(reasons.has(layout().warning.text), 'a size not above zero: the window\'s own words');
    await page.fill('#Text1', '19');
    await page.fill('#Text2', '1');
    await page.fill('#Text4', '20');
    await page.fill('#WoundCopperDiameter', '');
    await page.fill('#WoundPitch', '');
  });

  test('every box has its name and description, the figures their name, from the table', async () => {
    const texts = words().woundWindow;
    const snapshot = await page.locator('#WoundPanel').ariaSnapshot();
    for (const field of ['copperDiameter', 'pitch']) assert.match(snapshot, new RegExp(`textbox "${texts[field].accessibleName}"`));
    const described = await page.evaluate(() => ['WoundCopperDiameter', 'WoundPitch']
      .map((id) => document.getElementById(document.getElementById(id).getAttribute('aria-describedby')).textContent));
    assert.deepEqual(described, [texts.copperDiameter.accessibleDescription, texts.pitch.accessibleDescription]);
    assert.equal(await page.getAttribute('#WoundFigures', 'aria-label'), texts.figuresName);
    assert.equal(await page.getAttribute('#WoundFigures', 'role'), 'status');
    assert.equal(await page.textContent('#WoundTitle'), texts.title);
  });

  test('Escape closes the panel: the focus back in the window, w gone from the address', async () => {
    await page.click('#Command1');
    assert.equal(hash(page), '#b=19&d=1&n=20&w=1', '計算 keeps w=1 while the panel is open');
    await page.focus('#WoundPitch');
    await page.keyboard.press('Escape');
    assert.equal(await panelOpen(page), false);
    assert.equal(await focused(page), 'Text1');
    assert.equal(hash(page), '#b=19&d=1&n=20');
    await page.click('#Command1');
    assert.equal(hash(page), '#b=19&d=1&n=20', 'and 計算 does not bring it back');
    assert.deepEqual(page.problems, []);
  });
});

describe('the address carries it', () => {
  let page;
  before(async () => {
    const context = await browser.newContext({ permissions: ['clipboard-read', 'clipboard-write'] });
    page = await context.newPage();
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push(String(error)));
  });
  after(() => page.context().close());

  const opened = async (address) => {
    await page.goto('about:blank');
    await page.goto(`${url}${address}`);
    await windowPainted(page);
    await page.waitForFunction(() => document.querySelectorAll('#WoundFigures p').length > 0);
  };
  const copiedLink = async () => {
    await openMenu(page);
    await page.click('#MenuCopyLink');
    return new URL(await page.evaluate(() => navigator.clipboard.readText())).hash;
  };

  test('#b=19&d=1&n=20&w=1 opens on about 5.2211 µH, quietly; リンクをコピー keeps w=1, and drops it once closed', async () => {
    await opened('#b=19&d=1&n=20&w=1');
    assert.equal(await panelOpen(page), true);
    const lines = await figuresShown(page);
    assert.deepEqual(lines, expectedLines({ coilDiameter: '19', wireDiameter: '1', turns: '20' }));
    assert.match(lines[0], /5\.2211/);
    assert.equal(await warningOpen(page), false);
    assert.equal(await focused(page), 'Text1', 'the focus starts in Text1 as on any opening');
    assert.deepEqual(await values(page, 'Text1', 'Text2', 'Text4', 'Text5'),
      ['19', '1', '20', core.calculate({ coilDiameter: '19', wireDiameter: '1', turns: '20' }).inductance], '計算 ran too');
    assert.equal(await copiedLink(), '#b=19&d=1&n=20&w=1');
    await page.focus('#WoundCopperDiameter');
    await page.keyboard.press('Escape');
    assert.equal(await copiedLink(), '#b=19&d=1&n=20');
    assert.deepEqual(page.problems, []);
  });

  test('w=1 beside lang=en and after L: both panels, the language last', async () => {
    await opened('#b=20&d=1&L=10&w=1&lang=en');
    assert.equal(await page.evaluate(() => !document.getElementById('TurnsPanel').hidden), true);
    assert.deepEqual(await figuresShown(page), core.wound({ coilDiameter: '20', wireDiameter: '1', turns: '' }, 'en').lines,
      'the window has no turns: the panel says why in English');
    assert.equal(await copiedLink(), '#b=20&d=1&L=10&w=1&lang=en');
    assert.equal(await warningOpen(page), false);
  });

  test('a link 計算 refuses opens the panel on the reason, without a warning', async () => {
    await opened('#b=19&d=1&n=0&w=1');
    assert.deepEqual(await figuresShown(page), [layout().warning.text]);
    assert.equal(await warningOpen(page), false);
    assert.deepEqual(await values(page, 'Text3', 'Text5'), ['', '']);
  });

  test('another address pasted into the tab: without w the panel closes, w=1 alone opens it', async () => {
    await opened('#b=19&d=1&n=20&w=1');
    await page.evaluate(() => { location.hash = '#b=30&d=1&n=20'; });
    await page.waitForFunction(() => document.getElementById('WoundPanel').hidden);
    await page.evaluate(() => { location.hash = '#w=1'; });
    await page.waitForFunction(() => !document.getElementById('WoundPanel').hidden);
    assert.deepEqual(await figuresShown(page), expectedLines({ coilDiameter: '30', wireDiameter: '1', turns: '20' }),
      'the boxes as they were');
  });
});

describe('both languages', () => {
  const panelWords = (page) => page.evaluate(() => {
    const caption = (id) => document.querySelector(`label[for="${id}"]`).textContent;
    return {
      title: document.getElementById('WoundTitle').textContent, windBy: document.getElementById('WoundWindBy').textContent,
      copper: caption('WoundCopperDiameter'), pitch: caption('WoundPitch'), menuItem: document.getElementById('MenuWound').textContent,
      figuresName: document.getElementById('WoundFigures').getAttribute('aria-label'),
    };
  });
  const tableWords = (language) => {
    const t = words(language).woundWindow;
    return { title: t.title, windBy: t.windBy, copper: t.copperDiameter.caption, pitch: t.pitch.caption,
      menuItem: words(language).menu.wound, figuresName: t.figuresName };
  };
  const COIL = { coilDiameter: '19', wireDiameter: '1', turns: '20' };

  test('an English link shows English figures; 日本語 rewrites the panel, the boxes kept', async () => {
    assert.notDeepEqual(tableWords('en'), tableWords('ja'));
    const page = await openPage(browser, `${url}#b=19&d=1&n=20&w=1&lang=en`);
    try {
      await page.fill('#WoundPitch', '1.5');
      const english = await figuresShown(page);
      assert.deepEqual(english, expectedLines({ ...COIL, pitch: '1.5' }, 'en'));
      assert.deepEqual(await panelWords(page), tableWords('en'));
      await openMenu(page);
      await page.click('#MenuLanguage');
      await page.waitForFunction(() => document.documentElement.lang === 'ja');
      assert.deepEqual(await panelWords(page), tableWords('ja'));
      const japanese = await figuresShown(page);
      assert.deepEqual(japanese, expectedLines({ ...COIL, pitch: '1.5' }, 'ja'));
      assert.notDeepEqual(japanese, english);
      assert.deepEqual(await values(page, 'WoundPitch', 'Text4'), ['1.5', '20']);
      assert.equal(new URL(page.url()).hash, '#b=19&d=1&n=20&w=1');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.context().close();
    }
  });
});

describe('placement and phone screens', () => {
  const rect = (page, id) => page.evaluate((i) => {
    const r = document.getElementById(i).getBoundingClientRect();
    return { x: r.x, y: r.y + scrollY, right: r.right, bottom: r.bottom + scrollY };
  }, id);

  test('beside the window from the table\'s beside width, under the plot and the turns panel', async () => {
    const page = await openPage(browser, `${url}#b=20&d=1&n=5&s=8&w=1`, { width: screenWidths().besideMin, height: 900 });
    await openMenu(page);
    await page.click('#MenuTurns');
    const [form, chart, turns, wound] = [await rect(page, 'Form1'), await rect(page, 'Chart'), await rect(page, 'TurnsPanel'),
      await rect(page, 'WoundPanel')];
    assert.ok(wound.x >= form.right && Math.abs(wound.x - chart.x) < 0.5, JSON.stringify({ form, chart, wound }));
    assert.ok(turns.y >= chart.bottom && wound.y >= turns.bottom, JSON.stringify({ chart, turns, wound }));
    await page.context().close();
  });

  test(`below the window at ${screenWidths().window} px`, async () => {
    const page = await openPage(browser, `${url}#b=19&d=1&n=20&w=1`, { width: screenWidths().window, height: 700 });
    const [form, panel] = [await rect(page, 'Form1'), await rect(page, 'WoundPanel')];
    assert.ok(panel.y >= form.bottom && panel.x >= 0, JSON.stringify({ form, panel }));
    await page.context().close();
  });

  for (const screen of [{ width: 360, height: 740 }, { width: 280, height: 653 }]) {
    test(`${screen.width} px: below the printed rows, nothing sideways, targets of 24 px`, async () => {
      const context = await browser.newContext({ viewport: screen, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
      const page = await context.newPage();
      await page.goto(`${url}#b=20&d=1&n=5&s=1e300`);
      await page.waitForSelector('#PrintArea .row');
      await page.focus('#Command4');
      await page.keyboard.press('Shift+F10');
      await page.waitForSelector('#PrintMenu:not([hidden])');
      await page.tap('#MenuWound');
      await page.tap('#WoundPitch');
      await page.keyboard.insertText('1.2');
      assert.deepEqual(await figuresShown(page), expectedLines({ coilDiameter: '20', wireDiameter: '1', turns: '5', pitch: '1.2' }));
      const [rows, panel] = [await rect(page, 'PrintArea'), await rect(page, 'WoundPanel')];
      assert.ok(panel.y >= rows.bottom, JSON.stringify({ rows, panel }));
      const widths = await page.evaluate(() => ({ document: document.documentElement.scrollWidth, view: innerWidth }));
      assert.ok(widths.document <= widths.view, JSON.stringify(widths));
      const parts = await page.evaluate(() => [...document.querySelectorAll('#WoundPanel *')]
        .filter((e) => !e.classList.contains('panel-note')).map((e) => {
          const r = e.getBoundingClientRect();
          return { id: e.id || e.textContent, left: r.left, right: r.right, width: r.width, height: r.height, target: e.matches('input') };
        }));
      for (const part of parts) {
        assert.ok(part.left >= 0 && part.right <= screen.width + 0.01, `${part.id} inside the screen: ${part.left}–${part.right}`);
        if (part.target) assert.ok(part.width >= 24 && part.height >= 24, `${part.id}: ${part.width} × ${part.height}`);
      }
      await context.close();
    });
  }
});

test('終わり takes the panel away with the window, and w with it', async () => {
  const page = await openPage(browser, `${url}#b=19&d=1&n=20&w=1`);
  await page.evaluate(() => history.pushState(null, '', location.hash));  // with history, the tab cannot close
  await page.click('#Command2');
  assert.deepEqual(await page.evaluate(() => ['Form1', 'WoundPanel', 'Ended'].map((id) => document.getElementById(id).hidden)),
    [true, true, false]);
  assert.equal(new URL(page.url()).hash, '#b=19&d=1&n=20');
  await page.context().close();
});

describe('axe-core on the open panel', () => {
  const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
  for (const screen of [{ width: 1280, height: 800 }, { width: 360, height: 740, ratio: 3 }]) {
    test(`${screen.width} × ${screen.height}, with figures shown`, async () => {
      const page = await openPage(browser, `${url}#b=19&d=1&n=20&w=1`, screen);
      await page.waitForSelector('#WoundFigures p');
      const results = await new AxeBuilder({ page }).include('#WoundPanel').withTags(TAGS).analyze();
      assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), []);
      await page.context().close();
    });
  }
});
