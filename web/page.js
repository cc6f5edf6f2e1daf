// Starts the game on the page: checks that the browser can run it, downloads its files with
// their progress (a failure says so and offers to try again), keeps the page still under a
// finger, keeps the site for play without a network, and counts drawn frames.
//   index.html?trace=1 prints every trace event to the console as one JSON line.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const message = document.getElementById('message');
  const messageText = document.getElementById('message-text');
  const retry = document.getElementById('retry');
  const build = JSON.parse(document.getElementById('build').textContent);
  const phone = window.MakeoverPhone;

  // The message instead of the game; with onRetry, a button that tries again.
  function showMessage(text, onRetry) {
    loading.hidden = true;
    canvas.hidden = true;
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

  // Frame times for the first frame and the frame rate; the browser test reads them.
  const stats = { firstFrameMs: null, frames: 0, lastFrame: 0, recent: [] };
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

  // The downloaded files by name, kept across a retry so that only the rest is fetched again.
  const files = {};

  function showProgress(bytes, total) {
    const percent = total > 0 ? Math.floor((100 * bytes) / total) : 0;
    bar.style.width = `${percent}%`;
    loading.setAttribute('aria-valuenow', String(percent));
  }

  async function load(fresh) {
    message.hidden = true;
    canvas.hidden = false;
    loading.hidden = false;
    try {
      await window.MakeoverDownload.downloadAll(build.downloads, files, { onProgress: showProgress, fresh });
    } catch (error) {
      showMessage(wordsFor(error), () => load(true));
      return;
    }
    start();
  }

  // The downloads go into this build's cache, where the service worker finds them, and the
  // worker then keeps the rest of the site.
  async function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.caches) return;
    try {
      const cache = await caches.open(`makeover-${build.build}`);
      for (const [name, { url }] of Object.entries(build.downloads)) await cache.put(url, new Response(files[name]));
    } catch (e) {
      // No room, or storage turned off: the worker downloads what it needs itself.
    }
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  function start() {
    const pageTitle = document.title;
    const trace = new URLSearchParams(window.location.search).get('trace') === '1';
    window.Module = {
      canvas: canvas,
      arguments: trace ? ['--trace'] : [],
      wasmBinary: files['makeover.wasm'],
      getPreloadedPackage: () => files['makeover.data'],
      locateFile: (name) => (build.downloads[name] ? build.downloads[name].url : name),
      onGameFrame: function (frame) {
        const now = performance.now();
        if (stats.firstFrameMs === null) {
          stats.firstFrameMs = now;
          loading.hidden = true;
          // The game names its window (here, the document) as the app does; the tab keeps the
          // page's own title.
          document.title = pageTitle;
          phone.keepAwake();
          keepForOffline();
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
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([files['makeover.js']], { type: 'text/javascript' }));
    document.body.appendChild(script);
  }

  load(false);
})();
