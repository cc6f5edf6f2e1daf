// Opens the game's page in a browser context and waits for its first frame, collecting
// the trace lines it prints and its script errors.
import { TouchPlayer } from './touch_player.mjs';

// query: the page's query (trace=1 prints the trace); init: a script run before the page's
// own; mouse: play with a mouse instead of a finger.
export async function openGame(context, url, { query = '?trace=1', init = null, mouse = false } = {}) {
  const page = await context.newPage();
  const events = [];
  const errors = [];
  page.on('console', (msg) => {
    const text = msg.text();
    if (!text.startsWith('{')) return;
    try {
      events.push(JSON.parse(text));
    } catch {
      // not a trace line
    }
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  if (init) await page.addInitScript(init);
  const player = new TouchPlayer(page, await context.newCDPSession(page), { mouse });
  await page.goto(`${url}index.html${query}`);
  await player.untilFrame(1);
  await player.place();
  return { page, player, events, errors };
}
