// Measures the browser build on a phone (412 x 915 at 2.6 device pixels a CSS pixel, real
// touch) in headless Chromium: drawn frames a wall second, game seconds a wall second and
// the main thread's busy share and busy milliseconds a drawn frame, on the title, while a
// brush stroke paints the spa's mask, with the spa's steamer over the face, while a makeup
// brush paints the cheeks and while a finger drags the dress-up's list of dresses up and down. With a
// SLOWDOWN, the page's CPU is slowed that many times (Chromium's CPU throttling, as its
// developer tools offer: 4 is their mid-range phone), from when the title is shown. SCENES
// (title,brush,steamer,painting,list by default) names the ones measured.
//   taskset -c 0,1 node bench/web/frame_rate.mjs SITE_DIR [SECONDS] [SLOWDOWN] [SCENES]
// Wall-clock figures for notes, not a test: they depend on the machine and its load.
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveFolder } from '../../scripts/web-serve.mjs';
import { benchGraphics, kPhone, launch } from '../../tests/web/chromium.mjs';
import { parseScript, TouchPlayer } from '../../tests/web/touch_player.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kScenes = ['title', 'brush', 'steamer', 'painting', 'list'];
const [site, secondsArg = '10', slowdownArg = '1', scenesArg = kScenes.join(',')] = process.argv.slice(2);
const seconds = Number(secondsArg);
const slowdown = Number(slowdownArg);
const wanted = new Set(scenesArg.split(','));
if (!site || !(seconds > 0) || !(slowdown >= 1) || [...wanted].some((s) => !kScenes.includes(s))) {
  console.error(`usage: node bench/web/frame_rate.mjs SITE_DIR [SECONDS] [SLOWDOWN] [${kScenes.join(',')}]`);
  process.exit(2);
}
const kFps = 60;
const kMoveMs = 1000 / 60;

// The spa script up to the steamer held over the face (its shot there ends the part played).
async function stepsToSteamer() {
  const file = path.join(here, '../../replays/spa.txt');
  const steps = parseScript(await fs.readFile(file, 'utf8'), file);
  return steps.slice(0, steps.findIndex((s) => s.op === 'shot' && s.args[0] === 'spa-11-steam.png'));
}

async function open(browser, url) {
  const context = await browser.newContext(kPhone);
  const page = await context.newPage();
  const player = new TouchPlayer(page, await context.newCDPSession(page));
  await page.goto(`${url}index.html`);
  await player.untilFrame(1);
  await player.place();
  await player.cdp.send('Performance.enable');
  if (slowdown > 1) await player.cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  return { context, player };
}

// The page's clock and counters, and the seconds its main thread has spent on tasks.
async function sample(player) {
  const counters = await player.page.evaluate(() => ({
    t: performance.now(), drawn: window.makeoverStats.frames, step: window.makeoverStats.lastFrame,
  }));
  const { metrics } = await player.cdp.send('Performance.getMetrics');
  return { ...counters, busy: metrics.find((m) => m.name === 'TaskDuration').value };
}

// Drawn frames and game seconds, each a wall second, over the measuring time; with finger(t)
// (t in wall seconds, a design point) the finger held down moves along it every 1/60 s.
async function measure(player, finger = null) {
  const a = await sample(player);
  const started = Date.now();
  while (Date.now() - started < seconds * 1000) {
    if (finger) {
      const at = player.toPage(...finger((Date.now() - started) / 1000));
      await player.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ ...at, id: 1, radiusX: 4, radiusY: 4 }] });
    }
    await new Promise((resolve) => setTimeout(resolve, finger ? kMoveMs : 100));
  }
  const b = await sample(player);
  const wall = (b.t - a.t) / 1000;
  return {
    fps: (b.drawn - a.drawn) / wall,
    speed: (b.step - a.step) / kFps / wall,
    busy: (b.busy - a.busy) / wall,
    busyMs: (1000 * (b.busy - a.busy)) / Math.max(1, b.drawn - a.drawn),
  };
}

// Back and forth along a line, once every `period` seconds: a finger's path at wall time t.
const sweep = (from, to, period) => (t) => {
  const f = (1 - Math.cos((2 * Math.PI * t) / period)) / 2;
  return [from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f];
};

// Taps each [x, y, frames] in turn, waiting that many frames after each.
async function tapThrough(player, taps) {
  for (const [x, y, frames] of taps) {
    await player.tap(x, y);
    await player.frames(frames);
  }
}

const canvasSize = (player) =>
  player.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);

const { server, url } = await serveFolder(site);
const browser = await launch(benchGraphics());
const results = {};
try {
  let canvas = null;
  if (wanted.has('title') || wanted.has('brush')) {
    const first = await open(browser, url);
    await first.player.frames(120);
    if (wanted.has('title')) results.title = await measure(first.player);
    // Play, the next page of stages, the spa; its tools open once the shelf has swept in.
    await tapThrough(first.player, [[441, 561, 60], [700, 477, 72], [384, 512, 246]]);
    await first.player.touch('touchStart', 438, 145);
    if (wanted.has('brush')) {
      results.brush = await measure(first.player, (t) => [395 + 145 * Math.sin(2 * Math.PI * t), 500 + 150 * Math.sin((2 * Math.PI * t) / 3.7)]);
    }
    await first.player.touch('touchEnd', 395, 500);
    canvas = await canvasSize(first.player);
    await first.context.close();
  }

  if (wanted.has('steamer')) {
    const second = await open(browser, url);
    await second.player.play(await stepsToSteamer());
    results.steamer = await measure(second.player, (t) => [392 + 120 * Math.cos(2 * Math.PI * t * 0.7), 520 + 60 * Math.sin(2 * Math.PI * t * 0.7)]);
    canvas = await canvasSize(second.player);
    await second.context.close();
  }

  // The makeup stage (title, the stage selection's next page twice, its icon); the blush's
  // page and its third shade, then a brush over both cheeks.
  if (wanted.has('painting')) {
    const third = await open(browser, url);
    await tapThrough(third.player, [[441, 561, 60], [700, 477, 72], [700, 477, 72], [384, 512, 90], [375, 95, 30], [90, 485, 30]]);
    await third.player.touch('touchStart', 240, 425);
    results.painting = await measure(third.player, sweep([240, 425], [520, 470], 2));
    await third.player.touch('touchEnd', 520, 470);
    canvas = await canvasSize(third.player);
    await third.context.close();
  }

  // The dress-up stage (the stage selection's next page three times, its icon), its dresses'
  // list opened, then a finger drags the list up and down.
  if (wanted.has('list')) {
    const fourth = await open(browser, url);
    await tapThrough(fourth.player, [[441, 561, 60], [700, 477, 72], [700, 477, 72], [700, 477, 72], [384, 512, 60], [676, 676, 40]]);
    await fourth.player.touch('touchStart', 70, 700);
    results.list = await measure(fourth.player, sweep([70, 700], [70, 300], 1.5));
    await fourth.player.touch('touchEnd', 70, 700);
    canvas = await canvasSize(fourth.player);
    await fourth.context.close();
  }

  console.log(`canvas ${canvas?.join(' x ')} pixels, ${seconds} s each, CPU slowed ${slowdown} times`);
  for (const [what, r] of Object.entries(results)) {
    console.log(
      `${what}: ${r.fps.toFixed(1)} drawn frames a second, game time ${r.speed.toFixed(2)} of real time, ` +
        `main thread busy ${(100 * r.busy).toFixed(0)} %, ${r.busyMs.toFixed(2)} ms a drawn frame`,
    );
  }
} finally {
  await browser.close();
  server.close();
}
