// The page's monkey (tests/monkey.js), short: a thousand seeded actions. web/tests/monkey.sh runs the
// long one. AIRCOIL_MONKEY_SEED and AIRCOIL_MONKEY_ACTIONS choose another run; a failure names
// its seed and action, and the same seed replays it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { runMonkey } from './monkey.js';
import { withBrowserAndSite } from './support.js';

const seed = Number(process.env.AIRCOIL_MONKEY_SEED ?? 14);
const count = Number(process.env.AIRCOIL_MONKEY_ACTIONS ?? 1000);

let browser, url;
withBrowserAndSite((opened) => ({ browser, url } = opened));

test(`${count} random actions from seed ${seed}: no error, focus kept, 計算 as the core`, { timeout: 60 * 60 * 1000 }, async () => {
  const summary = await runMonkey(browser, url, { seed, count, log: (line) => console.log(line) });
  console.log(`monkey seed ${seed}: ${JSON.stringify(summary)}`);
  assert.equal(summary.actions, count);
  assert.ok(summary.calculations > 0 && summary.shown > 0 && summary.refused > 0, '計算 both answered and refused');
  assert.ok(summary.warnings > 0 && summary.menus > 0, 'the warning and the menu were met');
});
