// Measures what a phone downloads in headless Chromium: bytes the server sends on the first
// visit, on a reload, and on a reload past the service worker (the browser's own cache and
// the server's validators alone), and the time from navigation to the game's first frame on the
// local link and on emulated fast and slow 4G (the browser's developer tools' figures).
//   taskset -c 0,1 node bench/web/download.mjs SITE_DIR
// Wall-clock figures for notes, not a test: they depend on the machine and its load.
import { serveFolder } from '../../scripts/web-serve.mjs';
import { kPhone, launch } from '../../tests/web/chromium.mjs';
import { kStuckMs } from '../../tests/web/touch_player.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/web/download.mjs SITE_DIR');
  process.exit(2);
}

// Bytes per second and milliseconds of latency.
const kLinks = {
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

// Waits for the first frame, then for the page's background work (a service worker keeping
// the site) to settle; returns the first frame's time after navigation.
async function firstFrame(page) {
  await page.waitForFunction(() => window.makeoverStats?.lastFrame >= 1, null, { timeout: kStuckMs, polling: 20 });
  const ms = await page.evaluate(() => window.makeoverStats.firstFrameMs);
  await page.evaluate(async () => {
    const registrations = navigator.serviceWorker ? await navigator.serviceWorker.getRegistrations() : [];
    if (registrations.length > 0) await navigator.serviceWorker.ready;
  });
  await page.waitForFunction(() => window.makeoverStats.lastFrame >= 120, null, { timeout: kStuckMs, polling: 20 });
  return ms;
}

const browser = await launch(['--use-angle=swiftshader', '--enable-unsafe-swiftshader']);
try {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  let before = sent();
  await page.goto(`${url}index.html`);
  const local = await firstFrame(page);
  const firstVisit = sent() - before;
  before = sent();
  await page.reload();
  const reloaded = await firstFrame(page);
  const reload = sent() - before;
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setBypassServiceWorker', { bypass: true });
  before = sent();
  await page.reload();
  const bypassed = await firstFrame(page);
  const reloadPastWorker = sent() - before;
  await context.close();
  console.log(`first visit: ${firstVisit} bytes, first frame ${(local / 1000).toFixed(2)} s`);
  console.log(`reload: ${reload} bytes, first frame ${(reloaded / 1000).toFixed(2)} s`);
  console.log(`reload past the service worker: ${reloadPastWorker} bytes, first frame ${(bypassed / 1000).toFixed(2)} s`);

  for (const [name, link] of Object.entries(kLinks)) {
    const throttled = await browser.newContext(kPhone);
    const p = await throttled.newPage();
    const cdp = await throttled.newCDPSession(p);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, ...link });
    await p.goto(`${url}index.html`);
    console.log(`${name}: first frame ${((await firstFrame(p)) / 1000).toFixed(1)} s after navigation`);
    await throttled.close();
  }
} finally {
  await browser.close();
  server.close();
}
