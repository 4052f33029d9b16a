// Fails the build when the WebAssembly module and the page's scripts do not fit: every core
// function a script calls (aircoil_...) must be exported by the module, and the module must
// instantiate with the imports the page's loader gives it.
//   node web/tools/check_exports.mjs <aircoil.wasm> <loader.js> <script.js>...
// <loader.js> is the built page script that exports instantiateCore.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modulePath, loaderPath, ...scripts] = process.argv.slice(2);
if (!modulePath || !loaderPath) {
  console.error('usage: node check_exports.mjs <aircoil.wasm> <loader.js> <script.js>...');
  process.exit(2);
}

const bytes = readFileSync(modulePath);
const exported = new Set(WebAssembly.Module.exports(new WebAssembly.Module(bytes))
  .filter((entry) => entry.kind === 'function').map((entry) => entry.name));

const problems = [];
for (const script of new Set([loaderPath, ...scripts])) {
  const called = new Set(readFileSync(script, 'utf8').match(/\baircoil_[a-z0-9_]+\b/g) ?? []);
  for (const name of called) {
    if (!exported.has(name)) problems.push(`${script} calls ${name}, which ${modulePath} does not export`);
  }
}

try {
  const { instantiateCore } = await import(pathToFileURL(resolve(loaderPath)).href);
  await instantiateCore(bytes);
} catch (error) {
  problems.push(`${modulePath} does not instantiate with the page's imports: ${error}`);
}

if (problems.length) {
  for (const problem of problems) console.error(`check_exports: ${problem}`);
  process.exit(1);
}
