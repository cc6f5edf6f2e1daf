// The JavaScript side of these is engine/web/page_library.js; the page's own is web/page.js.
#include "engine/web/PageGlue.h"

extern "C" {
void makeover_console_line(const char* text);
void makeover_page_frame(double frame);
void makeover_page_pack_refused();
}

namespace engine {

void printTraceLine(const std::string& line) { makeover_console_line(line.c_str()); }

void notifyPageOfFrame(long frame) { makeover_page_frame(static_cast<double>(frame)); }

void notifyPageOfRefusedPack() { makeover_page_pack_refused(); }

}  // namespace engine
