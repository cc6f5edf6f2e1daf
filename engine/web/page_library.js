// The page glue's JavaScript side, linked with --js-library. SDL2, built here rather than
// taken from the toolchain's own port, calls autoResumeAudioContext and dynCall from its
// JavaScript without declaring them, so they are pulled in here.
mergeInto(LibraryManager.library, {
  makeover_canvas_open: function(width, height) {
    var canvas = Module.canvas;
    // Setting a size, even the same one, clears the canvas and what the page prepared in it.
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    Module.makeoverCanvas = { context: canvas.getContext('2d', Module.canvasContextOptions), image: null };
  },
  // One ImageData over the picture in the heap, made again when the heap grows (its buffer
  // changes); each rectangle is put from it without a copy of the rest.
  makeover_canvas_show: function(pixels, width, height, rects, count) {
    var shown = Module.makeoverCanvas;
    if (!shown.image || shown.heap !== HEAPU8.buffer || shown.pixels !== pixels) {
      shown.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
      shown.heap = HEAPU8.buffer;
      shown.pixels = pixels;
    }
    for (var i = 0; i < count; i++) {
      var r = (rects >> 2) + 4 * i;
      shown.context.putImageData(shown.image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
  },
  makeover_page_edges: function(top, bottom) {
    var hex = function(rgb) {
      return '#' + ((rgb >>> 0) + 0x1000000).toString(16).slice(1);
    };
    var style = document.documentElement.style;
    style.setProperty('--edge-top', hex(top));
    style.setProperty('--edge-bottom', hex(bottom));
  },
  makeover_canvas_restored_listen__deps: ['$dynCall'],
  makeover_canvas_restored_listen: function(sink, to) {
    Module.canvas.addEventListener('contextrestored', function() {
      dynCall('vi', sink, [to]);
    });
  },
  // Pointer events, so that a finger and a mouse take one path. Each pointer (a finger, or a
  // mouse's left button) is captured at its press, so its moves and its release come here
  // wherever they happen; the engine keeps one at a time as the game's touch.
  makeover_pointer_listen__deps: ['$dynCall'],
  makeover_pointer_listen: function(sink, to) {
    var canvas = Module.canvas;
    var down = {};
    function send(phase, event) {
      var box = canvas.getBoundingClientRect();
      var x = ((event.clientX - box.left) / box.width) * canvas.width;
      var y = ((event.clientY - box.top) / box.height) * canvas.height;
      dynCall('viiidd', sink, [to, phase, event.pointerId, x, y]);
    }
    canvas.addEventListener('pointerdown', function(event) {
      if (down[event.pointerId] || event.button !== 0) return;
      down[event.pointerId] = true;
      canvas.setPointerCapture(event.pointerId);
      event.preventDefault();
      send(0, event);
    });
    canvas.addEventListener('pointermove', function(event) {
      if (down[event.pointerId]) send(1, event);
    });
    function end(event) {
      if (!down[event.pointerId]) return;
      delete down[event.pointerId];
      send(2, event);
    }
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
  },
  // The asset pack's groups go into the file system as the page hands them over
  // (Module.makeoverUnpack(entries, done), entries [[name, bytes]...]): those it holds already
  // at once, since the program needs the first; each later one a few files a task, so that
  // no task runs long, and then the listener hears of it.
  makeover_files_open__deps: ['$FS'],
  makeover_files_open: function(folder) {
    var dir = UTF8ToString(folder);
    FS.mkdirTree(dir);
    var put = function(entry) {
      FS.writeFile(dir + '/' + entry[0], entry[1]);
    };
    var held = Module.makeoverTakeHeldGroups ? Module.makeoverTakeHeldGroups() : [];
    held.forEach(function(group) {
      group.entries.forEach(put);
      group.done();
    });
    Module.makeoverUnpack = function(entries, done) {
      var next = 0;
      (function slice() {
        var end = Math.min(entries.length, next + 8);
        for (; next < end; next++) put(entries[next]);
        if (next < entries.length) {
          setTimeout(slice, 0);
          return;
        }
        done();
        if (Module.makeoverArrived) Module.makeoverArrived();
      })();
    };
  },
  makeover_files_listen__deps: ['$dynCall'],
  makeover_files_listen: function(sink, to) {
    Module.makeoverArrived = function() {
      dynCall('vi', sink, [to]);
    };
  },
  // Which scenes have all their files, and the wait for a stage's: the page's (web/groups.js).
  makeover_scene_ready: function(sceneClass) {
    var groups = Module.makeoverGroups;
    return !groups || groups.ready(UTF8ToString(sceneClass)) ? 1 : 0;
  },
  makeover_scene_await: function(sceneClass) {
    if (Module.makeoverGroups) Module.makeoverGroups.awaitScene(UTF8ToString(sceneClass));
  },
  makeover_scene_stop_awaiting: function() {
    if (Module.makeoverGroups) Module.makeoverGroups.stopAwaiting();
  },
  // The page's address without its query (a trace=1 is the tester's, not the player's).
  makeover_page_address: function(out, size) {
    var address = location.origin + location.pathname;
    stringToUTF8(address, out, size);
    return lengthBytesUTF8(address);
  },
  makeover_console_line: function(text) {
    console.log(UTF8ToString(text));
  },
  makeover_page_frame__deps: ['$autoResumeAudioContext', '$dynCall'],
  makeover_page_frame: function(frame) {
    if (Module.onGameFrame) Module.onGameFrame(frame);
  },
  makeover_page_pack_refused: function() {
    if (Module.onPackRefused) Module.onPackRefused();
  },
  // The PNG is copied out of the heap: the page keeps it past this call.
  makeover_page_share: function(png, size, argsJson) {
    if (Module.onShare) Module.onShare(HEAPU8.slice(png, png + size), JSON.parse(UTF8ToString(argsJson)));
  },
});
