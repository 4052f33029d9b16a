// Writes the page's first script (site/start.js) from page/start.js:
//  - the leaf modules it imports (page/address_keys.js, page/show_texts.js, page/next_task.js)
//    are copied into it in place of their import lines, so that the first frame waits for one
//    script, not a chain of them; a module copied so must import nothing itself, and the copies
//    must not declare a name twice (both checked here);
//  - the line `const ENGLISH = ... (null);` gets the English words of the markup's elements:
//    language.js's pageTexts for English from the layout table (layout.js), keeping the
//    elements the markup holds (the others, the print area's menu, come with the window's
//    script, which names them itself).
//   node web/tools/first_script.mjs <page/start.js> <page/language.js> <layout.js> <index.html> <site/start.js>
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [template, languageModule, layoutModule, markupPath, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node first_script.mjs <start.js> <language.js> <layout.js> <index.html> <output start.js>');
  process.exit(2);
}
/** @param {string} message @returns {never} */
const fail = (message) => {
  console.error(`first_script: ${message}`);
  process.exit(1);
};
/** @param {string} path */
const load = (path) => import(pathToFileURL(resolve(path)).href);

const IMPORT = /^import \{[^}]*\} from '(\.\/[a-z_]+\.js)';$/gm;

/** The leaf module at `path` as a script's statements: its exports made plain declarations,
 *  and its comments that fill whole lines left out (the first script is kept small).
 *  @param {string} path */
function copied(path) {
  const text = readFileSync(path, 'utf8');
  if (/^\s*(import|export \{|export \*)/m.test(text)) fail(`${path} imports or re-exports: only a leaf can be copied`);
  const statements = text
    .replace(/^[ \t]*\/\*\*[\s\S]*?\*\/[ \t]*\n/gm, '')
    .replace(/^[ \t]*\/\/.*\n/gm, '')
    .replace(/\n{2,}/g, '\n')
    .replace(/^export /gm, '');
  return `// ${path.split('/').at(-1)}, copied by the build (tools/first_script.mjs)\n${statements}`;
}

/** start.js with the English words of the markup. */
async function englishLine() {
  /** @type {{ pageTexts: typeof import('../page/language.js').pageTexts }} */
  const { pageTexts } = await load(languageModule);
  const { layout } = await load(layoutModule);
  const markup = readFileSync(markupPath, 'utf8');
  const english = pageTexts(layout, 'en');
  english.elements = Object.fromEntries(Object.entries(english.elements)
    .filter(([id]) => markup.includes(` id="${id}"`)));
  return `const ENGLISH = ${JSON.stringify(english)};`;
}

const LINE = 'const ENGLISH = /** @type {import(\'./show_texts.js\').PageTexts | null} */ (null);';
const script = readFileSync(template, 'utf8');
if (script.split('\n').filter((line) => line === LINE).length !== 1) fail(`${template} needs the line ${LINE} once`);
const written = script
  .replace(IMPORT, (_line, name) => copied(join(dirname(template), name)))
  .replace(`\n${LINE}\n`, `\n${await englishLine()}\n`);
if (/^import /m.test(written)) fail(`${template} keeps an import it cannot copy`);
try {
  // The script's statements, parsed as a function's body: a name declared twice is an error.
  new Function(written);
} catch (error) {
  fail(`the first script does not parse once its leaves are copied in: ${error}`);
}
writeFileSync(output, written);
