// The page's downloader (web/download.js) against a server that fails in each way a phone's
// download can: it must tell each failure apart, and a retry fetches only what is missing.
//   node --test tests/web/download_test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';
import { gzipSync } from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
vm.runInThisContext(readFileSync(path.join(here, '../../web/download.js'), 'utf8'));
const { downloadAll, DownloadError } = globalThis.MakeoverDownload;

const kSize = 64 * 1024;
const kBody = Buffer.from(Array.from({ length: kSize }, (_, i) => i % 251));
const kStallMs = 300;
const kGzipped = gzipSync(kBody);

// What the server does for each path; `requests` counts them.
const requests = {};
const behaviours = {
  '/whole': (res) => res.end(kBody),
  '/gzipped': (res) => res.writeHead(200, { 'Content-Encoding': 'gzip', 'Content-Length': kGzipped.length }).end(kGzipped),
  '/missing': (res) => res.writeHead(404).end(),
  '/server-error': (res) => res.writeHead(503).end(),
  // Sent without a length, so only the build's size can tell it is short or long.
  '/short': (res) => res.end(kBody.subarray(0, kSize / 2)),
  '/long': (res) => res.end(Buffer.concat([kBody, kBody.subarray(0, 10)])),
  '/dropped': (res) => {
    res.writeHead(200, { 'Content-Length': kSize });
    res.write(kBody.subarray(0, 1000), () => res.socket.destroy());
  },
  '/stalled': (res) => {
    res.writeHead(200, { 'Content-Length': kSize });
    res.write(kBody.subarray(0, 1000));
  },
};
let server, base;

before(async () => {
  server = createServer((req, res) => {
    requests[req.url] = (requests[req.url] || 0) + 1;
    (behaviours[req.url] || ((r) => r.writeHead(404).end()))(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
});

after(() => {
  server.closeAllConnections();
  server.close();
});

const file = (p) => ({ url: `${base}${p}`, size: kSize });

describe('one failed file', () => {
  const cases = [
    ['a status that is not success', '/missing', 'status', 404],
    ['a server error', '/server-error', 'status', 503],
    ['a file cut short', '/short', 'size', 0],
    ['a file longer than the build', '/long', 'size', 0],
    ['a dropped connection', '/dropped', 'network', 0],
    ['no progress for the stall time', '/stalled', 'stall', 0],
  ];
  for (const [what, p, kind, status] of cases) {
    it(`${what} is told as "${kind}" while another file downloads`, async () => {
      const done = {};
      const error = await downloadAll({ good: file('/whole'), bad: file(p) }, done, { stallMs: kStallMs }).then(
        () => null, (e) => e);
      assert.ok(error instanceof DownloadError, `rejected with ${error}`);
      assert.equal(error.kind, kind);
      assert.equal(error.file, 'bad');
      assert.equal(error.status, status);
      assert.equal(done.bad, undefined);
    });
  }
});

describe('whole downloads', () => {
  it('every file arrives with its bytes, and the progress reaches the total', async () => {
    const seen = [];
    const done = await downloadAll({ a: file('/whole'), b: file('/whole') }, {}, {
      onProgress: (bytes, total) => seen.push([bytes, total]),
    });
    assert.deepEqual(Buffer.from(done.a), kBody);
    assert.deepEqual(Buffer.from(done.b), kBody);
    assert.deepEqual(seen.at(-1), [2 * kSize, 2 * kSize]);
    assert.ok(seen.every(([bytes], i) => i === 0 || bytes >= seen[i - 1][0]), 'progress never goes back');
  });

  it('the bytes on the wire are the build\'s guess, then a compressed response\'s length', async () => {
    const seen = [];
    const done = await downloadAll({ z: { ...file('/gzipped'), wire: 999 } }, {}, {
      onProgress: (bytes, total, wire) => seen.push(wire),
    });
    assert.deepEqual(Buffer.from(done.z), kBody, 'the body is read decompressed');
    assert.deepEqual(seen[0], { left: 999, total: 999 }, 'before the response');
    assert.deepEqual(seen.at(-1), { left: 0, total: kGzipped.length });
    assert.ok(seen.slice(1).every((w, i) => w.total === kGzipped.length && (i === 0 || w.left <= seen[i].left)),
      'the wire bytes left never grow once the response tells its length');
  });

  it('a retry fetches only the files that did not finish', async () => {
    const done = {};
    requests['/whole'] = 0;
    behaviours['/later'] = (res) => res.writeHead(404).end();
    const files = { good: file('/whole'), late: file('/later') };
    await assert.rejects(downloadAll(files, done), (e) => e.kind === 'status');
    assert.ok(done.good, 'the finished file is kept');
    behaviours['/later'] = behaviours['/whole'];
    await downloadAll(files, done);
    assert.deepEqual(Buffer.from(done.late), kBody);
    assert.equal(requests['/whole'], 1, 'the finished file was not fetched again');
  });
});
