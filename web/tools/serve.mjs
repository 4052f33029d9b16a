// A small static file server for the built page, bound to 127.0.0.1 only.
//   node web/tools/serve.mjs <site folder> [port]
// Serves the folder's own files and nothing outside it; where a file has a brotli (.br) or gzip
// (.gz) copy beside it and the browser accepts that encoding, the copy is sent instead.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// The file a request path names inside `root`, or null for anything that would leave it.
export function fileFor(root, requestPath) {
  let path;
  try {
    path = decodeURIComponent(requestPath.split('?')[0]);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(root, path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

// The encodings `accept` (an Accept-Encoding header) admits, best first.
export function acceptedEncodings(accept = '') {
  const admitted = new Map();
  for (const part of accept.toLowerCase().split(',')) {
    const [name, ...parameters] = part.trim().split(';');
    const q = parameters.map((p) => /^\s*q=([\d.]+)\s*$/.exec(p)).find(Boolean);
    admitted.set(name.trim(), q ? Number(q[1]) : 1);
  }
  const ok = (name) => (admitted.get(name) ?? admitted.get('*') ?? 0) > 0;
  return [['br', '.br'], ['gzip', '.gz']].filter(([name]) => ok(name));
}

async function readFirst(candidates) {
  for (const [encoding, path] of candidates) {
    try {
      if ((await stat(path)).isFile()) return { encoding, body: await readFile(path) };
    } catch {
      // not there: try the next
    }
  }
  return null;
}

// Starts serving `folder`; port 0 picks a free one. Resolves to { server, url }.
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const file = fileFor(root, new URL(request.url, 'http://127.0.0.1').pathname);
    if (!file || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(file ? 405 : 404).end();
      return;
    }
    if (!(await stat(file).then((s) => s.isFile(), () => false))) {
      response.writeHead(404).end();
      return;
    }
    const copies = acceptedEncodings(request.headers['accept-encoding']).map(([name, ending]) => [name, file + ending]);
    const found = await readFirst([...copies, [null, file]]);
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Content-Length': found.body.length,
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    if (found.encoding) headers['Content-Encoding'] = found.encoding;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : found.body);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      const { port: bound } = /** @type {import('node:net').AddressInfo} */ (server.address());
      done({ server, url: `http://127.0.0.1:${bound}/` });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port = '8000'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/tools/serve.mjs <site folder> [port]');
    process.exit(2);
  }
  const { url } = await serve(folder, Number(port));
  console.log(`aircoil: ${url}  (Ctrl+C stops)`);
}
