// Fails on any circle of imports among the JavaScript modules under a folder (the page's, its
// tests' and tools'): the modules form a tree, and no module imports one that imports it, even
// through others. An import is a static import or re-export, a dynamic import(), or a type
// JSDoc names with import('...'): each makes the module depend on the other. Only relative
// specifiers count (packages cannot import the page); a specifier that names no file under the
// folder (a module the build writes, layout.js) is a leaf.
//   node web/tools/import_circles.mjs [folder]     (default: web/; exits 1 on a circle)
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const SKIPPED = new Set(['node_modules']);
const SPECIFIERS = [
  /\bfrom\s*['"](\.{1,2}\/[^'"]+)['"]/g,                 // import ... from, export ... from
  /\bimport\s*['"](\.{1,2}\/[^'"]+)['"]/g,               // import './x.js' (for its effects)
  /\bimport\s*\(\s*['"](\.{1,2}\/[^'"]+)['"]\s*\)/g,     // import('./x.js'), also in JSDoc types
];

/** The .js and .mjs files under `folder`, node_modules left out. @param {string} folder @returns {string[]} */
export function moduleFiles(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return SKIPPED.has(entry.name) ? [] : moduleFiles(path);
    return /\.m?js$/.test(entry.name) ? [path] : [];
  });
}

/** The files under the folder that `file` imports. @param {string} file @returns {string[]} */
export function importsOf(file) {
  const text = readFileSync(file, 'utf8');
  const found = new Set();
  for (const pattern of SPECIFIERS) {
    for (const [, specifier] of text.matchAll(pattern)) {
      const target = resolve(dirname(file), specifier);
      if (existsSync(target)) found.add(target);
    }
  }
  return [...found];
}

/**
 * Every circle among `files`, each as the list of modules round it (the first not repeated),
 * found by a depth-first walk: an import of a module still on the walk's path closes a circle.
 * @param {string[]} files @param {(file: string) => string[]} [imports]
 * @returns {string[][]}
 */
export function findCircles(files, imports = importsOf) {
  /** @type {Map<string, 'walking' | 'done'>} */
  const state = new Map();
  /** @type {string[]} */
  const path = [];
  /** @type {string[][]} */
  const circles = [];
  /** @param {string} file */
  const walk = (file) => {
    state.set(file, 'walking');
    path.push(file);
    for (const next of imports(file)) {
      if (state.get(next) === 'walking') circles.push(path.slice(path.indexOf(next)));
      else if (!state.has(next)) walk(next);
    }
    path.pop();
    state.set(file, 'done');
  };
  for (const file of [...files].sort()) if (!state.has(file)) walk(file);
  return circles;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const folder = resolve(process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), '..'));
  const circles = findCircles(moduleFiles(folder));
  for (const circle of circles) {
    console.error(`import circle: ${[...circle, circle[0]].map((file) => relative(folder, file)).join(' -> ')}`);
  }
  process.exit(circles.length ? 1 : 0);
}
