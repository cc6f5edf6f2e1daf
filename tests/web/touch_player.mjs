// Plays replay scripts on the browser build as real touch events, waiting on the game's
// frames, never on the wall clock: a loaded machine slows the game, it does not change it.
export const kDesign = { width: 768, height: 1024 };
const kFps = 60;
// Only for a page that stopped altogether; a slow page is waited for.
export const kStuckMs = 10 * 60 * 1000;

const kCommands = ['wait', 'frames', 'down', 'move', 'up', 'background', 'foreground', 'shot', 'dump'];

// The script's commands as { op, args, line }; throws on a command the browser cannot play.
export function parseScript(text, name) {
  return text.split('\n').flatMap((raw, i) => {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) return [];
    const [op, ...args] = line.split(/\s+/);
    if (!kCommands.includes(op)) throw new Error(`${name}:${i + 1}: the browser test does not play "${op}"`);
    return [{ op, args, line: i + 1 }];
  });
}

const kMouseEvents = { touchStart: 'mousePressed', touchMove: 'mouseMoved', touchEnd: 'mouseReleased' };

export class TouchPlayer {
  // With mouse, the finger is a mouse's left button (a laptop without a touch screen).
  constructor(page, cdp, { mouse = false } = {}) {
    this.page = page;
    this.cdp = cdp;
    this.mouse = mouse;
    this.box = null;
  }

  // The value of a page expression. Read through the protocol as a plain script would:
  // the driver's own evaluation counts as the player's activation, which would let sound
  // start before any touch.
  async read(expression) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate', { expression, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // The number of the game's last frame (0 before the first).
  frame() {
    return this.read('window.makeoverStats ? window.makeoverStats.lastFrame : 0');
  }

  async untilFrame(n) {
    const started = Date.now();
    while ((await this.frame()) < n) {
      if (Date.now() - started > kStuckMs) throw new Error(`the game stopped before frame ${n}`);
      await new Promise((resolve) => setTimeout(resolve, 5));
    }
  }

  async frames(n) {
    await this.untilFrame((await this.frame()) + n);
  }

  // Reads where the canvas is on the page; anything that can move it (fullscreen, a turn, the
  // page's own buttons) is followed by this.
  async place() {
    this.box = await this.read(
      '(() => { const r = document.getElementById("canvas").getBoundingClientRect(); ' +
      'return { x: r.x, y: r.y, width: r.width, height: r.height }; })()');
    return this.box;
  }

  // A design point as a point of the page.
  toPage(x, y) {
    const box = this.box;
    return { x: box.x + (Number(x) / kDesign.width) * box.width, y: box.y + (1 - Number(y) / kDesign.height) * box.height };
  }

  // One touch event at a design point (aside: pixels to the right); as in a replay, one of
  // the game's frames passes after it.
  async touch(type, x, y, aside = 0) {
    if (!this.box) await this.place();
    const at = this.toPage(x, y);
    const before = await this.frame();
    if (this.mouse) {
      // A move is made with the button held; the release leaves none held.
      await this.cdp.send('Input.dispatchMouseEvent', {
        type: kMouseEvents[type], x: at.x + aside, y: at.y, button: type === 'touchMove' ? 'none' : 'left',
        buttons: type === 'touchEnd' ? 0 : 1, clickCount: 1,
      });
    } else {
      const points = type === 'touchEnd' ? [] : [{ x: at.x + aside, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
      await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    }
    await this.untilFrame(before + 1);
  }

  async tap(x, y) {
    await this.touch('touchStart', x, y);
    await this.touch('touchEnd', x, y);
  }

  // The tab hidden or shown, as the page sees it.
  setHidden(hidden) {
    return this.read(`(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => '${hidden ? 'hidden' : 'visible'}' });
      document.dispatchEvent(new Event('visibilitychange'));
    })()`);
  }

  // Plays the steps; a shot calls onShot(name), a dump is left to the desktop program, and
  // afterStep(step) follows every step.
  async play(steps, { onShot = async () => {}, afterStep = async () => {} } = {}) {
    for (const step of steps) {
      if (step.op === 'wait' || step.op === 'frames') {
        await this.frames(step.op === 'wait' ? Math.ceil(Number(step.args[0]) * kFps - 1e-9) : Number(step.args[0]));
      } else if (step.op === 'down') {
        await this.touch('touchStart', ...step.args);
      } else if (step.op === 'move') {
        // "move X Y N" is N moves to the same point: a finger rubbing on the spot. A browser
        // sends no move for a finger that stays put, so every other one is a pixel aside.
        for (let i = 0; i < Number(step.args[2] ?? 1); i++) await this.touch('touchMove', step.args[0], step.args[1], i % 2);
      } else if (step.op === 'up') {
        await this.touch('touchEnd', ...step.args);
      } else if (step.op === 'background' || step.op === 'foreground') {
        await this.setHidden(step.op === 'background');
      } else if (step.op === 'shot') {
        await onShot(step.args[0]);
      }
      await afterStep(step);
    }
  }
}
