// Serves a folder over HTTP on 127.0.0.1 only, for the browser build and its test: the
// precompressed copy of a file (FILE.br, FILE.gz) where the browser takes it, validators on
// every file, and a year's cache life for names that carry their content's hash. Each
// connection is answered one request at a time, and what a client can hold is bounded: the
// requests it queues, the connections, and the time it may stop reading.
//   node scripts/web-serve.mjs FOLDER [PORT] [--stall-seconds S]
//     prints the address, serves until stopped; S (default 30) is how long a client may
//     take nothing of an answer before it is dropped
import { constants as fsConstants, promises as fs } from 'node:fs';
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

// Requests a connection may have waiting behind the one being answered; a client that
// pipelines more is dropped (browsers do not pipeline at all).
const kMaxQueuedRequests = 16;
// Connections held at once; more are closed as they come.
const kMaxConnections = 128;
// A request's headers, and the whole request, must arrive within these.
const kHeadersMs = 10_000;
const kRequestMs = 20_000;
const kDefaultStallSeconds = 30;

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

// The real path of a regular file inside the root, else null: a FIFO would hold one of the
// file system's threads until a writer came, and a folder has no bytes to send.
async function regularInsideRoot(root, file) {
  const real = await insideRoot(root, file);
  const stat = real ? await fs.stat(real).catch(() => null) : null;
  return stat && stat.isFile() ? real : null;
}

function etagMatches(header, etag) {
  return header.split(',').some((tag) => tag.trim() === '*' || tag.trim().replace(/^W\//, '') === etag);
}

async function answer(root, req, res, turn) {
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
    const copy = await regularInsideRoot(root, real + suffix);
    if (!copy) continue;
    varies = true;
    if (!chosen.encoding && accepted.has(name)) chosen = { file: copy, encoding: name };
  }

  let handle;
  try {
    // Without waiting: a file swapped for a FIFO since its check does not block the open.
    handle = await fs.open(chosen.file, fsConstants.O_RDONLY | fsConstants.O_NONBLOCK);
  } catch (e) {
    const status = e.code === 'EACCES' || e.code === 'EPERM' ? 403 : 500;
    res.writeHead(status, { 'Content-Type': 'text/plain' }).end(status === 403 ? 'forbidden\n' : 'cannot read\n');
    return;
  }
  try {
    const opened = await handle.stat();
    // The client may have gone while the file was looked up.
    if (turn.closed) return;
    if (!opened.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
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
    turn.body = body;
    // A read that fails or a client that goes away ends this response only, and closes
    // the file with it.
    pipeline(body, res, (error) => {
      if (error) res.destroy();
    });
  } finally {
    await handle?.close();
  }
}

// A connection's turn: the requests waiting, and the file being sent. Node's server hands
// over every pipelined request at once; they are answered here one after the other, so that
// a file is opened only when its answer starts.
function turnOf(socket) {
  if (socket.makeoverTurn) return socket.makeoverTurn;
  const turn = { waiting: [], busy: false, closed: false, body: null };
  socket.makeoverTurn = turn;
  socket.once('close', () => {
    turn.closed = true;
    for (const [, res] of turn.waiting) res.destroy();
    turn.waiting.length = 0;
    turn.body?.destroy();
    turn.body = null;
  });
  return turn;
}

function answerNext(root, turn) {
  if (turn.busy || turn.closed || turn.waiting.length === 0) return;
  turn.busy = true;
  const [req, res] = turn.waiting.shift();
  let ended = false;
  const done = () => {
    if (ended) return;
    ended = true;
    turn.busy = false;
    turn.body = null;
    answerNext(root, turn);
  };
  res.once('finish', done);
  res.once('close', done);
  answer(root, req, res, turn).catch(() => {
    if (res.headersSent) {
      res.destroy();
    } else {
      res.writeHead(500, { 'Content-Type': 'text/plain' }).end('cannot read\n');
    }
  });
}

// Resolves with the server and its address once it listens; port 0 picks a free one.
// stallSeconds is how long a connection may take nothing of its answer (or send nothing
// while idle between requests) before it is dropped.
export async function serveFolder(folder, port = 0, { stallSeconds = kDefaultStallSeconds } = {}) {
  const root = await fs.realpath(path.resolve(folder));
  const server = createServer({ headersTimeout: kHeadersMs, requestTimeout: kRequestMs }, (req, res) => {
    const turn = turnOf(req.socket);
    if (turn.waiting.length >= kMaxQueuedRequests) {
      req.socket.destroy();
      return;
    }
    turn.waiting.push([req, res]);
    answerNext(root, turn);
  });
  server.maxConnections = kMaxConnections;
  server.setTimeout(stallSeconds * 1000, (socket) => socket.destroy());
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const stallAt = args.indexOf('--stall-seconds');
  const stallSeconds = stallAt >= 0 ? Number(args.splice(stallAt, 2)[1]) : kDefaultStallSeconds;
  const [folder, port] = args;
  if (!folder || !(stallSeconds > 0)) {
    console.error('usage: node scripts/web-serve.mjs FOLDER [PORT] [--stall-seconds S]');
    process.exit(2);
  }
  const { url } = await serveFolder(folder, Number(port ?? 8080), { stallSeconds });
  console.log(`Serving ${folder} at ${url} (Ctrl-C stops)`);
}
