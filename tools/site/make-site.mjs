// Makes the browser version's site folder from the program, the asset pack and the page: the
// pack is split into the groups the page fetches one after another (asset-groups.mjs); the
// page's style and scripts are written into the page itself (so that the program's downloads
// start from the page's first response, with no round trip for them); every other file but
// the service worker is named by its content's hash (so a name never changes meaning and can
// be cached for good), the page and the service worker are told the names, and each file that
// compresses gets .gz and .br copies beside it.
//   node tools/site/make-site.mjs SITE_DIR PAGE_DIR PROGRAM_DIR ASSET_DIR SCENE_DIR
import { createHash } from 'node:crypto';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import { assetGroups, packGroup } from './asset-groups.mjs';

const [siteDir, pageDir, programDir, assetDir, sceneDir] = process.argv.slice(2);
if (!sceneDir) {
  console.error('usage: node tools/site/make-site.mjs SITE_DIR PAGE_DIR PROGRAM_DIR ASSET_DIR SCENE_DIR');
  process.exit(2);
}

const kName = "Rosabel's Makeover";
const kShortName = "Rosabel's";
// The title's pink and the loading screen's cream.
const kThemeColour = '#ff69b4';
const kBackgroundColour = '#fff1f6';
const kDescription = 'Give Rosabel a makeover: a face treatment, the spa, makeup and a new outfit. ' +
  'A touch game for a phone held upright that plays in the browser, also offline.';
const escapeHtml = (text) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
// The files the page downloads itself, with progress, before the program starts.
const kProgram = ['makeover.js', 'makeover.wasm'];
// The page's style and scripts, written into the page where it names them.
const kPage = ['page.css', 'download.js', 'groups.js', 'phone.js', 'share.js', 'page.js'];
const kIcons = { 'icon-192.png': 'makeover_icon_192.png', 'icon-512.png': 'makeover_icon_512.png' };
const kCompressed = new Set(['.html', '.js', '.css', '.wasm', '.data', '.webmanifest', '.pack']);
// Brotli's best setting takes seconds a megabyte; the pack of PNG and mp3 gains little from it.
const kBestBrotliUpTo = 2 * 1024 * 1024;

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex');

// name -> { url, bytes }
const files = new Map();
function add(name, bytes) {
  const ext = path.extname(name);
  const url = `${path.basename(name, ext)}.${hashOf(bytes).slice(0, 12)}${ext}`;
  files.set(name, { url, bytes });
  return url;
}

// Replaces each {{name}} in the text; every one must be known.
function fill(text, values, what) {
  return text.replace(/\{\{([^}]+)\}\}/g, (_, key) => {
    if (!(key in values)) throw new Error(`${what}: nothing to put for {{${key}}}`);
    return values[key];
  });
}

for (const name of kProgram) add(name, await fs.readFile(path.join(programDir, name)));
const pageSources = Object.fromEntries(await Promise.all(kPage.map(async (name) =>
  [name, await fs.readFile(path.join(pageDir, name), 'utf8')])));
for (const [name, source] of Object.entries(kIcons)) add(name, await fs.readFile(path.join(assetDir, source)));
const { groups, needs } = await assetGroups(assetDir, sceneDir);
for (const [group, names] of groups) add(`assets-${group}.pack`, await packGroup(assetDir, names));

const manifest = {
  id: './',
  name: kName,
  short_name: kShortName,
  description: kDescription,
  start_url: './',
  scope: './',
  display: 'fullscreen',
  display_override: ['fullscreen', 'standalone'],
  orientation: 'portrait',
  theme_color: kThemeColour,
  background_color: kBackgroundColour,
  icons: [
    { src: files.get('icon-192.png').url, sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: files.get('icon-512.png').url, sizes: '512x512', type: 'image/png', purpose: 'any' },
  ],
};
add('manifest.webmanifest', Buffer.from(`${JSON.stringify(manifest, null, 2)}\n`));

// A style or script written into the page: nothing in it may end its element early.
function inlined(name) {
  const text = pageSources[name];
  if (/<\/(script|style)|<!--/i.test(text)) throw new Error(`${name} holds text that would end its element in the page`);
  return text.trimEnd();
}

const gzip = promisify(zlib.gzip);
const brotli = promisify(zlib.brotliCompress);
async function compressed(bytes) {
  const quality = bytes.length <= kBestBrotliUpTo ? 11 : 9;
  const { BROTLI_PARAM_QUALITY, BROTLI_PARAM_SIZE_HINT, BROTLI_PARAM_LGWIN } = zlib.constants;
  return Promise.all([
    gzip(bytes, { level: 9 }).then((b) => ['.gz', b]),
    brotli(bytes, { params: { [BROTLI_PARAM_QUALITY]: quality, [BROTLI_PARAM_SIZE_HINT]: bytes.length, [BROTLI_PARAM_LGWIN]: 24 } })
      .then((b) => ['.br', b]),
  ]);
}

const pageTemplate = await fs.readFile(path.join(pageDir, 'index.html'), 'utf8');
// One build is all of its files and the page: the hash of their names and of the page's own
// sources.
const pageHash = hashOf([pageTemplate, ...kPage.map((n) => pageSources[n])].join('\0'));
const build = hashOf([...[...files.values()].map((f) => f.url).sort(), pageHash].join('\n')).slice(0, 16);
// The compressed copies of the files, made before the page, which tells the brotli copy's
// size as the bytes a download is likely to take on the wire (the server sends the smaller).
const compressible = [...files.values()].filter((f) => kCompressed.has(path.extname(f.url)));
const copies = new Map(await Promise.all(compressible.map(async (f) => [f.url, await compressed(f.bytes)])));
const wireGuess = (f) => Math.min(f.bytes.length, ...(copies.get(f.url) || []).filter(([s]) => s === '.br').map(([, c]) => c.length));
const where = (name) => {
  const f = files.get(name);
  return { url: f.url, size: f.bytes.length, wire: wireGuess(f) };
};
const downloads = Object.fromEntries(kProgram.map((n) => [n, where(n)]));
// The groups in the order they are fetched, and which of them each scene needs.
const assetFiles = groups.map(([group]) => [group, where(`assets-${group}.pack`)]);
const names = Object.fromEntries([...files].map(([name, f]) => [name, f.url]));
// The loading screen's art is written into the page as a data address, so that the screen is
// whole in its first paint; the page later keeps those bytes under the file's own name.
const dataAddress = (name) => `data:image/png;base64,${files.get(name).bytes.toString('base64')}`;
const index = fill(pageTemplate, {
  ...names,
  'data icon-192.png': dataAddress('icon-192.png'),
  ...Object.fromEntries(kPage.map((n) => [`inline ${n}`, inlined(n)])),
  'theme-colour': kThemeColour,
  description: escapeHtml(kDescription),
  // Inside a script element: "<" is escaped so no text can end it.
  build: JSON.stringify({ build, downloads, groups: assetFiles, needs, loadingArt: files.get('icon-192.png').url }).replace(/</g, '\\u003c'),
}, 'index.html');
const worker = fill(await fs.readFile(path.join(pageDir, 'service-worker.js'), 'utf8'), {
  build: JSON.stringify(build),
  files: JSON.stringify(['./', ...[...files.values()].map((f) => f.url).sort()]),
}, 'service-worker.js');

const site = new Map([...[...files.values()].map((f) => [f.url, f.bytes]),
  ['index.html', Buffer.from(index)], ['sw.js', Buffer.from(worker)]]);

// A fresh folder each time: no file of an earlier build stays beside this one.
await fs.rm(siteDir, { recursive: true, force: true });
await fs.mkdir(siteDir, { recursive: true });
await Promise.all([...site].map(async ([url, bytes]) => {
  await fs.writeFile(path.join(siteDir, url), bytes);
  if (!kCompressed.has(path.extname(url))) return;
  for (const [suffix, copy] of copies.get(url) || await compressed(bytes)) {
    if (copy.length < bytes.length) await fs.writeFile(path.join(siteDir, url + suffix), copy);
  }
}));
console.log(`site ${build}: ${site.size} files in ${siteDir}`);
