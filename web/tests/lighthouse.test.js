// Lighthouse's mobile preset, one run against the built site in each language (English by
// lang=en in the address): full marks in accessibility, best practices and SEO. Its performance score depends on how busy the machine is, so it is
// reported here, not asserted; scripts/audit-web runs both presets several times for figures.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { lighthouse } from './lighthouse.mjs';
import { startServer } from './support.js';

let server, url;
before(async () => { ({ server, url } = await startServer()); });
after(() => server?.close());

for (const [language, address] of [['Japanese', ''], ['English', '#lang=en']]) {
  test(`Lighthouse, mobile, ${language}: 100 in accessibility, best practices and SEO`, { timeout: 300_000 }, async (t) => {
    const { scores, lost } = await lighthouse(`${url}${address}`, 'mobile');
    t.diagnostic(`performance ${scores.performance}${lost.length ? `; points lost: ${lost.join(', ')}` : ''}`);
    assert.deepEqual([scores.accessibility, scores['best-practices'], scores.seo], [100, 100, 100], lost.join(', '));
  });
}
