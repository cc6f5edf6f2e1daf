// The asset pack's groups as the browser fetches them: the page's order, retries and waits
// (web/groups.js) against a fake network, and the groups themselves (tools/site/
// asset-groups.mjs) against the game: each stage, replayed headlessly with only the groups
// it is said to need, finds every file it opens.
//   MAKEOVER_BINARY=build/makeover MAKEOVER_ASSETS=build/assets node --test tests/web/groups_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { promises as fs, readFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';
import { assetGroups } from '../../tools/site/asset-groups.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '../..');
vm.runInThisContext(readFileSync(path.join(root, 'web/groups.js'), 'utf8'));
const { AssetGroups } = globalThis.MakeoverGroups;

const kBuild = {
  groups: [['menus', { size: 10 }], ['music', { size: 10 }], ['surgery', { size: 10 }], ['spa', { size: 10 }],
    ['dressup', { size: 10 }]],
  needs: { Surgery_View: ['menus', 'surgery'], Spa_View: ['menus', 'surgery', 'spa'], DressUp_View: ['menus', 'surgery', 'dressup'] },
};

// Groups over a network where fail(name) says whether a fetch of a group fails.
function fakeGroups(fail = () => false) {
  const fetched = [];
  const groups = new AssetGroups(kBuild, {
    fetchGroup: async (name) => {
      fetched.push(name);
      await new Promise((resolve) => setImmediate(resolve));
      if (fail(name)) throw new Error(`${name} failed`);
      return new ArrayBuffer(1);
    },
    unpack: async () => {},
    retryMs: [1, 1],
  });
  return { groups, fetched };
}

describe('the page fetches the groups', () => {
  it('in the chain order, each once, and a scene is ready once the groups it needs are in', async () => {
    const { groups, fetched } = fakeGroups();
    await groups.arrived('menus', new ArrayBuffer(1));
    assert.equal(groups.ready('Surgery_View'), false);
    assert.equal(groups.ready('HelloWorld'), true, 'a scene that needs nothing more');
    await groups.fetchRest();
    assert.deepEqual(fetched, ['music', 'surgery', 'spa', 'dressup']);
    assert.ok(groups.ready('DressUp_View') && groups.everythingIn());
  });

  it('the groups of an awaited stage first', async () => {
    const { groups, fetched } = fakeGroups();
    await groups.arrived('menus', new ArrayBuffer(1));
    groups.awaitScene('DressUp_View');
    await groups.fetchRest();
    assert.deepEqual(fetched.slice(0, 2), ['surgery', 'dressup']);
  });

  it('a failing group is tried again, then left failed until the player tries again', async () => {
    let down = true;
    const { groups, fetched } = fakeGroups((name) => name === 'spa' && down);
    await groups.arrived('menus', new ArrayBuffer(1));
    await groups.fetchRest();
    assert.deepEqual(fetched.filter((n) => n === 'spa').length, 3, 'the first fetch and two retries');
    assert.equal(groups.state.spa, 'failed');
    assert.equal(groups.state.dressup, 'in', 'the groups after it still come');
    groups.awaitScene('Spa_View');
    assert.deepEqual(groups.awaitedProgress(), { left: 10, total: 30, failed: true });
    down = false;
    groups.tryAgain();
    await groups.fetchRest();
    assert.ok(groups.ready('Spa_View'));
  });
});

describe('the wait of a stage counts bytes on the wire', () => {
  it('the build\'s guess of each group until its download tells its own, none once it is in', async () => {
    const build = { ...kBuild, groups: kBuild.groups.map(([name, file]) => [name, { ...file, wire: 6 }]) };
    let report = null;
    let finish = null;
    const groups = new AssetGroups(build, {
      fetchGroup: (name, file, onProgress) => new Promise((resolve) => {
        report = onProgress;
        finish = () => resolve(new ArrayBuffer(1));
      }),
      unpack: async () => {},
    });
    await groups.arrived('menus', new ArrayBuffer(1));
    groups.awaitScene('Spa_View');
    assert.deepEqual(groups.awaitedProgress(), { left: 12, total: 18, failed: false }, 'menus in; surgery, spa guessed');
    await new Promise((resolve) => setImmediate(resolve));
    report({ left: 3, total: 8 });
    assert.deepEqual(groups.awaitedProgress(), { left: 9, total: 20, failed: false }, 'surgery as its download tells');
    finish();
    await new Promise((resolve) => setImmediate(resolve));
    assert.deepEqual(groups.awaitedProgress(), { left: 6, total: 20, failed: false }, 'surgery in');
  });
});

// A game of a few scenes whose item lists come from the catalog's table: each list's images
// go with the earliest scene that reads them, and a stem no scene reads goes first.
describe('the item lists of the catalog go with the scenes that read them', () => {
  const kCatalog = `constexpr Category kRouge{2, "Side_Rouge_", "Use_Rouge_", "Worn_Rouge_"};
constexpr Category kShoe{1, "Side_Shoe_", "Use_Shoe_", nullptr};
constexpr Category kUnread{1, "Side_Unread_", "Use_Unread_", nullptr};
`;
  const kScenes = {
    'HelloWorld.cpp': 'addSprite("bg", "Title.png");',
    'MakeUp_View.cpp': 'list(catalog::kRouge); image(category.listImage); image(category.stageImage);',
    'DressUp_View.cpp': 'look(catalog::kRouge.dressupImage); list(catalog::kShoe, category.listImage);',
  };
  const kExpected = [
    ['Title.png', 'menus'],
    ['Side_Rouge_1.png', 'makeup'],
    ['Side_Rouge_2.png', 'makeup'],
    ['Use_Rouge_2.png', 'makeup'],
    ['Worn_Rouge_1.png', 'dressup'],
    ['Side_Shoe_1.png', 'dressup'],
    // Read by no scene: a list's field no scene names, and a list no scene names.
    ['Use_Shoe_1.png', 'menus'],
    ['Side_Unread_1.png', 'menus'],
  ];
  it('each image in its group, the dress-up needing the makeup\'s', async () => {
    const work = await fs.mkdtemp(path.join(os.tmpdir(), 'makeover-catalog-'));
    try {
      const assets = path.join(work, 'assets');
      const scenes = path.join(work, 'scenes');
      await fs.mkdir(assets);
      await fs.mkdir(path.join(scenes, 'catalog'), { recursive: true });
      await fs.writeFile(path.join(scenes, 'catalog', 'Categories.h'), kCatalog);
      for (const [file, text] of Object.entries(kScenes)) await fs.writeFile(path.join(scenes, file), text);
      for (const [name] of kExpected) await fs.writeFile(path.join(assets, name), 'x');
      const { groups, needs } = await assetGroups(assets, scenes);
      const groupOf = new Map(groups.flatMap(([group, names]) => names.map((n) => [n, group])));
      assert.deepEqual(kExpected.map(([name]) => [name, groupOf.get(name)]), kExpected);
      // The dress-up reads a list image and names the rouge: the rouge's list images count as
      // its own too, and they are in the makeup's group.
      assert.deepEqual(needs.DressUp_View, ['menus', 'makeup', 'dressup']);
    } finally {
      await fs.rm(work, { recursive: true, force: true });
    }
  });
});

// Each stage's replay and the scene it opens; the replay is judged up to the next stage.
const kStages = [
  ['menus.txt', 'Level_Screen', null],
  ['surgery.txt', 'Surgery_View', 'Spa_View'],
  ['spa.txt', 'Spa_View', 'MakeUp_View'],
  ['makeup.txt', 'MakeUp_View', 'DressUp_View'],
  ['dressup.txt', 'DressUp_View', null],
];

describe('each stage finds its files in its groups', { skip: !process.env.MAKEOVER_BINARY && 'MAKEOVER_BINARY is not set' }, () => {
  const assets = path.resolve(process.env.MAKEOVER_ASSETS || ".");
  for (const [script, scene, next] of kStages) {
    it(`${script}: ${scene} with only the groups it needs`, async () => {
      const { groups, needs } = await assetGroups(assets, path.join(root, 'scenes'));
      const wanted = new Set(['menus', 'music', ...(needs[scene] || [])]);
      const work = await fs.mkdtemp(path.join(os.tmpdir(), 'makeover-groups-'));
      try {
        const pack = path.join(work, 'pack');
        await fs.mkdir(pack);
        const lines = ["Rosabel's Makeover asset pack"];
        for (const [group, names] of groups) {
          if (!wanted.has(group)) continue;
          for (const name of names) {
            if (name === 'asset-pack.txt') continue;
            const bytes = await fs.readFile(path.join(assets, name));
            await fs.writeFile(path.join(pack, name), bytes);
            lines.push(`${bytes.length}\t${createHash('sha256').update(bytes).digest('hex')}\t${name}`);
          }
        }
        // The game takes only a whole pack: the manifest of these groups' files alone.
        await fs.writeFile(path.join(pack, 'asset-pack.txt'), `${lines.join('\n')}\n`);
        const run = spawnSync(path.resolve(process.env.MAKEOVER_BINARY),
          ['--headless', '--replay', path.join(root, 'replays', script), '--trace', 'trace.jsonl', '--assets', pack],
          { cwd: work, encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' } });
        const events = (await fs.readFile(path.join(work, 'trace.jsonl'), 'utf8')).split('\n').filter(Boolean).map((l) => JSON.parse(l));
        // The next stage is built, and its files opened, in the frame it is asked for.
        const leaves = events.find((e) => e.ev === 'scene' && e.scene === next);
        // A replay that met files it could not load ends with status 3: here only the next
        // stage's, which are not in these groups.
        assert.equal(run.status, leaves ? 3 : 0, run.stderr);
        const played = leaves ? events.filter((e) => e.frame < leaves.frame) : events;
        assert.ok(played.some((e) => e.ev === 'scene' && e.scene === scene), `${script} never opened ${scene}`);
        assert.deepEqual(played.filter((e) => e.ev === 'error').map((e) => e.msg), []);
      } finally {
        await fs.rm(work, { recursive: true, force: true });
      }
    });
  }
});
