// Whole-file writes: what is written is all there, a new-only write never touches an existing
// name, and a write that fails says why and leaves nothing half-written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/FileWrite.h"
#include "support/FileSizeLimit.h"
#include "support/Scratch.h"

using engine::WriteMode;
using engine::WriteResult;
using engine::writeWholeFile;
namespace fs = std::filesystem;

namespace {

// The text goes in as a pointer and a length. error is filled by the call, and the checks below
// stream it so that an unexpected failure prints its reason.
WriteResult write(const fs::path& path, const std::string& text, WriteMode mode, std::string& error) {
    return writeWholeFile(path.string(), text.data(), text.size(), mode, error);
}

TEST(FileWrite, ReplaceWritesOverAndNewOnlyLeavesEveryTakenNameAlone) {
    const fs::path dir = freshScratchDir("file_write_modes");
    std::string error;
    // The first text is the longer one on purpose: a replace that did not cut the old file would
    // leave "second longer text".
    ASSERT_EQ(write(dir / "a", "first, longer text", WriteMode::Replace, error), WriteResult::Written) << error;
    ASSERT_EQ(write(dir / "a", "second", WriteMode::Replace, error), WriteResult::Written) << error;
    EXPECT_EQ(fileContents(dir / "a"), "second");

    // The link's target does not exist, so a check that follows links would call the name free,
    // and a plain open would then create "nowhere" through it.
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    EXPECT_EQ(write(dir / "a", "third", WriteMode::NewOnly, error), WriteResult::NameTaken);
    EXPECT_EQ(write(dir / "dangling", "third", WriteMode::NewOnly, error), WriteResult::NameTaken);
    EXPECT_EQ(fileContents(dir / "a"), "second");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_EQ(write(dir / "b", "new", WriteMode::NewOnly, error), WriteResult::Written) << error;
    EXPECT_EQ(fileContents(dir / "b"), "new");
}

TEST(FileWrite, AFolderThatDoesNotExistIsAFailureWithItsReason) {
    const fs::path dir = freshScratchDir("file_write_no_folder");
    std::string error;
    EXPECT_EQ(write(dir / "missing" / "a", "x", WriteMode::Replace, error), WriteResult::Failed);
    EXPECT_EQ(error, "cannot write " + (dir / "missing" / "a").string() + ": No such file or directory");
}

TEST(FileWrite, AFullDeviceFailsAndIsLeftAsItIs) {
    std::string error;
    // On Linux this device opens normally and refuses each write for lack of space, so the failure
    // comes after the open.
    EXPECT_EQ(writeWholeFile("/dev/full", "x", 1, WriteMode::Replace, error), WriteResult::Failed);
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
    // Clean-up after a failed write must not delete something that is not a regular file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// Past a 16 KiB file-size limit every write fails as on a full disk.
class FileWriteOverTheLimit : public ::testing::Test {
protected:
    const std::string big_ = std::string(40000, 'x');
    const fs::path dir_ = freshScratchDir("file_write_limit");
    std::string error_;
};

TEST_F(FileWriteOverTheLimit, ANewFileCutShortIsRemoved) {
    {
        ScopedFileSizeLimit limit(16 * 1024);
        // Replace goes first: had it left a partial "big" behind, NewOnly would answer NameTaken
        // instead of Failed.
        for (WriteMode mode : {WriteMode::Replace, WriteMode::NewOnly}) {
            EXPECT_EQ(write(dir_ / "big", big_, mode, error_), WriteResult::Failed);
            EXPECT_EQ(error_, "cannot write " + (dir_ / "big").string() + ": File too large");
            EXPECT_FALSE(fs::exists(dir_ / "big"));
        }
    }
    // The limit ended with the block above, so all 40000 bytes now fit, and NewOnly succeeds only
    // because the name is free again.
    EXPECT_EQ(write(dir_ / "big", big_, WriteMode::NewOnly, error_), WriteResult::Written) << error_;
    EXPECT_EQ(fs::file_size(dir_ / "big"), big_.size());
}

TEST_F(FileWriteOverTheLimit, AFileReachedThroughALinkIsEmptiedAndTheLinkKept) {
    std::ofstream(dir_ / "target") << "an earlier file";
    fs::create_symlink(dir_ / "target", dir_ / "link");
    {
        ScopedFileSizeLimit limit(16 * 1024);
        // Removing the name here would delete the link and leave the cut-short data in the target,
        // so the target is emptied instead.
        EXPECT_EQ(write(dir_ / "link", big_, WriteMode::Replace, error_), WriteResult::Failed);
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
    // file_size follows the link's target by its own name: zero means neither the earlier text nor
    // the start of the new one remains.
    EXPECT_EQ(fs::file_size(dir_ / "target"), 0u);
}

}  // namespace
