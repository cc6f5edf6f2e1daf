// Splits the asset pack into the groups the browser fetches one after another: the title's
// and the stage selection's files first, then each stage's in the chain's order. A file's
// group is the earliest of the scenes whose source names it (a "%d" in a name stands for any
// number, and an item list of the catalog a scene names, with the list's images it names,
// stands for those images of every item); a file named only by code the scenes share, or by
// none, goes with the first group.
// The background music follows the first group in a group of its own: it can be heard only
// after the player's first tap, and the game starts it once it is in.
// Each group is one file: a little-endian 32-bit length, a JSON list of [name, size], then
// the files' bytes one after another.
//   node tools/site/asset-groups.mjs ASSET_DIR SCENE_DIR    prints the groups and their sizes
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The groups in the order they are fetched, each with the scene classes whose files it holds.
export const kChain = [
  ['menus', ['HelloWorld', 'Level_Screen']],
  ['music', []],
  ['surgery', ['Surgery_View', 'Zoom_View']],
  ['spa', ['Spa_View']],
  ['makeup', ['MakeUp_View']],
  ['dressup', ['DressUp_View']],
];
// Files of the pack that are the site's, not the game's: its icons.
export const isSiteIcon = (name) => /^makeover_icon.*\.png$/.test(name);
const kAssetName = /"([^"\\]*\.(?:png|mp3|plist))"/g;
const kMusicName = /playBackgroundMusic\(\s*"([^"\\]+)"/g;
// The item lists' table (scenes/catalog/Categories.h): each list's count and its image stems.
const kCatalogFile = path.join('catalog', 'Categories.h');
const kCategory = /constexpr\s+Category\s+(k\w+)\s*\{\s*\d+\s*,\s*"([^"]*)"\s*,\s*"([^"]*)"\s*,\s*(?:"([^"]*)"|nullptr)\s*\}/g;
const kCategoryFields = ['listImage', 'stageImage', 'dressupImage'];
const kCategoryUse = /\bcatalog::(k\w+)/g;
const kFieldUse = new RegExp(`\\b(${kCategoryFields.join('|')})\\b`, 'g');

const groupOfScene = new Map(kChain.flatMap(([group, scenes]) => scenes.map((s) => [s, group])));
const order = new Map(kChain.map(([group], i) => [group, i]));

function patternOf(literal) {
  const parts = literal.split('%d').map((s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  return new RegExp(`^${parts.join('\\d+')}$`);
}

// The groups of the pack in ASSET_DIR as { groups: [[group, [name...]]...], needs: { scene:
// [group...] } }: needs are the groups holding every file a scene's source names, the first
// group among them.
// The catalog's item lists: name -> { field: stem } (a list without a stem for a field has
// none); none where the scenes have no catalog.
async function catalogOf(sceneDir) {
  const text = await fs.readFile(path.join(sceneDir, kCatalogFile), 'utf8').catch(() => '');
  const lists = new Map();
  for (const [, name, ...stems] of text.matchAll(kCategory)) {
    lists.set(name, Object.fromEntries(kCategoryFields.map((f, i) => [f, stems[i]]).filter(([, stem]) => stem)));
  }
  return lists;
}

// The image names a scene's source gives: its literals, and the images of the catalog's lists
// it names, of each field it reads (which list a field is read of is not told by the text, so
// every pair counts: a scene may be given a list's images it does not show, never too few).
function namesInScene(text, lists) {
  const literals = [...text.matchAll(kAssetName)].map(([, literal]) => literal);
  const used = new Set([...text.matchAll(kCategoryUse)].map(([, name]) => name).filter((n) => lists.has(n)));
  const fields = new Set([...text.matchAll(kFieldUse)].map(([, field]) => field));
  for (const list of used) {
    for (const field of fields) if (lists.get(list)[field]) literals.push(`${lists.get(list)[field]}%d.png`);
  }
  return literals;
}

export async function assetGroups(assetDir, sceneDir) {
  const names = (await fs.readdir(assetDir)).filter((n) => !isSiteIcon(n)).sort();
  const named = new Map(names.map((n) => [n, new Set()]));
  const music = new Set();
  const lists = await catalogOf(sceneDir);
  for (const file of (await fs.readdir(sceneDir)).filter((f) => f.endsWith('.cpp')).sort()) {
    const scene = path.basename(file, '.cpp');
    const text = await fs.readFile(path.join(sceneDir, file), 'utf8');
    for (const literal of namesInScene(text, lists)) {
      const pattern = patternOf(literal);
      for (const n of names) if (pattern.test(n)) named.get(n).add(scene);
    }
    for (const [, literal] of text.matchAll(kMusicName)) music.add(literal);
  }
  const first = kChain[0][0];
  const groupOf = new Map();
  for (const [name, scenes] of named) {
    const groups = [...scenes].map((s) => groupOfScene.get(s) ?? first);
    if (music.has(name)) {
      groupOf.set(name, 'music');
    } else {
      groupOf.set(name, groups.length ? groups.sort((a, b) => order.get(a) - order.get(b))[0] : first);
    }
  }
  const groups = kChain.map(([group]) => [group, names.filter((n) => groupOf.get(n) === group)]);
  const needs = {};
  for (const [group, scenes] of kChain) {
    const held = new Set([first]);
    for (const [name, by] of named) {
      if (scenes.some((s) => by.has(s)) && !music.has(name)) held.add(groupOf.get(name));
    }
    held.add(group);
    const list = [...held].sort((a, b) => order.get(a) - order.get(b));
    for (const scene of scenes) needs[scene] = list;
  }
  return { groups, needs };
}

// One group's file from the named files of ASSET_DIR.
export async function packGroup(assetDir, names) {
  const bodies = await Promise.all(names.map((n) => fs.readFile(path.join(assetDir, n))));
  const header = Buffer.from(JSON.stringify(names.map((n, i) => [n, bodies[i].length])));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(header.length);
  return Buffer.concat([length, header, ...bodies]);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [assetDir, sceneDir] = process.argv.slice(2);
  if (!sceneDir) {
    console.error('usage: node tools/site/asset-groups.mjs ASSET_DIR SCENE_DIR');
    process.exit(2);
  }
  const { groups, needs } = await assetGroups(assetDir, sceneDir);
  for (const [group, names] of groups) {
    const bytes = (await Promise.all(names.map((n) => fs.stat(path.join(assetDir, n))))).reduce((s, st) => s + st.size, 0);
    console.log(`${group}\t${names.length} files\t${bytes} bytes`);
  }
  for (const [scene, groupsNeeded] of Object.entries(needs)) console.log(`${scene} needs ${groupsNeeded.join(', ')}`);
}
