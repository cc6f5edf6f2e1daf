// The project's web server (scripts/web-serve.mjs), run as its own process on a small site:
// bad requests get their status and the server goes on; precompressed copies, validators
// and cache lives; clients that pipeline, stall or leave hold no more than their share, and
// the server's descriptors come back once they are gone.
//   node --test tests/web/serve_test.mjs
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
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
async function startServer(site, options = []) {
  const asNobody = process.getuid?.() === 0 ? ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups'] : [];
  const command = [...asNobody, process.execPath, serverScript, site, '0', ...options];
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

// No answer within the time fails the request rather than the whole run.
function get(file, headers = {}, ms = 10_000) {
  return fetch(new URL(file, url), { headers, signal: AbortSignal.timeout(ms) });
}

// The server process's open descriptors, and its resident memory in MiB.
async function descriptors(child) {
  return (await fs.readdir(`/proc/${child.pid}/fd`)).length;
}
async function residentMiB(child) {
  const status = await fs.readFile(`/proc/${child.pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]) / 1024;
}

// Polls until the server holds at most `count` descriptors, for up to `ms`; the last count.
async function descriptorsFallTo(child, count, ms = 5000) {
  const end = Date.now() + ms;
  let now = await descriptors(child);
  while (now > count && Date.now() < end) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    now = await descriptors(child);
  }
  return now;
}

// A connection that sends the requests at once and never reads an answer.
function stallingClient(address, requests) {
  const { port } = new URL(address);
  return new Promise((resolve, reject) => {
    const socket = net.connect(Number(port), '127.0.0.1', () => {
      socket.pause();
      socket.write(requests, () => resolve(socket));
    });
    socket.on('error', () => {});
    socket.once('error', reject);
  });
}

// Resolves when the socket is closed, with whether that came before `ms` passed.
function closedWithin(socket, ms) {
  return new Promise((resolve) => {
    if (socket.destroyed) return resolve(true);
    const timer = setTimeout(() => resolve(false), ms);
    socket.once('close', () => {
      clearTimeout(timer);
      resolve(true);
    });
  });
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
  // Compressed copies that are no regular files: a FIFO, and a folder.
  await fs.writeFile(path.join(site, 'piped.txt'), 'sent as it is\n');
  execFileSync('mkfifo', [path.join(site, 'piped.txt.gz')]);
  await fs.writeFile(path.join(site, 'foldered.txt'), 'sent as it is\n');
  await fs.mkdir(path.join(site, 'foldered.txt.br'));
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

  for (const [file, accept, what] of [
    ['piped.txt', 'gzip', 'a FIFO'],
    ['foldered.txt', 'br', 'a folder'],
  ]) {
    it(`a "copy" that is ${what} is passed over for the file itself`, async () => {
      // Several at once: each blocked open would hold one of the file system's four threads.
      const answers = await Promise.all([1, 2, 3, 4, 5].map(() => get(file, { 'Accept-Encoding': accept }, 2000)));
      for (const res of answers) {
        assert.equal(res.status, 200);
        assert.equal(res.headers.get('content-encoding'), null);
        assert.equal(await res.text(), 'sent as it is\n');
      }
    });
  }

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

describe('clients that hold on', () => {
  const bigRequest = 'GET /big.data HTTP/1.1\r\nHost: x\r\n\r\n';

  // Past its queue a connection is dropped at once; within it, it holds a socket and the one
  // file being sent, and no more.
  for (const requests of [2000, 12]) {
    it(`twelve connections pipelining ${requests} requests each, never reading, leave the server answering others`, async () => {
      await (await get('index.html')).arrayBuffer();
      const restingFds = await descriptors(server);
      const restingMiB = await residentMiB(server);
      const clients = await Promise.all(Array.from({ length: 12 }, () => stallingClient(url, bigRequest.repeat(requests))));
      await new Promise((resolve) => setTimeout(resolve, 500));
      const held = await descriptors(server);
      assert.ok(held <= restingFds + 2 * clients.length, `${held} descriptors, ${restingFds} at rest`);
      // A server the stalled clients hold answers no one (the old one: nothing in 5 s); a busy
      // two-core machine running other tests beside this one may take over a second.
      const res = await get('index.html', {}, 4000);
      assert.equal(res.status, 200);
      assert.deepEqual(Buffer.from(await res.arrayBuffer()), kPage);
      const resident = await residentMiB(server);
      assert.ok(resident < restingMiB + 128, `${resident} MiB resident, ${restingMiB} at rest`);
      for (const socket of clients) socket.destroy();
      // At most the resting figure: a kept-alive connection counted at rest may have closed since.
      const after = await descriptorsFallTo(server, restingFds);
      assert.ok(after <= restingFds, `${after} descriptors after the clients left, ${restingFds} at rest`);
    });
  }

  it('a connection is answered in order up to its queue, and dropped past it', async () => {
    const { port } = new URL(url);
    const answered = (count) =>
      new Promise((resolve, reject) => {
        const socket = net.connect(Number(port), '127.0.0.1', () =>
          socket.write('GET /game.0123abcd.js HTTP/1.1\r\nHost: x\r\n\r\n'.repeat(count)));
        let text = '';
        socket.on('data', (d) => {
          text += d;
          const statuses = text.match(/HTTP\/1\.1 200/g)?.length ?? 0;
          if (statuses === count && text.endsWith(kScript.toString())) socket.destroy();
        });
        socket.on('close', () => resolve(text.match(/HTTP\/1\.1 200/g)?.length ?? 0));
        socket.on('error', reject);
      });
    assert.equal(await answered(8), 8);
    assert.ok((await answered(200)) < 200);
  });

  it('a client that stops reading is dropped once it has taken nothing for the stall time, and its file closed', async () => {
    const stalled = await startServer(path.join(base, 'site'), ['--stall-seconds', '1']);
    const restingFds = await descriptors(stalled.child);
    const socket = await stallingClient(stalled.address, bigRequest);
    try {
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal(await descriptors(stalled.child), restingFds + 2, 'the socket and the file, while it is sent');
      // The client holds on to its end; the server lets go of the socket and the file.
      assert.equal(await descriptorsFallTo(stalled.child, restingFds), restingFds);
    } finally {
      socket.destroy();
      stalled.child.kill();
    }
  });
});
