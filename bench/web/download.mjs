// Measures what a phone downloads in headless Chromium, on the local link and on emulated fast
// and slow 4G (the browser's developer tools' figures): the bytes and the time from navigation
// to the title's first frame, and to the whole site (every group of the pack in and the
// service worker holding the site); then the bytes of a reload and of a reload past the
// service worker (the browser's own cache and the server's validators alone). With --files,
// each first visit also lists every response the server sent: when it ended, its bytes
// (headers included) and its status and encoding, marked where it ended after the first frame.
//   taskset -c 0,1 node bench/web/download.mjs SITE_DIR [--files]
// Wall-clock figures for notes, not a test: they depend on the machine and its load.
import { serveFolder } from '../../scripts/web-serve.mjs';
import { benchGraphics, kPhone, launch } from '../../tests/web/chromium.mjs';
import { kStuckMs } from '../../tests/web/touch_player.mjs';

const site = process.argv[2];
const listFiles = process.argv.includes('--files');
if (!site) {
  console.error('usage: node bench/web/download.mjs SITE_DIR [--files]');
  process.exit(2);
}

// Bytes per second and milliseconds of latency.
const kLinks = {
  local: null,
  'fast 4G': { downloadThroughput: (9e6 / 8) * 0.9, uploadThroughput: (1.5e6 / 8) * 0.9, latency: 60 * 2.75 },
  'slow 4G': { downloadThroughput: (1.6e6 / 8) * 0.9, uploadThroughput: (750e3 / 8) * 0.9, latency: 150 * 3.75 },
};

const { server, url } = await serveFolder(site);
// Every byte written to any connection, headers included.
const sockets = new Set();
let closedBytes = 0;
server.on('connection', (socket) => {
  sockets.add(socket);
  socket.on('close', () => {
    closedBytes += socket.bytesWritten;
    sockets.delete(socket);
  });
});
const sent = () => closedBytes + [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);

// Every response as it ends: its address, status, encoding, bytes and the time it ended. A
// response's bytes are what its socket wrote while it was the socket's current one (a
// connection answers one request at a time).
const responses = [];
server.on('request', (req, res) => {
  const socket = req.socket;
  const start = socket.bytesWritten;
  res.on('close', () => {
    responses.push({ url: req.url, status: res.statusCode, encoding: res.getHeader('Content-Encoding') || '-',
      bytes: socket.bytesWritten - start, at: Date.now() });
  });
});

function printResponses(list, navigatedAt, firstFrameAt) {
  for (const r of list) {
    const after = r.at > firstFrameAt ? ' (after the first frame)' : '';
    console.log(`  ${((r.at - navigatedAt) / 1000).toFixed(2).padStart(6)} s ${String(r.bytes).padStart(9)} ${r.status} ` +
      `${r.encoding.padEnd(4)} ${r.url}${after}`);
  }
}

const until = (page, condition) => page.waitForFunction(condition, null, { timeout: kStuckMs, polling: 20 });

// The bytes the page had received when its first frame was drawn: the page and every file
// whose response had ended by then, headers included (the browser's resource timing).
const bytesBeforeFirstFrame = (page) => page.evaluate(() => {
  const at = window.makeoverStats.firstFrameMs;
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  return entries.filter((e) => e.responseEnd <= at).reduce((sum, e) => sum + e.transferSize, 0);
});

const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;

const browser = await launch(benchGraphics());
try {
  for (const [name, link] of Object.entries(kLinks)) {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    if (link) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, ...link });
    }
    const before = sent();
    const firstResponse = responses.length;
    const navigatedAt = Date.now();
    await page.goto(`${url}index.html`);
    await until(page, () => window.makeoverStats?.lastFrame >= 1);
    await until(page, () => window.makeoverStats.siteKeptMs !== null);
    const whole = sent() - before;
    const { firstFrameMs, allFilesMs, siteKeptMs } = await page.evaluate(() => window.makeoverStats);
    const origin = await page.evaluate(() => performance.timeOrigin);
    console.log(`${name}: title's first frame ${seconds(firstFrameMs)}, ${await bytesBeforeFirstFrame(page)} bytes; ` +
      `every file ${seconds(allFilesMs)}, whole site kept ${seconds(siteKeptMs)}, ${whole} bytes`);
    if (listFiles) printResponses(responses.slice(firstResponse), navigatedAt, origin + firstFrameMs);
    if (name === 'local') {
      let mark = sent();
      const reloadResponse = responses.length;
      await page.reload();
      await until(page, () => window.makeoverStats?.lastFrame >= 120);
      const reload = sent() - mark;
      if (listFiles) printResponses(responses.slice(reloadResponse), Date.now(), Infinity);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.setBypassServiceWorker', { bypass: true });
      mark = sent();
      await page.reload();
      await until(page, () => window.makeoverStats?.lastFrame >= 120);
      console.log(`local reload: ${reload} bytes; reload past the service worker: ${sent() - mark} bytes`);
    }
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
