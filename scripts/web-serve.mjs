// Serves a folder over HTTP on 127.0.0.1 only, for the browser build and its test: the
// precompressed copy of a file (FILE.br, FILE.gz) where the browser takes it, validators on
// every file, and a year's cache life for names that carry their content's hash.
//   node scripts/web-serve.mjs FOLDER [PORT]    prints the address, serves until stopped
import { promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { pipeline } from 'node:stream';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// Precompressed copies, in the order they are preferred.
const kEncodings = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];

// The web build names files by their content (page.0123abcd.js): such a file never changes.
const kHashedName = /\.[0-9a-f]{8,}\.[a-z0-9]+$/;

// The content codings the request accepts (a q of 0 refuses one).
function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

// The file's real path when it lies inside the root (links followed), else null.
async function insideRoot(root, file) {
  const real = await fs.realpath(file).catch(() => null);
  return real && real.startsWith(root + path.sep) ? real : null;
}

function etagMatches(header, etag) {
  return header.split(',').some((tag) => tag.trim() === '*' || tag.trim().replace(/^W\//, '') === etag);
}

async function answer(root, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  let urlPath;
  try {
    urlPath = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  } catch {
    urlPath = null;
  }
  if (urlPath === null || urlPath.includes('\0')) {
    res.writeHead(400, { 'Content-Type': 'text/plain' }).end('bad request\n');
    return;
  }
  const wanted = path.join(root, path.normalize(urlPath.endsWith('/') ? `${urlPath}index.html` : urlPath));
  const real = wanted.startsWith(root + path.sep) ? await insideRoot(root, wanted) : null;
  const stat = real ? await fs.stat(real).catch(() => null) : null;
  if (!stat || !stat.isFile()) {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }

  const accepted = acceptedEncodings(req.headers['accept-encoding']);
  let chosen = { file: real, encoding: null };
  let varies = false;
  for (const { name, suffix } of kEncodings) {
    const copy = await insideRoot(root, real + suffix);
    if (!copy) continue;
    varies = true;
    if (!chosen.encoding && accepted.has(name)) chosen = { file: copy, encoding: name };
  }

  let handle;
  try {
    handle = await fs.open(chosen.file, 'r');
  } catch (e) {
    const status = e.code === 'EACCES' || e.code === 'EPERM' ? 403 : 500;
    res.writeHead(status, { 'Content-Type': 'text/plain' }).end(status === 403 ? 'forbidden\n' : 'cannot read\n');
    return;
  }
  try {
    const opened = await handle.stat();
    const etag = `"${opened.size.toString(36)}-${Math.floor(opened.mtimeMs).toString(36)}${chosen.encoding ? `-${chosen.encoding}` : ''}"`;
    const headers = {
      ETag: etag,
      'Last-Modified': opened.mtime.toUTCString(),
      'Cache-Control': kHashedName.test(real) ? 'public, max-age=31536000, immutable' : 'no-cache',
    };
    if (varies) headers.Vary = 'Accept-Encoding';
    const since = Date.parse(req.headers['if-modified-since'] || '');
    const unchanged = req.headers['if-none-match'] !== undefined
      ? etagMatches(req.headers['if-none-match'], etag)
      : Number.isFinite(since) && Math.floor(opened.mtimeMs / 1000) * 1000 <= since;
    if (unchanged) {
      res.writeHead(304, headers).end();
      return;
    }
    headers['Content-Type'] = types[path.extname(real)] || 'application/octet-stream';
    headers['Content-Length'] = opened.size;
    if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    const body = handle.createReadStream();
    handle = null;
    // A read that fails or a client that goes away ends this response only.
    pipeline(body, res, (error) => {
      if (error) res.destroy();
    });
  } finally {
    await handle?.close();
  }
}

// Resolves with the server and its address once it listens; port 0 picks a free one.
export async function serveFolder(folder, port = 0) {
  const root = await fs.realpath(path.resolve(folder));
  const server = createServer((req, res) => {
    answer(root, req, res).catch(() => {
      if (res.headersSent) {
        res.destroy();
      } else {
        res.writeHead(500, { 'Content-Type': 'text/plain' }).end('cannot read\n');
      }
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node scripts/web-serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await serveFolder(folder, Number(port ?? 8080));
  console.log(`Serving ${folder} at ${url} (Ctrl-C stops)`);
}
