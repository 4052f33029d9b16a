// What the built site sends: the brotli or gzip copy where the browser accepts one (with the
// headers that say so), the file itself otherwise, byte for byte the same text either way; and
// the icons phones install it with, rendered at their sizes.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { acceptedEncodings } from '../tools/serve.mjs';
import { site, startServer } from './support.js';

let server, url;
before(async () => { ({ server, url } = await startServer()); });
after(() => server?.close());

const get = (path, acceptEncoding) => new Promise((done, fail) => {
  const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
  request(new URL(path, url), { headers }, (response) => {
    const chunks = [];
    response.on('data', (c) => chunks.push(c));
    response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
  }).on('error', fail).end();
});

describe('compression', () => {
  const ROWS = [
    { name: 'brotli preferred', accept: 'gzip, deflate, br', encoding: 'br' },
    { name: 'gzip only', accept: 'gzip', encoding: 'gzip' },
    { name: 'brotli refused with q=0', accept: 'br;q=0, gzip', encoding: 'gzip' },
    { name: 'identity only', accept: 'identity', encoding: undefined },
    { name: 'no header', accept: undefined, encoding: undefined },
  ];
  const decode = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (b) => b };
  for (const file of ['index.html', 'aircoil.js', 'aircoil.css', 'aircoil.wasm']) {
    for (const row of ROWS) {
      test(`${file}, ${row.name}`, async () => {
        const answer = await get(file, row.accept);
        assert.equal(answer.status, 200);
        assert.equal(answer.headers['content-encoding'], row.encoding);
        assert.equal(answer.headers.vary, 'Accept-Encoding');
        assert.equal(Number(answer.headers['content-length']), answer.body.length);
        assert.ok(decode[row.encoding](answer.body).equals(readFileSync(join(site, file))), 'same bytes once decoded');
      });
    }
  }

  // The module is dense code with few repeated strings: brotli's best leaves about 53 % of it,
  // where it leaves a quarter of the texts.
  test('the texts are sent compressed to well under half their size, the module to under 60 %', async () => {
    /** @type {[string, number][]} */
    const shares = [['index.html', 0.5], ['aircoil.css', 0.5], ['core.js', 0.5], ['aircoil.wasm', 0.6]];
    for (const [file, share] of shares) {
      const answer = await get(file, 'br, gzip');
      assert.ok(answer.body.length < readFileSync(join(site, file)).length * share, file);
    }
  });

  test('Accept-Encoding is read as browsers write it', () => {
    /** @type {[string, string[]][]} */
    const headers = [['br', ['br']], ['gzip;q=0.5, br;q=1.0', ['br', 'gzip']], ['*', ['br', 'gzip']],
      ['*;q=0, gzip', ['gzip']], ['', []], ['deflate', []], ['GZIP', ['gzip']]];
    for (const [header, want] of headers) {
      assert.deepEqual(acceptedEncodings(header).map(([name]) => name), want, header);
    }
  });
});

describe('icons for installing', () => {
  const pngSize = (file) => {
    const bytes = readFileSync(join(site, file));
    assert.equal(bytes.subarray(1, 4).toString(), 'PNG', file);
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
  };

  test('the manifest names a 192 px and a maskable 512 px PNG, both there at their size', () => {
    const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
    const png = manifest.icons.filter((icon) => icon.type === 'image/png');
    assert.deepEqual(png.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
    assert.ok(png.some((icon) => icon.purpose.split(' ').includes('maskable')), 'one is maskable');
    for (const icon of png) assert.deepEqual(pngSize(icon.src), icon.sizes.split('x').map(Number), icon.src);
  });

  test('the page links a 180 px apple-touch-icon', () => {
    const html = readFileSync(join(site, 'index.html'), 'utf8');
    const [, href] = /<link rel="apple-touch-icon" href="([^"]+)">/.exec(html) ?? [];
    assert.ok(href, 'linked');
    assert.deepEqual(pngSize(href), [180, 180]);
  });
});
