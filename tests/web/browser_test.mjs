// Plays a replay script in the browser build with real touch events in headless Chromium on
// a phone, and checks it against the same script played by the desktop program headlessly:
// the same scene changes, sounds and lifecycle in the trace, and screenshots of the same
// pictures. Then the phone's side of the page: sound from the first tap under the phone's
// autoplay rule, fullscreen, the wake lock, the compressed download, the note for a phone
// held sideways, the share, installing, offline play and failed downloads.
//   node tests/web/browser_test.mjs SITE_DIR MAKEOVER_BINARY SCRIPT OUT_DIR
// It waits on the game's frames and trace events, never on the wall clock: a loaded
// machine slows the game down, it does not change what the game does.
import { spawnSync } from 'node:child_process';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { serveFolder } from '../../scripts/web-serve.mjs';
import { fileURLToPath } from 'node:url';
import { kEmulatedGpu, kPhone, kPhoneAutoplay, launch } from './chromium.mjs';
import { openGame } from './game_page.mjs';
import { checkShare } from './share_checks.mjs';
import { checkSite } from './site_checks.mjs';
import { checkStages } from './stage_checks.mjs';
import { kStuckMs, parseScript } from './touch_player.mjs';

const [siteDir, makeoverArg, scriptPath, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node tests/web/browser_test.mjs SITE_DIR MAKEOVER_BINARY SCRIPT OUT_DIR');
  process.exit(2);
}
const makeover = makeoverArg && path.resolve(makeoverArg);
// Mean difference per colour channel (0 to 255) over a coarse grid, under which two
// pictures show the same screen. Software and WebGL drawing differ slightly, and the
// browser's touches may land a frame or two apart from the replay's.
const kSameScreen = 14;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// Scene changes, sounds and the frame loop's stops and starts, in order, without frame
// numbers: what both runs must share.
function storyOf(events) {
  const told = ['scene', 'effect', 'effects_stop', 'effects_pause', 'effects_resume', 'loop'];
  return events
    .filter((e) => told.includes(e.ev) || (e.ev === 'music' && e.op !== 'volume'))
    .map((e) => [e.ev, e.op, e.scene, e.file].filter((x) => x !== undefined).join(' '));
}

async function referenceRun(script, name = 'reference') {
  const dir = path.join(outDir, name);
  await fs.rm(dir, { recursive: true, force: true });
  await fs.mkdir(dir, { recursive: true });
  const run = spawnSync(makeover, ['--headless', '--replay', script, '--trace', 'trace.jsonl'], {
    cwd: dir,
    env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' },
    encoding: 'utf8',
  });
  if (run.status !== 0) throw new Error(`the reference replay failed (${run.status}): ${run.stderr}`);
  const lines = (await fs.readFile(path.join(dir, 'trace.jsonl'), 'utf8')).split('\n').filter(Boolean);
  return { dir, events: lines.map((l) => JSON.parse(l)) };
}

// The message the page shows in a browser started with these arguments, after this
// script (if any) ran at the start of the page.
async function messageWith(args, site, before) {
  const browser = await launch(args);
  try {
    const page = await browser.newPage();
    if (before) await page.addInitScript(before);
    await page.goto(`${site}index.html`);
    await page.locator('#message').waitFor({ state: 'visible', timeout: kStuckMs });
    return { text: await page.locator('#message-text').textContent(), canvasShown: await page.locator('#canvas').isVisible() };
  } finally {
    await browser.close();
  }
}

// A wake lock that records when it is taken and let go.
function stubWakeLock() {
  window.wakeLog = [];
  Object.defineProperty(navigator, 'wakeLock', {
    value: {
      request: async (type) => {
        const lock = new EventTarget();
        lock.type = type;
        lock.released = false;
        lock.release = async () => {
          if (lock.released) return;
          lock.released = true;
          window.wakeLog.push('release');
          lock.dispatchEvent(new Event('release'));
        };
        window.wakeLog.push('request');
        return lock;
      },
    },
  });
}

const audioState = (player) => player.read("window.Module.SDL2 && window.Module.SDL2.audioContext ? window.Module.SDL2.audioContext.state : 'none'");

// The first tap on a fresh page, under the phone's autoplay rule: the sound's state before
// and after it, and whether fullscreen was asked for. Nothing reads the page through the
// driver's own evaluation first, which would count as the player's activation.
async function firstTap(browser, site) {
  const context = await browser.newContext(kPhone);
  try {
    const { player } = await openGame(context, site, { query: '' });
    await player.frames(30);
    // The browser takes the canvas's pixels away and gives the canvas back: the game puts its
    // whole picture on it again, though little of the title moves.
    const level = () => player.read(`(() => {
      const px = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 768, 1024).data;
      let sum = 0;
      for (let i = 0; i < px.length; i += 4) sum += px[i] + px[i + 1] + px[i + 2];
      return sum / (px.length / 4) / 3;
    })()`);
    const shown = await level();
    await player.read(`(() => {
      const canvas = document.getElementById('canvas');
      canvas.getContext('2d').fillRect(0, 0, canvas.width, canvas.height);
      canvas.dispatchEvent(new Event('contextrestored'));
    })()`);
    await player.frames(3);
    const restored = { shown, after: await level() };
    const before = await audioState(player);
    // The title's play button.
    await player.tap(441, 561);
    await player.frames(10);
    return { before, after: await audioState(player), fullscreen: await player.read('document.fullscreenElement !== null'), restored };
  } finally {
    await context.close();
  }
}

// Whether the game draws its frames in a browser started with these arguments.
async function playsWith(args, site) {
  const browser = await launch(args);
  try {
    const context = await browser.newContext(kPhone);
    const { player, errors } = await openGame(context, site, { query: '' });
    await player.frames(30);
    return errors.length === 0 && !(await player.read('!document.getElementById("message").hidden'));
  } finally {
    await browser.close();
  }
}

async function browserRun(browser, steps, site) {
  const dir = path.join(outDir, 'browser');
  await fs.rm(dir, { recursive: true, force: true });
  await fs.mkdir(dir, { recursive: true });
  const context = await browser.newContext(kPhone);
  try {
    const started = Date.now();
    const { page, player, events, errors: pageErrors } = await openGame(context, site, { init: stubWakeLock });
    const firstFrameMs = await player.read('window.makeoverStats.firstFrameMs');
    const title = await player.read('document.title');
    const phone = {};
    const fps = {};
    await player.play(steps, {
      onShot: async (name) => {
        await page.locator('#canvas').screenshot({ path: path.join(dir, name) });
        fps[name] = await page.evaluate(() => window.makeoverFps(1));
      },
      // Fullscreen, asked for at a tap's end, can move the canvas.
      afterStep: async (step) => {
        if (step.op === 'up') await player.place();
      },
    });
    // The script's events: what the page logs later (hidden as it closes, say) is not the game's.
    const scriptEvents = events.slice();
    phone.wakeLog = await page.evaluate(() => window.wakeLog);
    phone.wasm = await page.evaluate(() => {
      const entry = performance.getEntriesByType('resource').find((r) => /\.wasm$/.test(r.name));
      return entry && { encoded: entry.encodedBodySize, decoded: entry.decodedBodySize };
    });
    // Turned sideways: the note shows beside the picture; upright again, it goes.
    const turned = { width: kPhone.viewport.height, height: kPhone.viewport.width };
    await page.setViewportSize(turned);
    phone.noteSideways = await page.locator('#turn').isVisible();
    await page.setViewportSize(kPhone.viewport);
    phone.noteUpright = await page.locator('#turn').isVisible();
    await player.place();
    const sizes = await page.evaluate(() =>
      performance.getEntriesByType('resource').map((r) => [r.name.split('/').pop(), r.encodedBodySize]),
    );
    console.log(`measured: first frame ${Math.round(firstFrameMs)} ms after navigation (wall ${Date.now() - started} ms for the whole run)`);
    console.log(`measured: frames per second in the second before each shot: ${JSON.stringify(fps)}`);
    console.log(`measured: downloads ${JSON.stringify(Object.fromEntries(sizes))}`);
    // Pictures are compared inside the browser, which decodes PNG.
    const shots = steps.filter((s) => s.op === 'shot').map((s) => s.args[0]);
    const pictures = {};
    for (const name of shots) {
      pictures[name] = {
        browser: (await fs.readFile(path.join(dir, name))).toString('base64'),
        reference: (await fs.readFile(path.join(outDir, 'reference', name))).toString('base64'),
      };
    }
    const grids = await page.evaluate(async (all) => {
      const grid = async (b64) => {
        const img = new Image();
        img.src = `data:image/png;base64,${b64}`;
        await img.decode();
        const w = 48, h = 64, cell = 4;
        const c = document.createElement('canvas');
        c.width = w * cell;
        c.height = h * cell;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0, c.width, c.height);
        const px = g.getImageData(0, 0, c.width, c.height).data;
        const out = new Array(w * h * 3).fill(0);
        for (let y = 0; y < c.height; y++) {
          for (let x = 0; x < c.width; x++) {
            const i = (y * c.width + x) * 4, o = (Math.floor(y / cell) * w + Math.floor(x / cell)) * 3;
            for (let k = 0; k < 3; k++) out[o + k] += px[i + k] / (cell * cell);
          }
        }
        return out;
      };
      const result = {};
      for (const [name, p] of Object.entries(all)) result[name] = { browser: await grid(p.browser), reference: await grid(p.reference) };
      return result;
    }, pictures);
    return { events: scriptEvents, pageErrors, grids, title, phone };
  } finally {
    await context.close();
  }
}

function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

function spread(a) {
  const mean = a.reduce((s, v) => s + v, 0) / a.length;
  return a.reduce((s, v) => s + Math.abs(v - mean), 0) / a.length;
}

const here = path.dirname(fileURLToPath(import.meta.url));
const script = path.resolve(scriptPath);
const steps = parseScript(await fs.readFile(script, 'utf8'), scriptPath);
const reference = await referenceRun(script);
// The dress-up stage up to the share of its finished look.
const dressup = path.join(here, '../../replays/dressup.txt');
const dressupSteps = parseScript(await fs.readFile(dressup, 'utf8'), dressup);
const shareSteps = dressupSteps.slice(0, dressupSteps.findIndex((s) => s.op === 'up' && s.args[0] === '60' && s.args[1] === '866') + 1);
const shareReference = await referenceRun(dressup, 'reference-share');
const { server, url } = await serveFolder(siteDir);
let played;
let withoutWebGL;
const missing = {};
try {
  const browser = await launch([...kEmulatedGpu, kPhoneAutoplay]);
  try {
    played = await browserRun(browser, steps, url);
    played.firstTap = await firstTap(browser, url);
    await checkShare(browser, url, shareSteps, shareReference.events, check);
    await checkStages(browser, url, check);
    await checkSite(browser, siteDir, url, check);
  } finally {
    await browser.close();
  }
  withoutWebGL = await playsWith(['--disable-webgl', '--disable-3d-apis'], url);
  // A browser without WebAssembly, as far as the page can tell.
  missing.WebAssembly = await messageWith(kEmulatedGpu, url, () => delete window.WebAssembly);
} finally {
  server.close();
}

const { phone, firstTap: tap } = played;
check(tap.before === 'suspended' && tap.after === 'running',
  `under the phone's autoplay rule the first tap starts the sound (${tap.before}, then ${tap.after})`);
check(tap.fullscreen, 'the first tap asks for fullscreen');
// Asked for as the game starts, let go each time the script hides the page and asked for
// again as it comes back.
const wakeFor = { background: 'release', foreground: 'request' };
const wakes = ['request', ...steps.filter((s) => s.op in wakeFor).map((s) => wakeFor[s.op])];
check(JSON.stringify(phone.wakeLog) === JSON.stringify(wakes),
  `the screen is kept awake while playing, let go while hidden (${phone.wakeLog})`);
check(phone.wasm && phone.wasm.encoded < phone.wasm.decoded * 0.5,
  `the wasm arrives compressed (${phone.wasm?.encoded} bytes for ${phone.wasm?.decoded})`);
check(phone.noteSideways && !phone.noteUpright, 'a phone held sideways shows the note to turn it upright, and only then');
check(Math.abs(tap.restored.after - tap.restored.shown) < 10,
  `a canvas given back after its pixels were taken shows the whole title again (mean level ${tap.restored.after.toFixed(1)}, ${tap.restored.shown.toFixed(1)} before)`);
check(played.title === "Rosabel's Makeover", `the page's title is the game's name ("${played.title}")`);
check(played.pageErrors.length === 0, `no script errors on the page ${JSON.stringify(played.pageErrors)}`);
check(!played.events.some((e) => e.ev === 'error'), 'no engine errors in the trace (a missing asset, say)');
const want = storyOf(reference.events);
const got = storyOf(played.events);
check(JSON.stringify(got) === JSON.stringify(want), `the same scene changes and sounds as the replay:\n  replay:  ${want.join(' | ')}\n  browser: ${got.join(' | ')}`);
check(played.events.length > 0 && played.events.every((e) => Number.isInteger(e.frame) && typeof e.t === 'number' && typeof e.ev === 'string'),
  'every console trace line has frame, t and ev');

check(withoutWebGL, 'the game plays in a browser without WebGL (it draws in software onto a 2D canvas)');
for (const [what, shown] of Object.entries(missing)) {
  check(shown.text.includes(`needs ${what}`) && !shown.canvasShown, `without ${what} the page says so: "${shown.text}"`);
}

const names = Object.keys(played.grids);
for (const name of names) {
  const mine = played.grids[name].browser;
  const same = difference(mine, played.grids[name].reference);
  // Against the other shots that the replay itself tells apart from this one.
  const own = played.grids[name].reference;
  const others = names.filter((n) => n !== name && difference(own, played.grids[n].reference) >= kSameScreen);
  const nearestOther = Math.min(...others.map((n) => difference(mine, played.grids[n].reference)));
  check(spread(mine) > 10, `${name}: not a blank screen (spread ${spread(mine).toFixed(1)})`);
  check(same < kSameScreen && same < nearestOther,
    `${name}: shows the replay's picture (difference ${same.toFixed(1)}; from the other shots at least ${nearestOther.toFixed(1)})`);
}

console.log(`${failures.length === 0 ? 1 : 0} passed, ${failures.length === 0 ? 0 : 1} failed`);
process.exit(failures.length === 0 ? 0 : 1);
