// Starts the game on the page: checks that the browser can run it, shows the download's
// progress, keeps the page still under a finger, and counts drawn frames.
//   index.html?trace=1 prints every trace event to the console as one JSON line.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const message = document.getElementById('message');

  function showMessage(text) {
    loading.hidden = true;
    canvas.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage("Rosabel's Makeover needs WebAssembly, which this browser does not offer. " +
      'A current browser, or one with WebAssembly turned on, can play it.');
    return;
  }
  if (!hasWebGL()) {
    showMessage("Rosabel's Makeover needs WebGL, which this browser has turned off or cannot use here. " +
      'Turning on hardware acceleration in the browser settings, or another browser, can help.');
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

  const pageTitle = document.title;
  const trace = new URLSearchParams(window.location.search).get('trace') === '1';
  window.Module = {
    canvas: canvas,
    arguments: trace ? ['--trace'] : [],
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) {
        const percent = Math.round((100 * Number(m[1])) / Number(m[2]));
        bar.style.width = percent + '%';
        loading.setAttribute('aria-valuenow', String(percent));
      }
    },
    onGameFrame: function (frame) {
      const now = performance.now();
      if (stats.firstFrameMs === null) {
        stats.firstFrameMs = now;
        loading.hidden = true;
        // The game names its window (here, the document) as the app does; the tab keeps the
        // page's own title.
        document.title = pageTitle;
      }
      stats.frames++;
      stats.lastFrame = frame;
      stats.recent.push(now);
      if (stats.recent.length > 600) stats.recent.splice(0, stats.recent.length - 600);
    },
    onAbort: function (what) {
      showMessage("Rosabel's Makeover stopped with an error (" + what + '). Reloading the page starts it again.');
    },
  };
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    showMessage("The browser took the game's graphics away. Reloading the page starts it again.");
  });

  const script = document.createElement('script');
  script.src = 'makeover.js';
  script.onerror = () => showMessage("Rosabel's Makeover could not be loaded. Check the connection and reload the page.");
  document.body.appendChild(script);
})();
