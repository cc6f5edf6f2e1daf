// The site as a phone's player meets it: installable, playable offline after one visit,
// replaced whole by a new build, a missing or damaged download told with a button that tries
// again, a bad request refused while the server goes on, any static server serving it.
import { promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { serveFolder } from '../../scripts/web-serve.mjs';
import { kPhone, launchProfile } from './chromium.mjs';
import { openGame } from './game_page.mjs';
import { buildOf, checkNewBuild } from './update_check.mjs';
import { kStuckMs } from './touch_player.mjs';

async function stop(server) {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
}

// A copy of the site to break, served on its own.
async function siteCopy(siteDir, work, name) {
  const copy = path.join(work, name);
  await fs.cp(siteDir, copy, { recursive: true });
  return copy;
}

// The first group of the asset pack (the title's files, with the pack's manifest) and its
// compressed copies.
const firstGroupFiles = async (dir) => {
  const [, { url }] = (await buildOf(dir)).groups[0];
  return (await fs.readdir(dir)).filter((f) => f.startsWith(url));
};

// Serves the folder, opens its page on a phone and waits for the page's message; then
// body(page, shown) with what the message shows.
async function withMessage(browser, dir, body) {
  const { server, url } = await serveFolder(dir);
  const context = await browser.newContext(kPhone);
  try {
    const page = await context.newPage();
    await page.goto(`${url}index.html`);
    await page.locator('#message').waitFor({ state: 'visible', timeout: kStuckMs });
    await body(page, {
      text: await page.locator('#message-text').textContent(),
      retry: await page.locator('#retry').isVisible(),
      canvasShown: await page.locator('#canvas').isVisible(),
    });
  } finally {
    await context.close();
    await stop(server);
  }
}

// One visit in a player's profile; then the installability Chromium reports, and the title
// once the server is gone and the network off.
async function checkInstallAndOffline(siteDir, work, check) {
  const { server, url } = await serveFolder(siteDir);
  let serving = true;
  const context = await launchProfile(path.join(work, 'profile'), [], kPhone);
  try {
    const game = await openGame(context, url, { query: '' });
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: kStuckMs, polling: 20 });
    const cdp = await context.newCDPSession(game.page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `the site installs: no installability errors ${JSON.stringify(installabilityErrors)}`);
    const { errors: manifestErrors } = await cdp.send('Page.getAppManifest');
    check(manifestErrors.length === 0, `the manifest reads without errors ${JSON.stringify(manifestErrors)}`);
    // Every file must have been kept before the network goes.
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await stop(server);
    serving = false;
    await context.setOffline(true);
    await game.page.reload();
    await game.player.untilFrame(60);
    check(!(await game.page.locator('#message').isVisible()) && (await game.page.title()) === "Rosabel's Makeover",
      'after one visit the title comes up with the server gone and the network off');
    check(game.errors.length === 0, `no script errors on the page offline ${JSON.stringify(game.errors)}`);
    // Every stage's files were kept: the last stage of the chain opens and draws offline.
    await game.page.goto(`${url}index.html?trace=1`);
    await game.player.untilFrame(30);
    await game.player.place();
    await game.player.tap(441, 561);
    await game.player.frames(70);
    for (let i = 0; i < 3; i++) {
      await game.player.tap(700, 477);
      await game.player.frames(80);
    }
    await game.player.tap(384, 512);
    await game.player.frames(90);
    const opened = game.events.some((e) => e.ev === 'scene' && e.scene === 'DressUp_View');
    const errors = game.events.filter((e) => e.ev === 'error');
    check(opened && errors.length === 0, `offline, the dress-up stage opens with all its files ${JSON.stringify(errors)}`);
  } finally {
    await context.close();
    if (serving) await stop(server);
  }
}

// The title's files missing from the server: the message and its button; once they are back,
// the button starts the game.
async function checkMissingPack(browser, siteDir, work, check) {
  const copy = await siteCopy(siteDir, work, 'missing-pack');
  const aside = path.join(work, 'pack-aside');
  await fs.mkdir(aside);
  for (const f of await firstGroupFiles(copy)) await fs.rename(path.join(copy, f), path.join(aside, f));
  await withMessage(browser, copy, async (page, shown) => {
    check(shown.text.includes('could not send part of the game (error 404)') && shown.retry && !shown.canvasShown,
      `without the title's files the page says so, with a button: "${shown.text}"`);
    for (const f of await fs.readdir(aside)) await fs.rename(path.join(aside, f), path.join(copy, f));
    await page.locator('#retry').tap();
    await page.waitForFunction(() => window.makeoverStats && window.makeoverStats.lastFrame >= 30, null, { timeout: kStuckMs, polling: 20 });
    check(!(await page.locator('#message').isVisible()) && (await page.locator('#canvas').isVisible()),
      'once the pack is back, the button starts the game');
  });
}

// A pack whose manifest is blanked (its size unchanged): refused as the desktop refuses it.
async function checkPackWithoutManifest(browser, siteDir, work, check) {
  const copy = await siteCopy(siteDir, work, 'damaged-pack');
  const [group, ...compressed] = (await firstGroupFiles(copy)).sort();
  for (const f of compressed) await fs.rm(path.join(copy, f));
  const bytes = await fs.readFile(path.join(copy, group));
  const length = bytes.readUInt32LE(0);
  let at = 4 + length;
  for (const [name, size] of JSON.parse(bytes.subarray(4, at).toString('utf8'))) {
    if (name === 'asset-pack.txt') bytes.fill(0x20, at, at + size);
    at += size;
  }
  await fs.writeFile(path.join(copy, group), bytes);
  await withMessage(browser, copy, async (page, shown) => {
    check(shown.text.includes('arrived damaged') && shown.retry, `a pack without its manifest is refused: "${shown.text}"`);
  });
}

// A pack one of whose files arrives 100 bytes short in a group that adds up (its list pads
// the bytes out with blanks, so the download is whole): refused as the desktop refuses it,
// by the size the manifest lists.
async function checkPackWithAFileCutShort(browser, siteDir, work, check) {
  const copy = await siteCopy(siteDir, work, 'short-file-pack');
  const [group, ...compressed] = (await firstGroupFiles(copy)).sort();
  for (const f of compressed) await fs.rm(path.join(copy, f));
  const bytes = await fs.readFile(path.join(copy, group));
  const length = bytes.readUInt32LE(0);
  const list = JSON.parse(bytes.subarray(4, 4 + length).toString('utf8'));
  const parts = [];
  let at = 4 + length;
  for (const entry of list) {
    const [name, size] = entry;
    const kept = name === 'Main_Play.png' ? size - 100 : size;
    parts.push(bytes.subarray(at, at + kept));
    entry[1] = kept;
    at += size;
  }
  check(list.some(([name]) => name === 'Main_Play.png'), 'the title\'s group holds the play button');
  const text = JSON.stringify(list);
  const header = Buffer.from(text + ' '.repeat(length + 100 - Buffer.byteLength(text)));
  const out = Buffer.concat([Buffer.alloc(4), header, ...parts]);
  out.writeUInt32LE(header.length, 0);
  check(out.length === bytes.length, 'the damaged group keeps its size');
  await fs.writeFile(path.join(copy, group), out);
  await withMessage(browser, copy, async (page, shown) => {
    check(shown.text.includes('arrived damaged') && shown.retry, `a pack with a file cut short is refused: "${shown.text}"`);
  });
}

// The site from the plainest of static servers: each file as it is, its type guessed from its
// name, no compression, validators or cache headers.
async function checkPlainServer(browser, siteDir, check) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
  const server = createServer(async (req, res) => {
    const name = path.basename(new URL(req.url, 'http://x').pathname) || 'index.html';
    const bytes = await fs.readFile(path.join(siteDir, name)).catch(() => null);
    if (!bytes) {
      res.writeHead(404).end();
    } else {
      res.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' }).end(bytes);
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const context = await browser.newContext(kPhone);
  try {
    const { player, errors } = await openGame(context, `http://127.0.0.1:${server.address().port}/`, { query: '' });
    await player.frames(30);
    check(errors.length === 0, 'a plain static server serves the site: the game runs');
  } finally {
    await context.close();
    await stop(server);
  }
}

// A request line the server cannot decode, then the page from the same server.
async function checkBadRequest(url, check) {
  const { port } = new URL(url);
  const status = await new Promise((resolve, reject) => {
    const socket = net.connect(Number(port), '127.0.0.1', () => socket.write('GET /% HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n'));
    let text = '';
    socket.on('data', (d) => {
      text += d;
    });
    socket.on('end', () => resolve(/^HTTP\/1\.1 (\d+)/.exec(text)?.[1]));
    socket.on('error', reject);
  });
  const next = await fetch(`${url}index.html`);
  check(status === '400' && next.status === 200, `a malformed request gets ${status}, the next one ${next.status}`);
}

export async function checkSite(browser, siteDir, url, check) {
  const work = await fs.mkdtemp(path.join(os.tmpdir(), 'makeover-site-'));
  try {
    await checkBadRequest(url, check);
    await checkPlainServer(browser, siteDir, check);
    await checkInstallAndOffline(siteDir, work, check);
    await checkNewBuild(browser, siteDir, work, check);
    await checkMissingPack(browser, siteDir, work, check);
    await checkPackWithoutManifest(browser, siteDir, work, check);
    await checkPackWithAFileCutShort(browser, siteDir, work, check);
  } finally {
    await fs.rm(work, { recursive: true, force: true });
  }
}
