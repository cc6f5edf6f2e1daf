// The page's share (web/share.js): the same picture shared twice within a second is shared
// once; another picture, or the same one later, is shared again.
//   node --test tests/web/share_test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { beforeEach, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const here = path.dirname(fileURLToPath(import.meta.url));
const shared = [];
let now = 0;
const sandbox = {
  window: {},
  navigator: {
    canShare: () => true,
    share: async (data) => shared.push(data),
  },
  performance: { now: () => now },
  File,
  Date,
};
vm.runInNewContext(readFileSync(path.join(here, '../../web/share.js'), 'utf8'), sandbox);
const { sharePicture } = sandbox.window.MakeoverShare;
const kStrings = ['Velmora Games', 'http://127.0.0.1/index.html', '', '', 'poster.png'];
const png = (fill) => new Uint8Array(64).fill(fill);

beforeEach(() => {
  shared.length = 0;
  now += 10000;
});

it('shares the same picture tapped twice 150 ms apart once, with the link as its text', () => {
  sharePicture(png(1), kStrings, () => {});
  now += 150;
  sharePicture(png(1), kStrings, () => {});
  assert.equal(shared.length, 1);
  assert.equal(shared[0].text, kStrings[1]);
});

const cases = [
  ['another picture within the second', 2, 150],
  ['the same picture after the second', 1, 1200],
];
for (const [what, fill, later] of cases) {
  it(`shares again ${what}`, () => {
    sharePicture(png(1), kStrings, () => {});
    now += later;
    sharePicture(png(fill), kStrings, () => {});
    assert.equal(shared.length, 2);
  });
}
