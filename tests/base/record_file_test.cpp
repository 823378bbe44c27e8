/*
 * Exercises the one-value-per-line record format and the atomic file write. RecordWriter builds
 * text in memory, with each value on a CR LF ended line. RecordReader, made from a file or a text,
 * gives values by line number counted from 1. It answers a missing, short or garbled source with
 * empty or absent values instead of failing. WriteFileAtomic must either replace a file whole or
 * leave the old one as it was.
 */
#include "base/record_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/file_io.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // A test may leave its folder read-only.
        fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    TestFolder folder_;
};

TEST_F(RecordFileTest, WritesQuotedTextsBareNumbersAndFlagsWithCrLf) {
    RecordWriter writer;
    writer.Bool(true);
    // The text's CR LF becomes two blanks and each inner quote is doubled, so a text never spans
    // two lines; -0.0 is written as 0, and Raw("") gives an empty line.
    writer.Text("KXYZ - \"Big\" Field\r\nsecond line");
    writer.Number(29.92);
    writer.Number(-0.0);
    writer.Raw("");
    writer.Bool(false);
    EXPECT_EQ(writer.Contents(),
              "#TRUE#\r\n\"KXYZ - \"\"Big\"\" Field  second line\"\r\n29.92\r\n0\r\n\r\n#FALSE#\r\n");
    ASSERT_TRUE(writer.WriteTo(Path("a.txt")));

    RecordReader reader = RecordReader::FromFile(Path("a.txt"));
    ASSERT_TRUE(reader.IsOpen());
    // Lines count from 1; the empty fifth line reads as an empty text but as no number.
    EXPECT_EQ(reader.Count(), 6);
    EXPECT_EQ(reader.Bool(1), true);
    EXPECT_EQ(reader.Text(2), "KXYZ - \"Big\" Field  second line");
    EXPECT_EQ(reader.Number(3), 29.92);
    EXPECT_EQ(reader.Text(5), "");
    EXPECT_FALSE(reader.Number(5));
    EXPECT_EQ(reader.Bool(6), false);
}

TEST_F(RecordFileTest, ReadsLfLineEndsAndUnquotedLines) {
    // A lone LF also ends a line, an unquoted line is taken as it is, and the last line needs no
    // line end.
    RecordReader reader = RecordReader::FromText("plain text\n\"quoted\"\n42\n\"\"\n\"");
    EXPECT_EQ(reader.Count(), 5);
    EXPECT_EQ(reader.Text(1), "plain text");
    EXPECT_EQ(reader.Text(2), "quoted");
    EXPECT_EQ(reader.Number(3), 42);
    EXPECT_EQ(reader.Text(4), "");
    EXPECT_EQ(reader.Text(5), ""); // a quoted text cut at once
}

TEST_F(RecordFileTest, ShortMissingAndGarbledFilesNeverFail) {
    RecordReader missing = RecordReader::FromFile(Path("none.txt"));
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Count(), 0);
    EXPECT_EQ(missing.Text(1), "");
    EXPECT_FALSE(missing.Bool(1));

    std::ofstream(Path("short.txt"), std::ios::binary) << "#TRUE#\r\n12";
    RecordReader shortFile = RecordReader::FromFile(Path("short.txt"));
    EXPECT_EQ(shortFile.Count(), 2);
    EXPECT_EQ(shortFile.Number(2), 12);
    EXPECT_FALSE(shortFile.Has(3));
    EXPECT_FALSE(shortFile.Number(3));

    // The explicit length of 13 keeps the leading zero byte in the string; "#TRU" is neither a
    // flag nor a number.
    std::ofstream(Path("garbled.txt"), std::ios::binary) << std::string("\0\x01\xff#TRU\r\n\"abc", 13);
    RecordReader garbled = RecordReader::FromFile(Path("garbled.txt"));
    EXPECT_EQ(garbled.Count(), 2);
    EXPECT_FALSE(garbled.Bool(1));
    EXPECT_FALSE(garbled.Number(1));
    EXPECT_EQ(garbled.Text(2), "abc"); // cut before its closing quote

    // A folder in place of a file is unreadable, not a crash.
    EXPECT_FALSE(RecordReader::FromFile(folder_.Path()).IsOpen());
}

TEST_F(RecordFileTest, FailedWriteLeavesTheOldFileIntact) {
    // Renaming over a folder that holds an entry fails even for root, which is why "inside" is
    // created.
    if (::geteuid() == 0) {
        // root ignores folder permissions: make the target a folder so the rename must fail instead.
        fs::create_directories(Path("target.txt") + "/inside");
        EXPECT_FALSE(WriteFileAtomic(Path("target.txt"), "new"));
        EXPECT_TRUE(fs::is_directory(Path("target.txt")));
        // No temporary file is left behind.
        int files = 0;
        // Only regular files are counted, so the target folder itself does not count, but a
        // temporary file left by the failed write would.
        for (auto& entry : fs::directory_iterator(folder_.Path()))
            files += entry.is_regular_file();
        EXPECT_EQ(files, 0);
        return;
    }
    ASSERT_TRUE(WriteFileAtomic(Path("target.txt"), "old contents"));
    // With read and execute only, no new file can be made in the folder, so the write fails;
    // rights come back before the old file is read.
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteFileAtomic(Path("target.txt"), "new"));
    fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(ReadWholeFile(Path("target.txt")), "old contents");
}

TEST_F(RecordFileTest, WriteIntoAMissingFolderFails) {
    EXPECT_FALSE(WriteFileAtomic(Path("no/such/folder/file.txt"), "x"));
}

TEST_F(RecordFileTest, RewriteReplacesWholeFile) {
    ASSERT_TRUE(WriteFileAtomic(Path("f.txt"), "a much longer first version"));
    ASSERT_TRUE(WriteFileAtomic(Path("f.txt"), "short"));
    // The shorter second text must leave no tail of the longer first one.
    EXPECT_EQ(ReadWholeFile(Path("f.txt")), "short");
}
