// A new build on the server replaces the one a player's browser keeps: once the new service
// worker has every file of its build, the old build's cache is gone and the page is wholly
// the new build's.
import { spawnSync } from 'node:child_process';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveFolder } from '../../scripts/web-serve.mjs';
import { kPhone } from './chromium.mjs';
import { openGame } from './game_page.mjs';
import { kStuckMs } from './touch_player.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

// A group of the site's asset pack as [[name, bytes]...] (tools/site/asset-groups.mjs writes them).
export function unpackGroup(bytes) {
  const length = bytes.readUInt32LE(0);
  let at = 4 + length;
  return JSON.parse(bytes.subarray(4, at).toString('utf8')).map(([name, size]) => {
    const body = bytes.subarray(at, at + size);
    at += size;
    return [name, body];
  });
}

export async function buildOf(siteDir) {
  const page = await fs.readFile(path.join(siteDir, 'index.html'), 'utf8');
  return JSON.parse(/<script id="build" type="application\/json">(.*?)<\/script>/s.exec(page)[1]);
}

// A second build from the first one's program, asset pack and icons, its page's style changed.
async function secondBuild(siteDir, work) {
  const { downloads, groups } = await buildOf(siteDir);
  const program = path.join(work, 'program');
  const assets = path.join(work, 'assets');
  const page = path.join(work, 'page');
  const out = path.join(work, 'second-build');
  await fs.mkdir(program);
  await fs.mkdir(assets);
  for (const [name, { url }] of Object.entries(downloads)) await fs.copyFile(path.join(siteDir, url), path.join(program, name));
  for (const [, { url }] of groups) {
    for (const [name, bytes] of unpackGroup(await fs.readFile(path.join(siteDir, url)))) {
      await fs.writeFile(path.join(assets, name), bytes);
    }
  }
  for (const file of await fs.readdir(siteDir)) {
    const icon = /^icon-(\d+)\.[0-9a-f]+\.png$/.exec(file);
    if (icon) await fs.copyFile(path.join(siteDir, file), path.join(assets, `makeover_icon_${icon[1]}.png`));
  }
  await fs.cp(path.join(here, '../../web'), page, { recursive: true });
  await fs.appendFile(path.join(page, 'page.css'), '/* a later build */\n');
  const made = spawnSync(process.execPath, [path.join(here, '../../tools/site/make-site.mjs'), out, page, program, assets,
    path.join(here, '../../scenes')], { encoding: 'utf8' });
  if (made.status !== 0) throw new Error(`the second build failed: ${made.stderr}`);
  return out;
}

export async function checkNewBuild(browser, siteDir, work, check) {
  const next = await secondBuild(siteDir, work);
  const nextBuild = (await buildOf(next)).build;
  const live = path.join(work, 'live');
  await fs.cp(siteDir, live, { recursive: true });
  const { server, url } = await serveFolder(live);
  const context = await browser.newContext(kPhone);
  try {
    const game = await openGame(context, url, { query: '' });
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: kStuckMs, polling: 20 });
    // The server now has the new build only.
    await fs.rm(live, { recursive: true, force: true });
    await fs.cp(next, live, { recursive: true });
    await game.page.reload();
    await game.player.untilFrame(1);
    // The browser finds the new worker at this visit; it takes over once it has its build.
    const cachedBuilds = () => game.page.evaluate(() => caches.keys());
    const started = Date.now();
    while (JSON.stringify(await cachedBuilds()) !== JSON.stringify([`makeover-${nextBuild}`])) {
      if (Date.now() - started > kStuckMs) throw new Error(`the new build never took over: ${await cachedBuilds()}`);
      await game.player.frames(10);
    }
    await game.page.reload();
    await game.player.untilFrame(30);
    const shown = await game.page.evaluate(() => ({
      build: JSON.parse(document.getElementById('build').textContent).build,
      files: performance.getEntriesByType('resource').map((r) => r.name).filter((n) => n.startsWith('http'))
        .map((n) => new URL(n).pathname.slice(1)),
    }));
    const nextFiles = new Set(await fs.readdir(next));
    const foreign = shown.files.filter((f) => !nextFiles.has(f));
    check(shown.build === nextBuild && foreign.length === 0 && game.errors.length === 0,
      `a new build takes over whole: the page is build ${shown.build} (the new one is ${nextBuild}), ` +
      `${shown.files.length} files of it and none of another ${JSON.stringify(foreign)}`);
  } finally {
    await context.close();
    server.closeAllConnections();
    server.close();
  }
}
