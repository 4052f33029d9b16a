// Writes a gzip (.gz) and a brotli (.br) copy beside every text file and the core in a folder,
// each at its format's best level, for servers that send them (web/tools/serve.mjs does).
//   node web/tools/compress.mjs <site folder>
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const COMPRESSED_TYPES = ['.html', '.js', '.css', '.wasm', '.svg', '.webmanifest'];

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node web/tools/compress.mjs <site folder>');
  process.exit(2);
}
for (const name of readdirSync(folder)) {
  if (!COMPRESSED_TYPES.includes(extname(name))) continue;
  const bytes = readFileSync(join(folder, name));
  writeFileSync(join(folder, `${name}.gz`), gzipSync(bytes, { level: 9 }));
  writeFileSync(join(folder, `${name}.br`), brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }));
}
