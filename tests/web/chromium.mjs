// Headless Chromium for the browser test and the browser benchmarks: finding it, starting it
// on a closed network, and the phone the game is tried on.
import { accessSync, constants } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const { chromium } = createRequire(path.join(here, 'package.json'))('playwright-core');

// A 412 x 915 phone at 2.6 device pixels a CSS pixel, held upright, with a touch screen.
export const kPhone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6, hasTouch: true, isMobile: true };
// A laptop: a mouse, no touch, no share sheet.
export const kLaptop = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

// Chromium's autoplay rule on phones: sound may start only after the player has touched the page.
export const kPhoneAutoplay = '--autoplay-policy=document-user-activation-required';

// SwiftShader: the GPU emulated on the CPU, for pages that need WebGL on a machine without a GPU.
export const kEmulatedGpu = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];

// The graphics the browser benchmarks run with. The page draws on a 2D canvas, which needs no
// GPU: Chromium's own choice here is software compositing, as quick to first show a page as a
// phone's GPU. The emulated GPU takes 250 to 300 ms to raster the first frame (its shaders
// compiled on the CPU) and holds the canvas's first picture as long, which no phone does;
// MAKEOVER_EMULATED_GPU=1 still measures with it, for figures taken that way before.
export const benchGraphics = () => (process.env.MAKEOVER_EMULATED_GPU === '1' ? kEmulatedGpu : []);

export function findChromium() {
  if (process.env.MAKEOVER_CHROMIUM) return process.env.MAKEOVER_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (MAKEOVER_CHROMIUM names another)');
}

const kClosedNetwork = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-quic'];

function launchOptions(args) {
  return {
    executablePath: findChromium(),
    headless: true,
    // Chromium refuses to start as root with its sandbox; anyone else keeps it.
    chromiumSandbox: process.getuid?.() !== 0,
    args: [...args, ...kClosedNetwork],
    // The driver lets sound start without a touch unless an autoplay rule is asked for.
    ignoreDefaultArgs: args.some((a) => a.startsWith('--autoplay-policy=')) ? ['--autoplay-policy=no-user-gesture-required'] : [],
  };
}

// A browser with these extra arguments; its contexts are incognito.
export function launch(args = []) {
  return chromium.launch(launchOptions(args));
}

// A browser context that keeps its data in the profile folder, as a player's browser does
// (what an installed game needs), with these context options.
export function launchProfile(profile, args = [], contextOptions = {}) {
  return chromium.launchPersistentContext(profile, { ...launchOptions(args), ...contextOptions });
}
