// The lint step's import-circle check (tools/import_circles.mjs) on tiny module trees written
// for each case: it names the modules round a circle of any kind of import, and passes a tree.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { after, test } from 'node:test';
import { findCircles, moduleFiles } from '../tools/import_circles.mjs';

const folders = [];
after(() => { for (const folder of folders) rmSync(folder, { recursive: true, force: true }); });

/** Writes `files` (path: text) into a fresh folder; the circles found there, as file names.
 *  @param {Record<string, string>} files */
function circlesIn(files) {
  const folder = mkdtempSync(join(tmpdir(), 'aircoil-circles-'));
  folders.push(folder);
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(dirname(join(folder, path)), { recursive: true });
    writeFileSync(join(folder, path), text);
  }
  return findCircles(moduleFiles(folder)).map((circle) => circle.map((file) => basename(file)).sort());
}

const CASES = [
  { name: 'a tree: an entry, a window script and a shared leaf', circles: [], files: {
    'start.js': "import { keys } from './keys.js';\nrequestAnimationFrame(() => import('./window.js'));\n",
    'window.js': "import { keys } from './keys.js';\nexport const window_ = keys;\n",
    'keys.js': 'export const keys = 1;\n',
    'node_modules/x/a.js': "import './b.js';\n", 'node_modules/x/b.js': "import './a.js';\n",
  } },
  { name: 'a leaf imports the entry', circles: [['keys.js', 'start.js']], files: {
    'start.js': "import { keys } from './keys.js';\n",
    'keys.js': "import { early } from './start.js';\nexport const keys = early;\n",
  } },
  { name: 'a circle of three through a dynamic import', circles: [['aircoil.js', 'language.js', 'start.js']], files: {
    'start.js': "setTimeout(() => import('./aircoil.js'));\n",
    'aircoil.js': "export { pageLanguage } from './language.js';\n",
    'language.js': "import { readLanguage } from './start.js';\n",
  } },
  { name: 'a type named through a JSDoc import, across folders', circles: [['panel.js', 'support.js']], files: {
    'page/panel.js': "/** @typedef {import('../tests/support.js').Case} Case */\n",
    'tests/support.js': "import '../page/panel.js';\n",
  } },
  { name: 'a module imports itself', circles: [['self.js']], files: {
    'self.js': "import { me } from './self.js';\nexport const me = 1;\n",
  } },
];

for (const { name, files, circles } of CASES) {
  test(name, () => assert.deepEqual(circlesIn(files), circles));
}
