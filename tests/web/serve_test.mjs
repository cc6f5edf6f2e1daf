// The project's web server (scripts/web-serve.mjs), run as its own process on a small site:
// bad requests get their status and the server goes on; precompressed copies, validators
// and cache lives.
//   node --test tests/web/serve_test.mjs
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { promises as fs } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const serverScript = path.join(here, '../../scripts/web-serve.mjs');

const kPage = Buffer.from(`<!doctype html><title>t</title>${'<p>words words words</p>'.repeat(200)}`);
const kScript = Buffer.from(`console.log(${JSON.stringify('x'.repeat(5000))});`);
// Large enough that a client can go away while it is still being sent.
const kBig = Buffer.alloc(8 * 1024 * 1024, 7);

let base, outside, server, url;

// Starts the server on the site; as root it runs as nobody, so that a file without read
// permission cannot be opened (root reads any file).
async function startServer(site) {
  const asNobody = process.getuid?.() === 0 ? ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups'] : [];
  const command = [...asNobody, process.execPath, serverScript, site, '0'];
  const child = spawn(command[0], command.slice(1), { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /at (http:\/\/\S+\/)/.exec(out);
      if (m) resolve(m[1]);
    });
    child.once('exit', (code) => reject(new Error(`the server exited (${code}): ${out}`)));
  });
  return { child, address };
}

// A request written as raw text, for request lines no HTTP client sends; resolves with the
// status code (0 when the connection closed without one).
function rawStatus(requestLine) {
  const { port } = new URL(url);
  return new Promise((resolve, reject) => {
    const socket = net.connect(Number(port), '127.0.0.1', () => socket.write(`${requestLine}\r\nHost: x\r\nConnection: close\r\n\r\n`));
    let text = '';
    socket.on('data', (d) => {
      text += d;
    });
    socket.on('end', () => resolve(Number(/^HTTP\/1\.1 (\d+)/.exec(text)?.[1] ?? 0)));
    socket.on('error', reject);
  });
}

function get(file, headers = {}) {
  return fetch(new URL(file, url), { headers });
}

before(async () => {
  base = await fs.mkdtemp(path.join(os.tmpdir(), 'makeover-serve-'));
  const site = path.join(base, 'site');
  outside = path.join(base, 'outside.txt');
  await fs.mkdir(site);
  await fs.writeFile(path.join(site, 'index.html'), kPage);
  await fs.writeFile(path.join(site, 'index.html.gz'), zlib.gzipSync(kPage));
  await fs.writeFile(path.join(site, 'index.html.br'), zlib.brotliCompressSync(kPage));
  await fs.writeFile(path.join(site, 'game.0123abcd.js'), kScript);
  await fs.writeFile(path.join(site, 'game.0123abcd.js.gz'), zlib.gzipSync(kScript));
  await fs.writeFile(path.join(site, 'big.data'), kBig);
  await fs.writeFile(path.join(site, 'secret.txt'), 'not for anyone\n');
  await fs.chmod(path.join(site, 'secret.txt'), 0o000);
  await fs.writeFile(outside, 'outside the site\n');
  await fs.symlink(outside, path.join(site, 'escape.txt'));
  await fs.symlink(path.join(site, 'index.html'), path.join(site, 'alias.html'));
  for (const dir of [base, site]) await fs.chmod(dir, 0o755);
  ({ child: server, address: url } = await startServer(site));
});

after(async () => {
  server?.kill();
  await fs.rm(base, { recursive: true, force: true });
});

describe('bad requests', () => {
  const cases = [
    ['a malformed escape', 'GET /% HTTP/1.1', 400],
    ['an escape of a broken UTF-8 sequence', 'GET /%E0%A4%A HTTP/1.1', 400],
    ['a URL that cannot be parsed', 'GET http://[ HTTP/1.1', 400],
    ['a NUL in the path', 'GET /index.html%00.png HTTP/1.1', 400],
    ['a path climbing out of the site', 'GET /../outside.txt HTTP/1.1', 404],
    ['an escaped climb', 'GET /..%2foutside.txt HTTP/1.1', 404],
    ['a link inside the site to a file outside it', 'GET /escape.txt HTTP/1.1', 404],
    ['a file that cannot be opened', 'GET /secret.txt HTTP/1.1', 403],
    ['a method it does not serve', 'POST /index.html HTTP/1.1', 405],
  ];
  for (const [what, line, status] of cases) {
    it(`${what} gets ${status}, and the next request is served`, async () => {
      assert.equal(await rawStatus(line), status);
      const next = await get('index.html');
      assert.equal(next.status, 200);
      assert.deepEqual(Buffer.from(await next.arrayBuffer()), kPage);
    });
  }

  it('a link to a file inside the site is served', async () => {
    const res = await get('alias.html');
    assert.equal(res.status, 200);
  });

  it('a client that goes away during a download ends that response only', async () => {
    const { port } = new URL(url);
    await new Promise((resolve, reject) => {
      const socket = net.connect(Number(port), '127.0.0.1', () => socket.write('GET /big.data HTTP/1.1\r\nHost: x\r\n\r\n'));
      socket.once('data', () => {
        socket.destroy();
        resolve();
      });
      socket.on('error', reject);
    });
    const res = await get('big.data');
    assert.equal(res.status, 200);
    assert.equal((await res.arrayBuffer()).byteLength, kBig.length);
  });
});

describe('compressed copies', () => {
  // Node's fetch decodes the body; raw requests show what was sent.
  const cases = [
    ['br, gzip', 'br'],
    ['gzip, deflate, br', 'br'],
    ['gzip', 'gzip'],
    ['br;q=0, gzip', 'gzip'],
    ['identity', undefined],
    ['', undefined],
  ];
  for (const [accept, encoding] of cases) {
    it(`Accept-Encoding "${accept}" gets ${encoding ?? 'the file as it is'}`, async () => {
      const res = await get('index.html', { 'Accept-Encoding': accept });
      assert.equal(res.status, 200);
      assert.equal(res.headers.get('content-encoding') ?? undefined, encoding);
      assert.equal(res.headers.get('vary'), 'Accept-Encoding');
      assert.equal(res.headers.get('content-type'), 'text/html; charset=utf-8');
      assert.deepEqual(Buffer.from(await res.arrayBuffer()), kPage);
    });
  }

  it('a file with only a gzip copy falls back to it when brotli is asked first', async () => {
    const res = await get('game.0123abcd.js', { 'Accept-Encoding': 'br, gzip' });
    assert.equal(res.headers.get('content-encoding'), 'gzip');
    assert.deepEqual(Buffer.from(await res.arrayBuffer()), kScript);
  });

  it('a file without copies does not vary', async () => {
    const res = await get('big.data', { 'Accept-Encoding': 'br, gzip' });
    assert.equal(res.headers.get('content-encoding'), null);
    assert.equal(res.headers.get('vary'), null);
    await res.arrayBuffer();
  });
});

describe('validators and cache lives', () => {
  it('each copy has its own validator, and a matching one gets 304 without a body', async () => {
    const br = await get('index.html', { 'Accept-Encoding': 'br' });
    const plain = await get('index.html', { 'Accept-Encoding': 'identity' });
    await Promise.all([br.arrayBuffer(), plain.arrayBuffer()]);
    const tag = br.headers.get('etag');
    assert.ok(tag && plain.headers.get('etag'));
    assert.notEqual(tag, plain.headers.get('etag'));
    const again = await get('index.html', { 'Accept-Encoding': 'br', 'If-None-Match': tag });
    assert.equal(again.status, 304);
    assert.equal((await again.arrayBuffer()).byteLength, 0);
    const other = await get('index.html', { 'Accept-Encoding': 'identity', 'If-None-Match': tag });
    assert.equal(other.status, 200);
    await other.arrayBuffer();
  });

  it('a date no older than the file gets 304', async () => {
    const first = await get('index.html');
    await first.arrayBuffer();
    const res = await get('index.html', { 'If-Modified-Since': first.headers.get('last-modified') });
    assert.equal(res.status, 304);
    const older = await get('index.html', { 'If-Modified-Since': new Date(0).toUTCString() });
    assert.equal(older.status, 200);
    await older.arrayBuffer();
  });

  const lives = [
    ['index.html', 'no-cache'],
    ['game.0123abcd.js', 'public, max-age=31536000, immutable'],
    ['big.data', 'no-cache'],
  ];
  for (const [file, life] of lives) {
    it(`${file} is kept "${life}"`, async () => {
      const res = await get(file);
      assert.equal(res.headers.get('cache-control'), life);
      await res.arrayBuffer();
    });
  }
});
