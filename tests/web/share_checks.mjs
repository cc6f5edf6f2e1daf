// The share of the finished look in the browser: a phone hands the PNG to the share sheet
// (stubbed, to see what it gets), a laptop without one downloads it; the link shared is the
// page's own address.
import { promises as fs } from 'node:fs';
import { kLaptop, kPhone } from './chromium.mjs';
import { openGame } from './game_page.mjs';
import { kStuckMs } from './touch_player.mjs';

const kPictureName = /^rosabels-makeover-\d{4}-\d{2}-\d{2}-\d{6}\.png$/;
const kPngSignature = [137, 80, 78, 71, 13, 10, 26, 10];
// The share card's size on every screen (engine/bridge/ShareCardLayout.h).
const kCardSize = [960, 1280];
const isCard = (size) => size !== null && size[0] === kCardSize[0] && size[1] === kCardSize[1];

// Width and height from a PNG's header, or null when the bytes are not a PNG.
function pngSize(bytes) {
  if (bytes.length < 24 || !kPngSignature.every((b, i) => bytes[i] === b)) return null;
  const view = Buffer.from(bytes);
  return [view.readUInt32BE(16), view.readUInt32BE(20)];
}

// A share sheet that takes PNG files and keeps what it was given.
function stubShareSheet() {
  window.shared = [];
  Object.defineProperty(navigator, 'canShare', {
    value: (data) => !!data && Array.isArray(data.files) && data.files.every((f) => f.type === 'image/png'),
  });
  Object.defineProperty(navigator, 'share', {
    value: async (data) => {
      const file = data.files[0];
      window.shared.push({
        name: file.name,
        type: file.type,
        bytes: Array.from(new Uint8Array(await file.arrayBuffer()).slice(0, 24)),
        title: data.title,
        text: data.text,
        fromPlayer: navigator.userActivation ? navigator.userActivation.isActive : true,
      });
    },
  });
}

function noShareSheet() {
  for (const name of ['canShare', 'share']) Object.defineProperty(navigator, name, { value: undefined });
}

const shareEvent = (events) => events.find((e) => e.ev === 'share');

// steps: the dress-up script up to its share tap; reference: the desktop replay's trace.
export async function checkShare(browser, url, steps, reference, check) {
  // The desktop's share, with the page's address for the store's link.
  const address = `${url}index.html`;
  const args = shareEvent(reference).args;
  const want = JSON.stringify([args[0], address, ...args.slice(2)]);

  const phone = await browser.newContext(kPhone);
  try {
    const game = await openGame(phone, url, { init: stubShareSheet });
    await game.player.play(steps);
    await game.page.waitForFunction(() => window.shared.length > 0, null, { timeout: kStuckMs, polling: 20 });
    const [shared] = await game.page.evaluate(() => window.shared);
    const size = pngSize(shared.bytes);
    check(kPictureName.test(shared.name) && shared.type === 'image/png', `a phone shares the picture as ${shared.name} (${shared.type})`);
    check(isCard(size), `the shared file is the share card, a PNG of ${kCardSize.join(' x ')} (${size})`);
    check(shared.fromPlayer, 'the share sheet is asked from the player\'s own touch');
    check(shared.title === shareEvent(reference).args[0], `the share carries the game's title ("${shared.title}")`);
    check(shared.text === address, `the share's link is the page's own address ("${shared.text}")`);
    check(JSON.stringify(shareEvent(game.events)?.args) === want,
      `the trace's share event is the desktop's with the page's address: ${want}`);
  } finally {
    await phone.close();
  }

  const laptop = await browser.newContext({ ...kLaptop, acceptDownloads: true });
  try {
    const game = await openGame(laptop, url, { init: noShareSheet, mouse: true });
    const downloaded = game.page.waitForEvent('download', { timeout: kStuckMs });
    await game.player.play(steps);
    const download = await downloaded;
    const bytes = await fs.readFile(await download.path());
    const size = pngSize(bytes);
    check(kPictureName.test(download.suggestedFilename()), `a laptop downloads the picture as ${download.suggestedFilename()}`);
    check(isCard(size), `the downloaded file is the share card (${size}, ${bytes.length} bytes)`);
    check(JSON.stringify(shareEvent(game.events)?.args) === want, 'the laptop\'s trace has the same share event');
  } finally {
    await laptop.close();
  }
}
