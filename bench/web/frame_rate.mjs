// Measures the browser build in headless Chromium (software WebGL): time to the first frame,
// and frames per second over a few seconds on the title screen and on the spa stage.
//   node bench/web/frame_rate.mjs SITE_DIR [SECONDS] [DEVICE_PIXEL_RATIO]
// Wall-clock figures for notes, not a test: they depend on the machine and its load.
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveFolder } from '../../scripts/web-serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(here, '../../tests/web/'))('playwright-core');
const [site, seconds = '5', dpr = '1'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web/frame_rate.mjs SITE_DIR [SECONDS] [DEVICE_PIXEL_RATIO]');
  process.exit(2);
}

const { server, url } = await serveFolder(site);
const browser = await chromium.launch({
  executablePath: process.env.MAKEOVER_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  chromiumSandbox: process.getuid?.() !== 0,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic'],
});
try {
  const page = await (await browser.newContext({ viewport: { width: 600, height: 800 }, deviceScaleFactor: Number(dpr), hasTouch: true })).newPage();
  let inSpa = false;
  page.on('console', (m) => {
    inSpa = inSpa || m.text().includes('"scene":"Spa_View"');
  });
  await page.goto(`${url}index.html?trace=1`);
  const untilFrame = (n) => page.waitForFunction((t) => window.makeoverStats.lastFrame >= t, n, { timeout: 0, polling: 5 });
  await untilFrame(1);
  const first = await page.evaluate(() => window.makeoverStats.firstFrameMs);
  const box = await page.locator('#canvas').boundingBox();
  // Taps, each followed by a number of the game's frames (a slow machine slows the game).
  const frame = () => page.evaluate(() => window.makeoverStats.lastFrame);
  const tap = async (x, y, frames) => {
    await page.touchscreen.tap(box.x + (x / 768) * box.width, box.y + (1 - y / 1024) * box.height);
    await untilFrame((await frame()) + frames);
  };
  const rate = async () => {
    const before = await page.evaluate(() => window.makeoverStats.frames);
    const t0 = Date.now();
    await page.waitForTimeout(Number(seconds) * 1000);
    const after = await page.evaluate(() => window.makeoverStats.frames);
    return ((after - before) * 1000) / (Date.now() - t0);
  };
  await untilFrame(120);
  const title = await rate();
  await tap(441, 561, 90);
  await tap(700, 477, 90);
  await tap(384, 512, 300);
  if (!inSpa) throw new Error('the taps did not reach the spa stage');
  const spa = await rate();
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  console.log(`canvas ${canvas.join('x')} pixels; first frame ${first.toFixed(0)} ms after navigation; ` +
    `title ${title.toFixed(1)} fps; spa ${spa.toFixed(1)} fps`);
} finally {
  await browser.close();
  server.close();
}
