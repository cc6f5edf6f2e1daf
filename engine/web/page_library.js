// The page glue's JavaScript side, linked with --js-library. SDL2, built here rather than
// taken from the toolchain's own port, calls autoResumeAudioContext and dynCall from its
// JavaScript without declaring them, so they are pulled in here.
mergeInto(LibraryManager.library, {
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
