// Reading and writing the asset pack's manifest.
#include "engine/assets/AssetManifest.h"

#include <sys/stat.h>

#include <cerrno>
#include <set>

#include "engine/assets/AssetPath.h"
#include "engine/files/FileRead.h"

namespace engine {
namespace {

// Turns the manifest's text into PackEntry records and back. parseAssetManifest cuts the text into
// lines, holds the first against the header and hands the rest to parseEntry, which splits a line
// at its tabs and has nameFault judge the name. readAssetManifest puts a bounded file read in
// front of that. A refusal travels up as a reason in words, each caller adding where it happened,
// and a bad line empties the list so that no half-read pack is left behind.
constexpr std::size_t kDigestDigits = 64;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Takes decimal digits only, so a sign or a space is refused. Nineteen digits at most keep the sum
// below 2^64, so it cannot overflow. "42" goes 4, then 4 * 10 + 2.
bool parseSize(const std::string& text, std::uint64_t& out) {
    if (text.empty() || text.size() > 19) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// Why a listed name cannot name a file inside the pack, or empty when it can.
std::string nameFault(const std::string& name) {
    if (name.empty()) return "an empty file name";
    if (name[0] == '/') return "an absolute file name";
    for (char c : name) {
        // The cast matters where char is signed: the bytes of a UTF-8 name would be negative there
        // and count as control characters. A further tab in a described line's name is caught here
        // too.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a control character in a file name";
    }
    // Whole parts between slashes are compared, so "a..b.png" passes while "img/../x.png" yields
    // "img", then "..", and is refused. A trailing slash gives one last empty part, which passes.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = name.find('/', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return "a file name that climbs out of the pack";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

// One line after the header, its trailing blanks gone; false with the reason in why.
bool parseEntry(const std::string& line, PackEntry& entry, std::string& why) {
    // No tab means a name alone, and described stays false. Otherwise the first two tabs delimit
    // the fields: in "4182", tab, 64 digits, tab, name, they stand at 4 and 69, so the digest is
    // the 64 characters from 5 and the name starts at 70.
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
        entry.name = line;
    } else {
        const std::size_t second = line.find('\t', tab + 1);
        if (second == std::string::npos) {
            why = "a size and a digest before the name, separated by tabs";
            return false;
        }
        entry.described = true;
        entry.sha256 = line.substr(tab + 1, second - tab - 1);
        entry.name = line.substr(second + 1);
        if (!parseSize(line.substr(0, tab), entry.size)) {
            why = "a size that is not a whole number of bytes";
            return false;
        }
        if (entry.sha256.size() != kDigestDigits) {
            why = "a SHA-256 that is not 64 hex digits";
            return false;
        }
        // Upper case is refused because the digest is later compared as text with sha256Hex's
        // lower-case result.
        for (char c : entry.sha256) {
            if (!isHex(c)) {
                why = "a SHA-256 that is not 64 lower-case hex digits";
                return false;
            }
        }
    }
    why = nameFault(entry.name);
    return why.empty();
}

}  // namespace

bool parseAssetManifest(const std::string& text, std::vector<PackEntry>& entries, std::string& why) {
    entries.clear();
    // A UTF-8 byte-order mark is stepped over, since it would otherwise become part of the first
    // line and spoil the header comparison.
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::set<std::string> names;
    for (int number = 1; at < text.size(); ++number) {
        // The last line may lack its newline and then ends with the text. In that case at lands
        // one past the size, which still ends the loop.
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::size_t stop = end;
        while (stop > at && isBlank(text[stop - 1])) --stop;
        const std::string line = text.substr(at, stop - at);
        at = end + 1;
        if (number == 1) {
            if (line != kAssetManifestHeader) {
                why = std::string(kAssetManifestFile) + " does not start with \"" + kAssetManifestHeader + "\"";
                return false;
            }
            continue;
        }
        // Blank lines are skipped but still counted, so the number in a message is the one a text
        // editor shows.
        if (line.empty()) continue;
        PackEntry entry;
        std::string fault;
        if (!parseEntry(line, entry, fault)) {
            why = std::string(kAssetManifestFile) + " line " + std::to_string(number) + ": " + fault;
            entries.clear();
            return false;
        }
        // insert reports false for a name already in the set. Names are compared byte for byte.
        if (!names.insert(entry.name).second) {
            why = std::string(kAssetManifestFile) + " line " + std::to_string(number) + ": " + entry.name +
                  " is listed twice";
            entries.clear();
            return false;
        }
        entries.push_back(std::move(entry));
    }
    // True only when the loop never ran, for no text at all or a lone byte-order mark: every pass
    // moves at beyond its start, and a wrong first line has already returned. A header with
    // nothing after it is accepted as an empty list.
    if (at == 0 || (at == 3 && text.size() == 3)) {
        why = std::string(kAssetManifestFile) + " is empty";
        return false;
    }
    return true;
}

bool readAssetManifest(const std::string& dir, std::vector<PackEntry>& entries, std::string& why) {
    entries.clear();
    const std::string path = assetPath(dir, kAssetManifestFile);
    struct stat info {};
    // Only a path that does not exist gets this short message; other failures go on to the reader,
    // which words its own. lstat does not follow links, so a dangling link counts as present here.
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) {
        why = std::string("it has no ") + kAssetManifestFile;
        return false;
    }
    std::string text, fault;
    if (!readRegularFile(path, kMaxAssetManifestBytes, "manifest", text, fault)) {
        why = std::string(kAssetManifestFile) + " " + fault;
        return false;
    }
    return parseAssetManifest(text, entries, why);
}

// The text reads back through parseAssetManifest only if every entry carries a 64-digit digest and
// an acceptable name.
std::string formatAssetManifest(const std::vector<PackEntry>& entries) {
    std::string out = std::string(kAssetManifestHeader) + "\n";
    for (const PackEntry& e : entries) out += std::to_string(e.size) + "\t" + e.sha256 + "\t" + e.name + "\n";
    return out;
}

// Only the manifest is parsed; the files it lists are not looked at.
bool hasAssetPack(const std::string& dir) {
    std::vector<PackEntry> entries;
    std::string why;
    return readAssetManifest(dir, entries, why);
}

}  // namespace engine
