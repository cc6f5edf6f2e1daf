// Starts the game on the page: checks that the browser can run it, downloads the program and
// the title's files with their progress (the wasm compiled as it arrives), then the stages'
// files in the background; shows the wait for a stage tapped before its files are in, and a
// failure with a button that tries again; keeps the page still under a finger, keeps the site
// for play without a network once everything is in, and counts drawn frames.
//   index.html?trace=1 prints every trace event to the console as one JSON line.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const left = document.getElementById('loading-left');
  const wait = document.getElementById('wait');
  const waitText = document.getElementById('wait-text');
  const waitBar = document.getElementById('wait-bar');
  const message = document.getElementById('message');
  const messageText = document.getElementById('message-text');
  const retry = document.getElementById('retry');
  const build = JSON.parse(document.getElementById('build').textContent);
  const phone = window.MakeoverPhone;
  const { downloadAll, DownloadError, wireGuess, wireSize, wireLeft } = window.MakeoverDownload;
  const { AssetGroups, unpackGroup } = window.MakeoverGroups;

  // The message instead of the game, or over it (over: the game stays in view behind it);
  // with onRetry, a button that tries again.
  function showMessage(text, onRetry, { over = false } = {}) {
    loading.hidden = true;
    wait.hidden = true;
    canvas.hidden = !over;
    message.classList.toggle('over', over);
    messageText.textContent = text;
    retry.hidden = !onRetry;
    retry.onclick = onRetry || null;
    message.hidden = false;
  }

  const startAfresh = () => window.location.reload();

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage("Rosabel's Makeover needs WebAssembly, which this browser does not offer. " +
      'A current browser, or one with WebAssembly turned on, can play it.');
    return;
  }

  // No scrolling, zooming, text selection or long-press menu anywhere on the page.
  const still = (e) => e.preventDefault();
  for (const type of ['touchmove', 'gesturestart', 'gesturechange', 'dblclick', 'contextmenu']) {
    document.addEventListener(type, still, { passive: false });
  }

  // Frame times for the first frame and the frame rate, and when every file had arrived and
  // when the service worker held the whole site; the browser test and benchmarks read them.
  const stats = { firstFrameMs: null, frames: 0, lastFrame: 0, recent: [], allFilesMs: null, siteKeptMs: null };
  window.makeoverStats = stats;
  window.makeoverFps = function (seconds) {
    const since = performance.now() - seconds * 1000;
    return stats.recent.filter((t) => t >= since).length / seconds;
  };

  phone.startSoundOnTouch(() => window.Module && window.Module.SDL2 && window.Module.SDL2.audioContext);
  phone.fullscreenOnFirstTap();

  function wordsFor(error) {
    switch (error.kind) {
      case 'status':
        return `The website could not send part of the game (error ${error.status}). Try again in a moment.`;
      case 'stall':
        return 'The download stopped moving. Check the connection, then try again.';
      case 'size':
        return 'Part of the game arrived incomplete. Try again.';
      default:
        return 'The connection was lost while the game was downloading. Check the connection, then try again.';
    }
  }

  const megabytes = (bytes) => (bytes >= 100000 ? `${(bytes / 1e6).toFixed(1)} MB` : `${Math.ceil(bytes / 1000)} KB`);

  // ---- the groups of the asset pack --------------------------------------------------

  const firstGroup = build.groups[0][0];
  // Groups that came before the program could take them, until it starts.
  const held = [];
  // The bytes of every file downloaded, by its address, until the site is kept for offline.
  const kept = new Map();

  // Unpacks a group and hands its files to the program (or holds them until it starts). Every
  // group, the first as the later ones, passes here once, whole, before the program sees it.
  function unpack(name, bytes) {
    const entries = unpackGroup(bytes);
    return new Promise((resolve) => {
      if (window.Module && window.Module.makeoverUnpack) {
        window.Module.makeoverUnpack(entries, resolve);
      } else {
        held.push({ entries, done: resolve });
      }
    });
  }

  async function fetchGroup(name, file, onProgress) {
    const done = {};
    await downloadAll({ [name]: file }, done, { onProgress: (_got, _total, wire) => onProgress(wire) });
    kept.set(file.url, done[name]);
    return done[name];
  }

  const kStageWords = {
    Surgery_View: 'the clinic',
    Spa_View: 'the spa',
    MakeUp_View: 'the makeup table',
    DressUp_View: 'the wardrobe',
  };

  // The wait of a stage tapped before its files are in, and the failure of its files.
  function showWait() {
    const scene = groups.awaited;
    if (!scene || groups.ready(scene)) {
      wait.hidden = true;
      if (message.classList.contains('over')) message.hidden = true;
      return;
    }
    const { left: bytesLeft, total, failed } = groups.awaitedProgress();
    if (failed) {
      showMessage(`The pictures of ${kStageWords[scene] || 'this stage'} could not be downloaded. ` +
        'Check the connection, then try again.', () => {
        message.hidden = true;
        groups.tryAgain();
      }, { over: true });
      return;
    }
    waitText.textContent = `Getting ${kStageWords[scene] || 'the stage'} ready: ${megabytes(bytesLeft)} to go`;
    waitBar.style.width = `${Math.floor((100 * (total - bytesLeft)) / Math.max(total, 1))}%`;
    wait.hidden = false;
  }

  const groups = new AssetGroups(build, {
    fetchGroup,
    unpack,
    onChange: () => {
      showWait();
      if (groups.everythingIn()) keepForOffline();
    },
  });

  // ---- the program and the title's files ---------------------------------------------

  // The wasm, compiled as its bytes arrive; onBytes({ left, total }) with its bytes on the wire
  // for the progress bar, and their number checked against the build's.
  function streamWasm(file, fresh, onBytes) {
    return fetch(file.url, { cache: fresh ? 'no-cache' : 'default' }).then((response) => {
      if (!response.ok) throw new DownloadError('status', 'makeover.wasm', response.status);
      const wire = wireSize(response, file);
      const reader = response.body.getReader();
      let got = 0;
      const counted = new ReadableStream({
        async pull(controller) {
          let chunk;
          try {
            chunk = await reader.read();
          } catch {
            throw new DownloadError('network', 'makeover.wasm');
          }
          if (chunk.done) {
            if (got !== file.size) throw new DownloadError('size', 'makeover.wasm');
            controller.close();
            return;
          }
          got += chunk.value.length;
          if (got > file.size) throw new DownloadError('size', 'makeover.wasm');
          onBytes({ left: wireLeft(wire, got, file.size), total: wire });
          controller.enqueue(chunk.value);
        },
      });
      const [compiled, copy] = counted.tee();
      new Response(copy).arrayBuffer().then((bytes) => kept.set(file.url, bytes), () => {});
      return new Response(compiled, { headers: { 'Content-Type': 'application/wasm' } });
    });
  }

  // The downloaded files by name, kept across a retry so that only the rest is fetched again.
  const files = {};
  const firstFiles = { 'makeover.js': build.downloads['makeover.js'], [firstGroup]: build.groups[0][1] };
  const wasmFile = build.downloads['makeover.wasm'];
  // The bytes on the wire still to come and in all, of the first files and of the wasm: the
  // build's guesses until the responses tell.
  const guess = (file) => ({ left: wireGuess(file), total: wireGuess(file) });
  const progress = {
    first: Object.values(firstFiles).map(guess).reduce((a, b) => ({ left: a.left + b.left, total: a.total + b.total })),
    wasm: guess(wasmFile),
  };
  let wasm = null;

  function showProgress() {
    const bytesLeft = progress.first.left + progress.wasm.left;
    const total = progress.first.total + progress.wasm.total;
    const percent = Math.floor((100 * (total - bytesLeft)) / Math.max(total, 1));
    bar.style.width = `${percent}%`;
    loading.setAttribute('aria-valuenow', String(percent));
    left.textContent = bytesLeft > 0 ? `${megabytes(bytesLeft)} to go` : 'Starting';
  }

  function failed(error) {
    // Once the program runs, a failure of its wasm is mended by starting afresh.
    showMessage(wordsFor(error), started ? startAfresh : () => load(true));
  }

  // The canvas's context is made, and a first picture put on it, while the files download:
  // the browser's first put of a whole screen is slow, and would lengthen the task that
  // shows the title. A context read from is kept in the CPU's memory, where a put is a copy.
  const kCanvasContext = { alpha: false, willReadFrequently: true };
  function prepareCanvas() {
    canvas.width = 768;
    canvas.height = 1024;
    const context = canvas.getContext('2d', kCanvasContext);
    context.putImageData(new ImageData(1, 1), 0, 0);
  }

  let started = false;
  async function load(fresh) {
    message.hidden = true;
    canvas.hidden = false;
    loading.hidden = false;
    if (!wasm) {
      // While the files download (the loading screen is on the screen by now).
      setTimeout(prepareCanvas, 0);
      progress.wasm = guess(wasmFile);
      wasm = streamWasm(wasmFile, fresh, (wire) => {
        progress.wasm = wire;
        showProgress();
      });
      // A failure is told when the program asks for the wasm.
      wasm.catch(() => {});
    }
    try {
      await downloadAll(firstFiles, files, {
        onProgress: (_bytes, _total, wire) => {
          progress.first = wire;
          showProgress();
        },
        fresh,
      });
    } catch (error) {
      failed(error);
      return;
    }
    start();
  }

  // Every file of the build goes into its cache, where the service worker finds them, and the
  // page too (the browser's copy of the one showing, under the worker's name for it, so that
  // it is neither fetched again nor of another build); the worker then keeps the rest of the
  // site (its icons and manifest).
  let keeping = false;
  async function keepForOffline() {
    if (keeping) return;
    keeping = true;
    stats.allFilesMs = performance.now();
    if (!('serviceWorker' in navigator)) return;
    try {
      if (window.caches && !navigator.serviceWorker.controller) {
        const cache = await caches.open(`makeover-${build.build}`);
        for (const [url, bytes] of kept) await cache.put(url, new Response(bytes));
        // The loading art came inside the page; its file is the manifest's icon.
        const art = await fetch(document.getElementById('loading-art').src);
        await cache.put(build.loadingArt, new Response(await art.blob(), { headers: { 'Content-Type': 'image/png' } }));
        const shown = await fetch(window.location.href.split('#')[0], { cache: 'force-cache' });
        if (shown.ok) await cache.put('./', shown);
      }
    } catch (e) {
      // No room, or storage turned off: the worker downloads what it needs itself.
    }
    kept.clear();
    navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready).then(() => {
      stats.siteKeptMs = performance.now();
    }, () => {});
  }

  function start() {
    started = true;
    const pageTitle = document.title;
    const trace = new URLSearchParams(window.location.search).get('trace') === '1';
    kept.set(build.downloads['makeover.js'].url, files['makeover.js']);
    kept.set(build.groups[0][1].url, files[firstGroup]);
    window.Module = {
      canvas: canvas,
      canvasContextOptions: kCanvasContext,
      arguments: trace ? ['--trace'] : [],
      makeoverGroups: groups,
      makeoverTakeHeldGroups: () => held.splice(0),
      instantiateWasm: (imports, receive) => {
        wasm.then((response) => WebAssembly.instantiateStreaming(response, imports))
          .then((made) => receive(made.instance, made.module), failed);
        return {};
      },
      onGameFrame: function (frame) {
        const now = performance.now();
        if (stats.firstFrameMs === null) {
          stats.firstFrameMs = now;
          loading.hidden = true;
          // The game names its window (here, the document) as the app does; the tab keeps the
          // page's own title.
          document.title = pageTitle;
          phone.keepAwake();
          groups.fetchRest();
        }
        stats.frames++;
        stats.lastFrame = frame;
        stats.recent.push(now);
        if (stats.recent.length > 600) stats.recent.splice(0, stats.recent.length - 600);
      },
      onPackRefused: function () {
        showMessage("The game's pictures and sounds arrived damaged. Try again.", startAfresh);
      },
      onShare: function (png, strings) {
        window.MakeoverShare.sharePicture(png, strings, phone.onNextActivation);
      },
      onAbort: function () {
        showMessage('The game stopped with an error. Try again to start it afresh.', startAfresh);
      },
    };
    // The first group waits for the program, which takes it as it starts.
    groups.arrived(firstGroup, files[firstGroup]).catch(() => {
      showMessage("The game's pictures and sounds arrived damaged. Try again.", startAfresh);
    });
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([files['makeover.js']], { type: 'text/javascript' }));
    document.body.appendChild(script);
  }

  // The downloads start once the browser tells that the loading screen is on the display (its
  // first contentful paint): their work does not hold that paint back. A browser that tells
  // no paints starts them after its first frame; a page out of view, which paints nothing, after
  // a moment.
  const kFirstPaintWaitMs = 250;
  function afterFirstPaint(then) {
    let done = false;
    const once = () => {
      if (done) return;
      done = true;
      then();
    };
    if (typeof PerformanceObserver === 'function' && (PerformanceObserver.supportedEntryTypes || []).includes('paint')) {
      new PerformanceObserver((list, observer) => {
        if (!list.getEntriesByName('first-contentful-paint').length) return;
        observer.disconnect();
        once();
      }).observe({ type: 'paint', buffered: true });
      setTimeout(once, kFirstPaintWaitMs);
    } else {
      requestAnimationFrame(() => setTimeout(once, 0));
    }
  }
  afterFirstPaint(() => load(false));
})();
