// The stages' files after the title's, on a phone: a stage tapped before its files arrive
// shows the wait and opens once they are in; a stage whose files fail shows the failure over
// the game with a button that fetches them again; and the page around the picture: margins
// in the picture's colours, the picture within the visible viewport and clear of a notch,
// the button readable.
import { kPhone } from './chromium.mjs';
import { openGame } from './game_page.mjs';
import { kStuckMs } from './touch_player.mjs';

const groupFile = (group) => new RegExp(`/assets-${group}\\.[0-9a-f]+\\.pack$`);

// Plays frames until the trace has the scene change to `scene`.
async function untilScene(game, scene) {
  const started = Date.now();
  while (!game.events.some((e) => e.ev === 'scene' && e.scene === scene)) {
    if (Date.now() - started > kStuckMs) throw new Error(`${scene} never opened`);
    await game.player.frames(5);
  }
}

const sceneChanges = (game) => game.events.filter((e) => e.ev === 'scene').map((e) => `${e.op} ${e.scene}`);

// The mean spread of the canvas's pixels: a blank picture has none.
const canvasSpread = (player) => player.read(`(() => {
  const px = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 768, 1024).data;
  let sum = 0, sq = 0, n = 0;
  for (let i = 0; i < px.length; i += 64) { const v = (px[i] + px[i + 1] + px[i + 2]) / 3; sum += v; sq += v * v; n++; }
  return Math.sqrt(sq / n - (sum / n) ** 2);
})()`);

async function checkLateStage(browser, url, check) {
  const context = await browser.newContext(kPhone);
  let release;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  await context.route(groupFile('surgery'), async (route) => {
    await released;
    await route.continue();
  });
  try {
    const game = await openGame(context, url);
    await game.player.tap(441, 561);
    await game.player.frames(70);
    await game.player.tap(384, 512);
    await game.player.frames(90);
    const waitShown = await game.page.locator('#wait').isVisible();
    const waitText = await game.page.locator('#wait-text').textContent();
    check(waitShown && /clinic/.test(waitText) && /to go/.test(waitText),
      `a stage tapped before its files arrive shows the wait: "${waitText}"`);
    check(!sceneChanges(game).includes('replace Surgery_View'), `the stage waits for its files (${sceneChanges(game)})`);
    release();
    await untilScene(game, 'Surgery_View');
    await game.player.frames(60);
    check(!(await game.page.locator('#wait').isVisible()), 'the wait goes once the stage opens');
    const errors = game.events.filter((e) => e.ev === 'error');
    check(errors.length === 0 && (await canvasSpread(game.player)) > 10,
      `the stage then plays, drawn with every file it needs ${JSON.stringify(errors)}`);
    check(game.errors.length === 0, `no script errors while a stage waits ${JSON.stringify(game.errors)}`);
  } finally {
    await context.close();
  }
}

// The relative luminance contrast of two CSS colours "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (css) => {
    const [r, g, bl] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

async function checkFailedStage(browser, url, check) {
  const context = await browser.newContext(kPhone);
  let failing = true;
  await context.route(groupFile('spa'), (route) => (failing ? route.abort('connectionreset') : route.continue()));
  try {
    const game = await openGame(context, url);
    const started = Date.now();
    // The background fetch tries a few times before it gives up.
    while ((await game.player.read('window.Module.makeoverGroups.state.spa')) !== 'failed') {
      if (Date.now() - started > kStuckMs) throw new Error('the spa files never failed');
      await game.player.frames(10);
    }
    await game.player.tap(441, 561);
    await game.player.frames(70);
    await game.player.tap(700, 477);
    await game.player.frames(80);
    await game.player.tap(384, 512);
    await game.player.frames(30);
    const text = await game.page.locator('#message-text').textContent();
    const retry = game.page.locator('#retry');
    check((await retry.isVisible()) && (await game.page.locator('#canvas').isVisible()) && /spa/.test(text),
      `a stage whose files failed says so over the game, with a button: "${text}"`);
    const colours = await retry.evaluate((b) => [getComputedStyle(b).color, getComputedStyle(b).backgroundColor]);
    const ratio = contrast(...colours);
    check(ratio >= 4.5, `"Try again" is readable: ${colours.join(' on ')} is ${ratio.toFixed(2)} : 1`);
    failing = false;
    await retry.tap();
    await untilScene(game, 'Spa_View');
    await game.player.frames(30);
    check(!(await game.page.locator('#message').isVisible()) && !game.events.some((e) => e.ev === 'error'),
      'the button fetches the files again and the stage opens');
  } finally {
    await context.close();
  }
}

// The page at the phone's size: margins in the picture's colours, never black; the picture
// within the visible viewport; with a notch, the picture and the sideways note clear of it.
async function checkPage(browser, url, check) {
  const context = await browser.newContext(kPhone);
  try {
    const game = await openGame(context, url, { query: '' });
    await game.player.frames(30);
    const margin = await game.page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { top: box.top, bottom: innerHeight - box.bottom, height: box.height, view: innerHeight,
        colour: getComputedStyle(document.documentElement).getPropertyValue('--edge-top').trim() };
    });
    const shot = await game.page.screenshot({ clip: { x: 200, y: 10, width: 4, height: 4 } });
    const pixel = await game.page.evaluate(async (b64) => {
      const img = new Image();
      img.src = `data:image/png;base64,${b64}`;
      await img.decode();
      const c = new OffscreenCanvas(1, 1).getContext('2d');
      c.drawImage(img, 0, 0);
      return Array.from(c.getImageData(0, 0, 1, 1).data.slice(0, 3));
    }, shot.toString('base64'));
    check(pixel.some((v) => v > 60) && margin.colour !== '', `the margin above the picture is coloured, not black (${pixel}, ${margin.colour})`);
    check(margin.height <= margin.view && margin.top >= 0 && margin.bottom >= 0, `the picture fits the visible viewport (${JSON.stringify(margin)})`);

    const cdp = await context.newCDPSession(game.page);
    const insets = { top: 47, topMax: 47, left: 0, leftMax: 47, bottom: 34, bottomMax: 34, right: 0, rightMax: 47 };
    const emulated = await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets }).then(() => true, () => false);
    if (!emulated) {
      check(true, 'a notch cannot be emulated in this Chromium: the safe areas were not checked');
      return;
    }
    const upright = await game.page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { top: box.top, bottom: innerHeight - box.bottom };
    });
    check(upright.top >= 47 && upright.bottom >= 34, `the picture stays clear of a notch and the home bar (${JSON.stringify(upright)})`);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { ...insets, top: 0, bottom: 0, left: 47 } });
    await game.page.setViewportSize({ width: kPhone.viewport.height, height: kPhone.viewport.width });
    const note = await game.page.locator('#turn').evaluate((n) => n.getBoundingClientRect().left);
    check(note >= 47, `held sideways, the note starts clear of the notch (at ${note} px)`);
  } finally {
    await context.close();
  }
}

export async function checkStages(browser, url, check) {
  await checkLateStage(browser, url, check);
  await checkFailedStage(browser, url, check);
  await checkPage(browser, url, check);
}
