// Lighthouse (pinned in package.json) on the built site in Debian's Chromium: the four scored
// categories and the audits that cost points.
//   node web/tests/lighthouse.mjs [mobile|desktop|both] [runs]    prints scores, medians of the runs
// Exits 1 unless every median is 100. Used by the full audit (scripts/audit-web) and, one
// mobile run, by the tests (tests/lighthouse.test.js).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const CLI = join(here, '../node_modules/lighthouse/cli/index.js');
export const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];

/** One Lighthouse run against `url`: { scores: {category: 0..100}, lost: [audit ids] }.
 *  @param {string} url @param {'mobile' | 'desktop'} preset */
export async function lighthouse(url, preset) {
  const folder = mkdtempSync(join(tmpdir(), 'aircoil-lighthouse-'));
  const report = join(folder, 'report.json');
  const args = [CLI, url, '--quiet', '--output=json', `--output-path=${report}`,
    `--only-categories=${CATEGORIES.join(',')}`, '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
    ...(preset === 'desktop' ? ['--preset=desktop'] : [])];
  try {
    const code = await new Promise((done) => {
      const child = spawn(process.execPath, args, {
        stdio: ['ignore', 'ignore', 'inherit'],
        env: { ...process.env, CHROME_PATH: process.env.CHROME_PATH ?? '/usr/bin/chromium' },
      });
      child.on('exit', done);
    });
    if (code !== 0) throw new Error(`lighthouse exited with ${code}`);
    const result = JSON.parse(readFileSync(report, 'utf8'));
    const scores = Object.fromEntries(CATEGORIES.map((c) => [c, Math.round(result.categories[c].score * 100)]));
    const lost = Object.values(result.audits)
      .filter((a) => a.score !== null && a.score < 1 && ['binary', 'numeric', 'metricSavings'].includes(a.scoreDisplayMode))
      .map((a) => `${a.id}${a.displayValue ? ` (${a.displayValue})` : ''}`);
    return { scores, lost };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [which = 'both', runsText = '3'] = process.argv.slice(2);
  const presets = /** @type {('mobile' | 'desktop')[]} */ (which === 'both' ? ['mobile', 'desktop'] : [which]);
  const site = resolve(process.env.AIRCOIL_SITE ?? join(here, '../../build-web/site'));
  const { server, url } = await serve(site, 0);
  let allFull = true;
  try {
    for (const preset of presets) {
      const runs = [];
      for (let i = 0; i < Number(runsText); ++i) {
        const run = await lighthouse(url, preset);
        runs.push(run);
        console.log(`${preset} run ${i + 1}: ${CATEGORIES.map((c) => `${c} ${run.scores[c]}`).join(', ')}` +
          (run.lost.length ? `; points lost: ${run.lost.join(', ')}` : ''));
      }
      const medians = CATEGORIES.map((c) => [c, median(runs.map((r) => r.scores[c]))]);
      console.log(`${preset}, median of ${runs.length}: ${medians.map(([c, m]) => `${c} ${m}`).join(', ')}`);
      allFull &&= medians.every(([, m]) => m === 100);
    }
  } finally {
    server.close();
  }
  process.exit(allFull ? 0 : 1);
}
