// Writes the page's first script (start.js) from its template with the English words of the
// markup's elements on the line `const ENGLISH = ... (null);`: language.js's pageTexts for
// English, from the layout table (layout.js), keeping the elements the markup holds (the
// others, the print area's menu, come with the window's script, which names them itself).
//   node web/tools/first_texts.mjs <page/start.js> <page/language.js> <layout.js> <index.html> <site/start.js>
import { readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [template, languageModule, layoutModule, markupPath, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node first_texts.mjs <start.js> <language.js> <layout.js> <index.html> <output start.js>');
  process.exit(2);
}
/** @param {string} path */
const load = (path) => import(pathToFileURL(resolve(path)).href);

/** @type {{ pageTexts: typeof import('../page/language.js').pageTexts }} */
const { pageTexts } = await load(languageModule);
const { layout } = await load(layoutModule);
const markup = readFileSync(markupPath, 'utf8');

const english = pageTexts(layout, 'en');
english.elements = Object.fromEntries(Object.entries(english.elements)
  .filter(([id]) => markup.includes(` id="${id}"`)));

const LINE = 'const ENGLISH = /** @type {PageTexts | null} */ (null);';
const script = readFileSync(template, 'utf8');
if (script.split('\n').filter((line) => line === LINE).length !== 1) {
  console.error(`first_texts: ${template} needs the line ${LINE} once`);
  process.exit(1);
}
writeFileSync(output, script.replace(`\n${LINE}\n`, `\nconst ENGLISH = ${JSON.stringify(english)};\n`));
