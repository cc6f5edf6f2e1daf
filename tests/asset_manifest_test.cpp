// The asset pack's manifest and the check of a pack against it: the digest, the text as
// other tools may leave it, files that are no manifest, and a pack with files missing or
// damaged (a copy of the real pack with single files replaced).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/PackCheck.h"
#include "engine/assets/Sha256.h"
#include "support/GameHarness.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks the manifest code from the bottom up: the SHA-256 function, the parser and writer of the
// text, the reading of the file from a folder, and the comparison of a pack's files with the
// entries. Parser cases join kHeader with hand-written lines and look at the entries or at the
// reason given for a refusal. The pack checks start from the generated pack, either as it is or as
// a temporary copy that is then damaged. An entry may carry a size and digest or a name alone, and
// both forms run through the tests.
const std::string kHeader = std::string(kAssetManifestHeader) + "\n";
// Has the form of a digest, 64 lower-case hex digits, without belonging to any file here; the
// parser tests look at its form only.
const std::string kDigest(64, 'a');

TEST(Sha256, KnownDigestsOverEveryPaddingCase) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // The empty message is hashed from padding alone. The million bytes are exactly 15,625 blocks
    // of 64, so their padding takes a block of its own.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the tail's block, which takes a second one.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sha256Hex(c.message.data(), c.message.size()), c.digest) << c.message.size() << " bytes";
    }
}

TEST(AssetManifest, TextAsEditorsAndOtherSystemsLeaveItIsRead) {
    // The three fields are separated by tabs, which lets a file name contain spaces, as the second
    // entry's does.
    const std::string line = "4182\t" + kDigest + "\tMain_Play.png";
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text holds the same two entries, so one set of expectations serves all the cases.
    const Case cases[] = {
        {"as written", kHeader + line + "\ntowel rub.mp3\n"},
        {"CRLF line ends", std::string(kAssetManifestHeader) + "\r\n" + line + "\r\ntowel rub.mp3\r\n"},
        {"a byte-order mark", "\xEF\xBB\xBF" + kHeader + line + "\ntowel rub.mp3\n"},
        {"trailing blanks and blank lines",
         std::string(kAssetManifestHeader) + "  \n\n" + line + " \t\ntowel rub.mp3  \n\n"},
        {"no line end at the end", kHeader + line + "\ntowel rub.mp3"},
    };
    for (const Case& c : cases) {
        // Adds the case's label to any failure inside the loop, including those of the ASSERTs
        // that end the test.
        SCOPED_TRACE(c.what);
        std::vector<PackEntry> entries;
        std::string why;
        ASSERT_TRUE(parseAssetManifest(c.text, entries, why)) << why;
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].name, "Main_Play.png");
        EXPECT_TRUE(entries[0].described);
        EXPECT_EQ(entries[0].size, 4182u);
        EXPECT_EQ(entries[0].sha256, kDigest);
        // A line of a name alone, as an older pack lists its files.
        EXPECT_EQ(entries[1].name, "towel rub.mp3");
        EXPECT_FALSE(entries[1].described);
    }
}

TEST(AssetManifest, WhatTheGeneratorWritesReadsBackTheSame) {
    // The second entry has size 0, which must come back as a real size and not be mistaken for a
    // missing one.
    const std::vector<PackEntry> written = {{"BG_Sound.mp3", true, 384939, kDigest},
                                            {"towel rub.mp3", true, 0, kDigest}};
    std::vector<PackEntry> read;
    std::string why;
    ASSERT_TRUE(parseAssetManifest(formatAssetManifest(written), read, why)) << why;
    // Stops the test on a different count, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, written[i].name);
        EXPECT_EQ(read[i].size, written[i].size);
        EXPECT_EQ(read[i].sha256, written[i].sha256);
    }
}

TEST(AssetManifest, TextThatIsNoManifestIsRefusedWithWhereAndWhy) {
    struct Case {
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "is empty"},
        {"\xEF\xBB\xBF", "is empty"},
        {"Main_Play.png\n", "does not start with"},
        {"an asset pack\n", "does not start with"},
        {kHeader + "12x\t" + kDigest + "\tMain_Play.png\n", "line 2: a size that is not a whole number"},
        {kHeader + "-1\t" + kDigest + "\tMain_Play.png\n", "line 2: a size that is not a whole number"},
        {kHeader + "99999999999999999999\t" + kDigest + "\tMain_Play.png\n", "line 2: a size that is not"},
        {kHeader + "\n\n12\tabc\tMain_Play.png\n", "line 4: a SHA-256 that is not 64 hex digits"},
        {kHeader + "12\t" + std::string(64, 'A') + "\tMain_Play.png\n", "line 2: a SHA-256 that is not 64 lower-case"},
        {kHeader + "12\tMain_Play.png\n", "line 2: a size and a digest before the name"},
        {kHeader + "12\t" + kDigest + "\t\n", "line 2: a size and a digest before the name"},
        {kHeader + "/etc/passwd\n", "line 2: an absolute file name"},
        {kHeader + "../outside.png\n", "line 2: a file name that climbs out"},
        {kHeader + "a/../../outside.png\n", "line 2: a file name that climbs out"},
        {kHeader + "bell\x07.png\n", "line 2: a control character"},
        {kHeader + "Main_Play.png\n12\t" + kDigest + "\tMain_Play.png\n", "line 3: Main_Play.png is listed twice"},
    };
    for (const Case& c : cases) {
        std::vector<PackEntry> entries;
        std::string why;
        EXPECT_FALSE(parseAssetManifest(c.text, entries, why)) << c.text;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << " gave: " << why;
        // Holds for the duplicate case as well, where the line before the bad one was valid: a
        // refused manifest leaves no partial list behind.
        EXPECT_TRUE(entries.empty());
    }
}

TEST(AssetManifest, OnlyARegularFileWithinItsBudgetIsRead) {
    TempAssets missing;
    // Shared by all the attempts below; each failing read has to replace the reason left by the
    // one before.
    std::vector<PackEntry> entries;
    std::string why;
    EXPECT_FALSE(readAssetManifest(missing.dir(), entries, why));
    EXPECT_EQ(why, "it has no asset-pack.txt");

    // A pipe would hold the game at start-up, and a link to /dev/zero feed it without end.
    TempAssets fifo;
    ASSERT_EQ(::mkfifo((fs::path(fifo.dir()) / kAssetManifestFile).c_str(), 0644), 0);
    EXPECT_FALSE(readAssetManifest(fifo.dir(), entries, why));
    EXPECT_EQ(why, "asset-pack.txt is not a regular file");

    TempAssets zero;
    // The link itself is an ordinary directory entry, so this passes only if the check looks at
    // what the link points to.
    fs::create_symlink("/dev/zero", fs::path(zero.dir()) / kAssetManifestFile);
    EXPECT_FALSE(readAssetManifest(zero.dir(), entries, why));
    EXPECT_EQ(why, "asset-pack.txt is not a regular file");

    TempAssets folder;
    fs::create_directory(fs::path(folder.dir()) / kAssetManifestFile);
    EXPECT_FALSE(readAssetManifest(folder.dir(), entries, why));
    EXPECT_NE(why.find("is a folder"), std::string::npos) << why;

    TempAssets huge;
    // The header makes the file longer than the limit by its own length. Blank lines are accepted
    // by the parser, so size is the only ground for refusing this text.
    huge.text(kAssetManifestFile, kHeader + std::string(kMaxAssetManifestBytes, '\n'));
    EXPECT_FALSE(readAssetManifest(huge.dir(), entries, why));
    EXPECT_NE(why.find("is over 1 MiB"), std::string::npos) << why;
}

TEST(PackCheck, TheBuiltPackIsWholeToItsDigests) {
    std::vector<PackEntry> entries;
    std::string why;
    ASSERT_TRUE(readAssetManifest(testAssetDir(), entries, why)) << why;
    // Every file the generator wrote is listed with its size and digest, but the icons of the
    // desktop menus and the site, which the game never loads.
    std::set<std::string> files;
    for (const fs::directory_entry& f : fs::directory_iterator(testAssetDir())) {
        const std::string name = f.path().filename().string();
        // rfind with position 0 can match at the start only, which makes it a prefix test. The
        // manifest is left out because it does not list itself.
        if (name != kAssetManifestFile && name.rfind("makeover_icon", 0) != 0) files.insert(name);
    }
    std::set<std::string> listed;
    for (const PackEntry& e : entries) listed.insert(e.name);
    // Comparing whole sets catches both a file that is not listed and a listed name with no file,
    // whatever order the folder is read in.
    EXPECT_EQ(listed, files);
    for (const PackEntry& e : entries) EXPECT_TRUE(e.described) << e.name;
    EXPECT_TRUE(checkPackFiles(testAssetDir(), entries, PackCheckDepth::Digests).empty());
}

TEST(PackCheck, EachMissingOrDamagedFileIsOneLineNamingIt) {
    std::string real;
    {
        std::ifstream in(fs::path(testAssetDir()) / "Main_Play.png", std::ios::binary);
        real.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string flipped = real;
    // Flipping one bit in the middle changes the digest but keeps the length, so a check of sizes
    // cannot notice it.
    flipped[flipped.size() / 2] ^= 0x40;
    TempAssets pack;
    // The copy has to come first, as the lines after it damage single files in it.
    pack.linkedCopyOf(testAssetDir());
    pack.text("Main_Play.png", real.substr(0, 100));
    pack.text("Main_Next.png", flipped.substr(0, 200));
    fs::remove(fs::path(pack.dir()) / "Button.mp3");
    fs::remove(fs::path(pack.dir()) / "Smoke.plist");
    // A folder under the file's name: something is there, so it must be reported as the wrong kind
    // of file and not as missing.
    fs::create_directory(fs::path(pack.dir()) / "Smoke.plist");

    std::vector<PackEntry> entries;
    std::string why;
    // The manifest comes from the damaged copy but still describes the intact files, which is what
    // makes the differences show.
    ASSERT_TRUE(readAssetManifest(pack.dir(), entries, why)) << why;
    const auto sizes = checkPackFiles(pack.dir(), entries, PackCheckDepth::Sizes);
    const std::string listed = std::to_string(real.size());
    // The whole list is compared, so the order counts too: here the lines run by file name, not in
    // the order the damage was done.
    const std::vector<std::string> expected = {
        "Button.mp3 is missing",
        "Main_Next.png is 200 bytes, not the " +
            std::to_string(fs::file_size(fs::path(testAssetDir()) / "Main_Next.png")) + " the manifest lists",
        "Main_Play.png is 100 bytes, not the " + listed + " the manifest lists",
        "Smoke.plist is not a regular file",
    };
    EXPECT_EQ(sizes, expected);

    // A file of the right size with other bytes is found by its digest only.
    pack.text("Main_Next.png", real);
    pack.text("Main_Play.png", flipped);
    fs::remove_all(fs::path(pack.dir()) / "Smoke.plist");
    fs::copy_file(fs::path(testAssetDir()) / "Smoke.plist", fs::path(pack.dir()) / "Smoke.plist");
    fs::copy_file(fs::path(testAssetDir()) / "Button.mp3", fs::path(pack.dir()) / "Button.mp3");
    // Narrowed to one entry because Main_Next.png now holds another picture's bytes and would add
    // a line of its own.
    const std::vector<PackEntry> play = {
        *std::find_if(entries.begin(), entries.end(), [](const PackEntry& e) { return e.name == "Main_Play.png"; })};
    // The same file and entry pass at one depth and fail at the other, which shows that Sizes does
    // not compare contents.
    EXPECT_TRUE(checkPackFiles(pack.dir(), play, PackCheckDepth::Sizes).empty());
    EXPECT_EQ(checkPackFiles(pack.dir(), play, PackCheckDepth::Digests),
              std::vector<std::string>{"Main_Play.png does not match its SHA-256 in the manifest"});
}

TEST(PackCheck, AnEntryWithoutSizeAndDigestIsCheckedToBeThereOnly) {
    TempAssets pack;
    pack.text("Main_Play.png", "anything");
    // The size of 0 is not a claim about the file: the eight bytes written above pass even at the
    // Digests depth, because described is false.
    const std::vector<PackEntry> entries = {{"Main_Play.png", false, 0, ""}, {"Main_Next.png", false, 0, ""}};
    EXPECT_EQ(checkPackFiles(pack.dir(), entries, PackCheckDepth::Digests),
              std::vector<std::string>{"Main_Next.png is missing"});
}

}  // namespace
