// The game's files after the title's: the asset pack's groups, fetched one at a time in the
// chain's order in the background, each retried a few times when it fails; which scenes have
// all their files; and the wait of a stage the player tapped before its files were in.
'use strict';

(function (scope) {
  // Pauses before each retry of a group that failed, in milliseconds.
  const kRetryMs = [1000, 3000, 9000];

  class AssetGroups {
    // build: the site's build description ({ groups: [[name, { url, size, wire }]...], needs:
    // { scene: [group...] } }). fetchGroup(name, file, onProgress) resolves to the group's
    // bytes, calling onProgress({ left, total }) with its bytes on the wire as they come;
    // unpack(name, bytes) resolves once its files are in the game's file system;
    // onChange() is called whenever a group's state or the awaited stage's progress changes.
    constructor(build, { fetchGroup, unpack, onChange = () => {}, retryMs = kRetryMs }) {
      this.files = Object.fromEntries(build.groups);
      this.order = build.groups.map(([name]) => name);
      this.needs = build.needs;
      this.fetchGroup = fetchGroup;
      this.unpack = unpack;
      this.onChange = onChange;
      this.retryMs = retryMs;
      // name -> 'waiting', 'fetching', 'failed' or 'in'; each one's bytes on the wire, still
      // to come and in all.
      this.state = Object.fromEntries(this.order.map((n) => [n, 'waiting']));
      this.wire = Object.fromEntries(this.order.map((n) => [n, this.wireBefore(n)]));
      this.awaited = null;
      this.running = null;
    }

    wireBefore(name) {
      const bytes = this.files[name].wire || this.files[name].size;
      return { left: bytes, total: bytes };
    }

    // Whether every group the scene needs is in (a scene not named needs nothing more).
    ready(scene) {
      return (this.needs[scene] || []).every((g) => this.state[g] === 'in');
    }

    everythingIn() {
      return this.order.every((g) => this.state[g] === 'in');
    }

    // A group that came with the program, already fetched.
    async arrived(name, bytes) {
      await this.unpack(name, bytes);
      this.state[name] = 'in';
      this.wire[name] = { left: 0, total: this.wire[name].total };
      this.onChange();
    }

    // Fetches every group not yet in, one at a time, in the chain's order, those of the awaited
    // stage first; a group that fails after its retries is left 'failed'. Resolves once no
    // group is left to fetch (the same promise while it runs).
    fetchRest() {
      if (!this.running) {
        const run = async () => {
          // Past the first await, so that the promise is in place when it is cleared.
          await null;
          try {
            for (let name = this.next(); name; name = this.next()) await this.fetchWithRetries(name);
          } finally {
            this.running = null;
          }
        };
        this.running = run();
      }
      return this.running;
    }

    next() {
      const pending = (g) => this.state[g] === 'waiting';
      const first = this.awaited ? (this.needs[this.awaited] || []).find(pending) : undefined;
      return first || this.order.find(pending);
    }

    async fetchWithRetries(name) {
      for (let attempt = 0; ; attempt++) {
        this.state[name] = 'fetching';
        this.wire[name] = this.wireBefore(name);
        this.onChange();
        try {
          const bytes = await this.fetchGroup(name, this.files[name], (wire) => {
            this.wire[name] = wire;
            this.onChange();
          });
          await this.arrived(name, bytes);
          return;
        } catch (error) {
          if (attempt >= this.retryMs.length) {
            this.state[name] = 'failed';
            this.lastError = error;
            this.onChange();
            return;
          }
          await new Promise((resolve) => setTimeout(resolve, this.retryMs[attempt]));
        }
      }
    }

    // The player waits for the scene's files: they come next. A group that failed after its
    // retries stays failed until tryAgain(), so the failure shows at once.
    awaitScene(scene) {
      this.awaited = scene;
      this.onChange();
      this.fetchRest();
    }

    stopAwaiting() {
      this.awaited = null;
      this.onChange();
    }

    tryAgain() {
      for (const g of this.order) if (this.state[g] === 'failed') this.state[g] = 'waiting';
      this.onChange();
      this.fetchRest();
    }

    // The awaited stage: the bytes on the wire it still needs and all its groups take, and
    // whether one of its groups failed.
    awaitedProgress() {
      const groups = this.needs[this.awaited] || [];
      const sum = (key) => groups.reduce((bytes, g) => bytes + this.wire[g][key], 0);
      return { left: sum('left'), total: sum('total'), failed: groups.some((g) => this.state[g] === 'failed') };
    }
  }

  // One group's file: a little-endian 32-bit length, a JSON list of [name, size], then the
  // files' bytes in that order. Returns [[name, Uint8Array]...]; throws on a file that does
  // not add up.
  function unpackGroup(buffer) {
    const view = new DataView(buffer);
    const length = view.getUint32(0, true);
    const list = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
    let at = 4 + length;
    const out = list.map(([name, size]) => {
      const bytes = new Uint8Array(buffer, at, size);
      at += size;
      return [name, bytes];
    });
    if (at !== buffer.byteLength) throw new Error('a group of the pack does not add up');
    return out;
  }

  scope.MakeoverGroups = { AssetGroups, unpackGroup };
})(typeof window === 'object' ? window : globalThis);
