// The WebAssembly core against the native one: the same generated inputs through the same C
// functions (web/core/core_api.h), native in build-web/core_driver, wasm in node through the built
// page's own loader; every answer must be byte for byte the same. Then every row of the case
// tables, with its exact bytes (also those no one can type), through the wasm core.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { calculateCases, searchCases, seededRandom, site, unescapeBytes } from './support.js';

// The core's wrapper and the interface numbers the build wrote beside it.
const builtModule = (name) => import(pathToFileURL(join(site, name)).href);
const { Core, instantiateCore } = await builtModule('core.js');
const { PATTERN, SEARCH, SLOT } = await builtModule('core_interface.js');

// How many random inputs each comparison draws: a sample of 10,000 in the test command, the
// full run of 100,000 (or any count) through web/tests/differential.sh.
const COUNT = Number(process.env.AIRCOIL_DIFFERENTIAL_COUNT ?? 10_000);
assert.ok(Number.isInteger(COUNT) && COUNT >= 10, `AIRCOIL_DIFFERENTIAL_COUNT: ${process.env.AIRCOIL_DIFFERENTIAL_COUNT}`);
const driver = join(site, '..', 'core_driver');
let core;

before(async () => {
  core = await instantiateCore(readFileSync(join(site, 'aircoil.wasm')));
  assert.ok(core instanceof Core);
});

// ---- inputs, from a fixed starting state so that a difference can be replayed ----

function generator(start) {
  const { next, int, pick } = seededRandom(start);
  const bits = new DataView(new ArrayBuffer(8));
  const anyDouble = () => {
    bits.setUint32(0, int(2 ** 32));
    bits.setUint32(4, int(2 ** 32));
    return bits.getFloat64(0);
  };
  return { next, int, pick, anyDouble };
}

const ATOMS = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', 'e', 'E', 'd', 'D', '+', '-', ' ', '\t',
  ',', 'mm', '０', '１', '５', '９', '．', '＋', '－', 'ｅ', 'Ｄ', '　', 'x', '&H', 'ターン', '\n', '\r', '\0'];
const utf8 = new TextEncoder();

// A text as a user might type it, or worse.
function text(g) {
  const kind = g.next();
  if (kind < 0.45) {  // an ordinary number, maybe with a unit or blanks
    let t = String(g.int(10 ** g.int(4)));
    if (g.next() < 0.5) t += '.' + String(g.int(10 ** (1 + g.int(4))));
    if (g.next() < 0.1) t = `${t}e${g.int(9) - 4}`;
    if (g.next() < 0.1) t += g.pick(['mm', ' ', ',5', '㎜']);
    return utf8.encode(g.next() < 0.05 ? `-${t}` : t);
  }
  if (kind < 0.65) {  // any double, written in one of JavaScript's ways
    const v = g.anyDouble();
    const t = g.next() < 0.5 ? String(v) : Number.isFinite(v) ? v.toExponential(g.int(20)) : String(v);
    return utf8.encode(t);
  }
  if (kind < 0.9) {
    let t = '';
    for (let n = g.int(12); n > 0; --n) t += g.pick(ATOMS);
    return utf8.encode(t);
  }
  return Uint8Array.from({ length: g.int(8) }, () => g.int(256));
}

// The language of an answer's words: mostly the two the core knows, sometimes a code it refuses.
function language(g) {
  return utf8.encode(g.pick(['ja', 'en', 'ja', 'en', 'ja', 'en', 'fr', '']));
}

function steps(g) {
  const kind = g.next();
  if (kind < 0.6) return utf8.encode(String(g.int(40) - 2));
  if (kind < 0.75) return utf8.encode(g.pick(['1e300', '1e9', '2.5', '1e308', '-1e400', '１２']));
  return text(g);
}

// A double that tests rounding: any bits, short decimals, exact and near halves, big values.
function value(g) {
  const kind = g.next();
  const sign = g.next() < 0.2 ? -1 : 1;
  if (kind < 0.3) return g.anyDouble();
  if (kind < 0.6) return sign * (g.int(100_000) / 10 ** g.int(7));
  if (kind < 0.8) return sign * ((2 * g.int(100_000) + 1) / (2 * 10 ** g.int(6)));
  if (kind < 0.9) return sign * g.next() * 10 ** (g.int(40) - 10);
  // 2 ** 53 + 2: the first double above 2^53 (2^53 + 1 has none).
  return sign * g.pick([0, -0, 0.5, 1.005, 2.675, 9.99995, 0.99995, 1e15, 2 ** 53, 2 ** 53 + 2, 1e21, 1e300, 5e-324]);
}

// ---- one request, answered the same way on both sides ----

const hex = (bytes) => Buffer.from(bytes).toString('hex');
const bitsHex = (v) => { const b = Buffer.alloc(8); b.writeDoubleBE(v); return b.toString('hex'); };

function wasmAnswer(request) {
  const e = core.exports;
  const out = () => core.output();
  const [kind] = request;
  if (kind === 'C') {
    core.setCoil({ coilDiameter: request[1], wireDiameter: request[2], turns: request[3] });
    return e.aircoil_calculate() ? `R\t${out()}` : 'W';
  }
  if (kind === 'S' || kind === 'G') {
    core.setCoil({ coilDiameter: request[1], wireDiameter: request[2], turns: request[3] });
    core.setInput(SLOT.steps, request[4]);
    e.aircoil_search_start();
    let answer = '';
    for (let i = 0; i < request[5]; ++i) {
      const column = e.aircoil_search_next();
      if (column < 0) break;
      answer += `${column}:${out()}\x1e`;
    }
    answer += e.aircoil_search_status();
    if (kind === 'S') return answer;
    const outputBytes = () => new Uint8Array(e.memory.buffer, e.aircoil_output(), e.aircoil_output_size());
    core.setInput(SLOT.language, request[8]);
    const drawn = e.aircoil_search_chart(request[6], request[7]);
    const scene = drawn ? hex(outputBytes()) : 'W';
    if (drawn) JSON.parse(out());  // the page reads the scene by name: it must be JSON whatever the rows
    e.aircoil_search_text();
    const rowsText = hex(outputBytes());
    e.aircoil_search_tsv();
    return `${answer}\t${scene}\t${rowsText}\t${hex(outputBytes())}`;
  }
  if (kind === 'T') {
    core.setInput(SLOT.coilDiameter, request[1]);
    core.setInput(SLOT.wireDiameter, request[2]);
    core.setInput(SLOT.inductance, request[3]);
    core.setInput(SLOT.language, request[4]);
    const answered = e.aircoil_turns();
    if (answered) JSON.parse(out());  // the page reads the answer by name: it must be JSON
    return answered ? `R\t${hex(new Uint8Array(e.memory.buffer, e.aircoil_output(), e.aircoil_output_size()))}` : 'W';
  }
  if (kind === 'N') return bitsHex(core.readNumber(request[1]));
  if (kind === 'L') {
    const y = e.aircoil_log(request[1]);
    return Number.isNaN(y) ? 'nan' : bitsHex(y);
  }
  return e.aircoil_format_number(request[1], request[2]) ? out() : '-';
}

function requestLine(request) {
  const [kind] = request;
  if (kind === 'C') return ['C', hex(request[1]), hex(request[2]), hex(request[3])].join('\t');
  if (kind === 'S') return ['S', hex(request[1]), hex(request[2]), hex(request[3]), hex(request[4]), request[5]].join('\t');
  if (kind === 'G') {
    return ['G', hex(request[1]), hex(request[2]), hex(request[3]), hex(request[4]), request[5], request[6], request[7], hex(request[8])].join('\t');
  }
  if (kind === 'T') return ['T', hex(request[1]), hex(request[2]), hex(request[3]), hex(request[4])].join('\t');
  if (kind === 'N') return `N\t${hex(request[1])}`;
  if (kind === 'L') return `L\t${bitsHex(request[1])}`;
  return `F\t${request[1]}\t${bitsHex(request[2])}`;
}

function compare(requests) {
  const native = spawnSync(driver, [], {
    input: requests.map(requestLine).join('\n') + '\n', maxBuffer: 1 << 30, encoding: 'utf8',
  });
  assert.equal(native.status, 0, native.stderr || String(native.error));
  const answers = native.stdout.split('\n');
  assert.equal(answers.length, requests.length + 1);
  const differences = [];
  requests.forEach((request, i) => {
    const wasm = wasmAnswer(request);
    if (wasm !== answers[i] && differences.length < 5) differences.push({ request: requestLine(request), native: answers[i], wasm });
  });
  assert.deepEqual(differences, []);
}

test(`計算: ${COUNT} random inputs answer the same`, () => {
  const g = generator(1);
  compare(Array.from({ length: COUNT }, () => ['C', text(g), text(g), text(g)]));
});

test(`サーチ: ${COUNT} random inputs print the same lines and end the same`, () => {
  const g = generator(2);
  compare(Array.from({ length: COUNT }, () => ['S', text(g), text(g), text(g), steps(g), 2 + g.int(24)]));
});

// The chart scene of the rows pulled, for drawings from tiny to large: the same shapes, texts
// and numbers from both cores, and the same printed rows for コピー.
test(`the search's chart and printed rows: ${COUNT / 10} random searches the same`, () => {
  const g = generator(4);
  compare(Array.from({ length: COUNT / 10 }, () => ['S', text(g), text(g), text(g), steps(g), 2 + g.int(60)])
    .map((request) => ['G', ...request.slice(1), g.pick([1, 120, 360, 480, 640.5, 1999]), g.pick([1, 75, 300, 450.25]), language(g)]));
});

// The logarithm itself over inputs of its own, half of them in the near-one branch of
// log_fma.cpp (1 - 2^-4 < x < 1 + 0x1.09p-4), which the model's own arguments seldom reach.
const NEAR_ONE = { low: 1 - 2 ** -4, high: 1 + 0x109 / 0x1000 };
function logInput(g) {
  const kind = g.next();
  const scale = 2 ** -(4 + g.int(50));
  if (kind < 0.5) return 1 + (2 * g.next() - 1) * scale * (g.next() < 0.5 ? 1 : 0x109 / 0x100);
  if (kind < 0.6) {  // the doubles next to 1 and next to the branch's ends
    const ulp = g.pick([2 ** -53, 2 ** -52]);
    return g.pick([1, NEAR_ONE.low, NEAR_ONE.high]) + (g.int(9) - 4) * ulp;
  }
  if (kind < 0.9) return Math.abs(g.anyDouble());
  return g.pick([0, -0, -1, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, Infinity, -Infinity, NaN]);
}

test(`log: ${COUNT} inputs, half of them near 1, give the same bits`, () => {
  const g = generator(5);
  const inputs = Array.from({ length: COUNT }, () => logInput(g));
  const nearOne = inputs.filter((x) => x > NEAR_ONE.low && x < NEAR_ONE.high && x !== 1).length;
  assert.ok(nearOne > COUNT * 0.45, `only ${nearOne} inputs in the near-one branch`);
  compare(inputs.map((x) => ['L', x]));
});

// A coil and a target a person might ask for: diameters from a hair to a metre, targets from
// nanohenries to henries, written as JavaScript writes them; sometimes any text instead.
function turnsRequest(g) {
  const logUniform = (low, high) => 10 ** (low + g.next() * (high - low));
  const written = (v) => utf8.encode(String(v));
  if (g.next() < 0.2) return ['T', text(g), text(g), text(g), language(g)];
  return ['T', written(logUniform(-1, 3)), written(logUniform(-2, 1)), written(logUniform(-3, 6)), language(g)];
}

test(`ターン数を求める: ${COUNT / 10} random coils and targets answer the same`, () => {
  const g = generator(5);
  compare(Array.from({ length: COUNT / 10 }, () => turnsRequest(g)));
});

// Targets met exactly by a whole number of turns (the inductance of N as a target), and the
// extremes of a double: both cores must land on the same side.
test('ターン数を求める: exact hits, subnormal, huge and unreachable targets answer the same', () => {
  const g = generator(6);
  const requests = [];
  for (let i = 0; i < 2000; ++i) {
    const [, coil, wire, target] = turnsRequest(g);
    const found = core.turns({ coilDiameter: coil, wireDiameter: wire, inductance: target });
    if (!found) continue;
    for (const hit of [found.whole, found.below, found.exact]) {
      if (hit) requests.push(['T', coil, wire, utf8.encode(String(hit.microhenries)), language(g)]);
    }
  }
  assert.ok(requests.length > 1000, `${requests.length} exact hits`);
  for (const extreme of ['5e-324', '2.2250738585072014e-308', '1e-300', '1e300', '1.7976931348623157e308', '1e400']) {
    for (const [coil, wire] of [['20', '1'], ['1e-300', '1e-300'], ['1e300', '1e-10'], ['0.001', '1000']]) {
      requests.push(['T', utf8.encode(coil), utf8.encode(wire), utf8.encode(extreme), utf8.encode('ja')]);
    }
  }
  compare(requests);
});

test(`readNumber: ${COUNT} random texts read as the same double`, () => {
  const g = generator(3);
  compare(Array.from({ length: COUNT }, () => ['N', text(g)]));
});

for (const [name, pattern] of Object.entries(PATTERN)) {
  test(`formatNumber, ${name} pattern: ${COUNT} numbers written the same`, () => {
    const g = generator(10 + pattern);
    compare(Array.from({ length: COUNT }, () => ['F', pattern, value(g)]));
  });
}

// Around 2^53, where doubles are 2 apart: named rows that always run. Texts halfway between two
// doubles read as the even one; both cores must agree, and read what the row says.
const READ_AROUND_2_53 = [
  { name: '2^53', text: '9007199254740992', reads: 2 ** 53 },
  { name: '2^53 + 1, halfway: the even 2^53', text: '9007199254740993', reads: 2 ** 53 },
  { name: '2^53 + 3, halfway: the even 2^53 + 4', text: '9007199254740995', reads: 2 ** 53 + 4 },
  { name: 'just above 2^53 + 1: 2^53 + 2', text: '9007199254740993.000001', reads: 2 ** 53 + 2 },
];
for (const { name, text: typed, reads } of READ_AROUND_2_53) {
  test(`readNumber around 2^53: ${name}`, () => {
    compare([['N', utf8.encode(typed)]]);
    assert.equal(core.readNumber(typed), reads);
  });
}
// 2 ** 53 + 2 is the first double above 2^53.
for (const [name, pattern] of Object.entries(PATTERN)) {
  test(`formatNumber around 2^53, ${name} pattern: 2^53 - 1, 2^53, 2^53 + 2 written the same`, () => {
    compare([2 ** 53 - 1, 2 ** 53, 2 ** 53 + 2].map((v) => ['F', pattern, v]));
  });
}

test('every calculate case, with its exact bytes, through the wasm core', () => {
  for (const c of calculateCases()) {
    const readout = core.calculate({
      coilDiameter: unescapeBytes(c.coilDiameter), wireDiameter: unescapeBytes(c.wireDiameter), turns: unescapeBytes(c.turns),
    });
    assert.deepEqual(readout, c.expected, c.name);
    // Named, in the order `aircoil calc` and the batch print them: the length, then the inductance.
    if (readout) assert.deepEqual(Object.keys(readout), ['length', 'inductance'], c.name);
  }
});

test('every search case, with its exact bytes, through the wasm core', () => {
  for (const c of searchCases()) {
    const run = core.search({
      coilDiameter: unescapeBytes(c.coilDiameter), wireDiameter: unescapeBytes(c.wireDiameter), turns: unescapeBytes(c.turns),
    }, unescapeBytes(c.steps));
    const rows = [];
    let closing = false;
    for (let line = run.next(); line; line = run.next()) {
      if (line.column) {
        assert.equal(line.column, 10, c.name);
        rows.push(line.pieces);
      }
      closing = line.pieces.length === 0;
    }
    assert.equal(rows.length, c.rows, c.name);
    c.leadingRows.forEach((pieces, i) => assert.deepEqual(rows[i].slice(0, pieces.length), pieces, `${c.name} row ${i + 1}`));
    assert.equal(run.status, c.stopped ? SEARCH.stopped : SEARCH.completed, c.name);
    if (!c.stopped) assert.ok(closing, `${c.name}: closing blank line`);
  }
});
