// The JavaScript side of these is engine/web/page_library.js; the page's own is web/page.js.
#include "engine/web/PageGlue.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "engine/render/PngEncode.h"
#include "platform/Log.h"

extern "C" {
// Returns the address's length without its terminating zero, even when that does not fit in size;
// pageAddress relies on this to size its second try.
int makeover_page_address(char* out, int size);
void makeover_console_line(const char* text);
void makeover_page_frame(double frame);
void makeover_page_pack_refused();
void makeover_page_share(const std::uint8_t* png, std::size_t size, const char* argsJson);
void makeover_canvas_open(int width, int height);
void makeover_page_edges(std::uint32_t top, std::uint32_t bottom);
void makeover_canvas_show(const std::uint32_t* pixels, int width, int height, const int* rects, int count);
void makeover_pointer_listen(engine::PointerSink sink, void* to);
void makeover_canvas_restored_listen(void (*sink)(void* to), void* to);
}

namespace engine {

// Asks with a 256-byte buffer and grows it only if needed. An address of 300 characters fails the
// first test (300 < 256), the buffer becomes 301 bytes, and the second call passes with 300 < 301.
std::string pageAddress() {
    std::vector<char> text(256);
    for (;;) {
        const int length = makeover_page_address(text.data(), static_cast<int>(text.size()));
        // Strictly less, because the terminator needs a byte too: a length of 256 in 256 bytes
        // goes round again.
        if (length < static_cast<int>(text.size())) return std::string(text.data(), static_cast<std::size_t>(length));
        text.resize(static_cast<std::size_t>(length) + 1);
    }
}

void printTraceLine(const std::string& line) { makeover_console_line(line.c_str()); }

// A double is JavaScript's own number type and holds whole numbers exactly up to 2^53.
void notifyPageOfFrame(long frame) { makeover_page_frame(static_cast<double>(frame)); }

void notifyPageOfRefusedPack() { makeover_page_pack_refused(); }

void openPageCanvas(int width, int height) { makeover_canvas_open(width, height); }

void showPageEdgeColours(std::uint32_t top, std::uint32_t bottom) { makeover_page_edges(top, bottom); }

void showOnPageCanvas(const std::uint32_t* pixels, int width, int height, const int* rects, int count) {
    makeover_canvas_show(pixels, width, height, rects, count);
}

void listenToPagePointer(PointerSink sink, void* to) { makeover_pointer_listen(sink, to); }

void listenToPageCanvasRestored(void (*sink)(void* to), void* to) { makeover_canvas_restored_listen(sink, to); }

SharePictureSink sharePicturesOnPage() {
    // Captures nothing, so the sink may be kept and called at any later time.
    return [](const Picture& picture, const std::vector<std::string>& args) {
        const std::vector<std::uint8_t> png =
            encodePng({picture.rgba.data(), picture.width, picture.height, picture.pitch()});
        // An empty result means the encoding failed; returning here keeps the page from being
        // handed a share without a picture.
        if (png.empty()) {
            logError("share picture not made: it could not be encoded");
            return;
        }
        // Text that is not UTF-8 goes as U+FFFD, as in the trace.
        const std::string json = nlohmann::json(args).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Both buffers are locals freed when this lambda returns, so the page has to copy what it
        // needs during the call. The strings travel as one JSON array, such as ["a","b"].
        makeover_page_share(png.data(), png.size(), json.c_str());
    };
}

}  // namespace engine
