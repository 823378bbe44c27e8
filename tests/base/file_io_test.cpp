#include "base/file_io.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/record_file.h"
#include "base/settings_file.h"
#include "support/fixed_temporary_digits.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // A test may leave its folder read-only.
        fs::permissions(folder_.Path(), fs::perms::owner_all, fs::perm_options::add);
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    static unsigned Mode(const std::string& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
    void Make(const std::string& name, const std::string& bytes, unsigned mode) {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        ASSERT_EQ(::chmod(Path(name).c_str(), mode), 0);
    }
    size_t Entries() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()));
    }
    TestFolder folder_;
};

// Records the steps and fails the one asked.
class RecordedSteps : public DirectFileOperations {
  public:
    FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) override {
        return Step("write", path) ? DirectFileOperations::WriteNewFile(path, bytes) : FileOutcome::IoError;
    }
    FileOutcome FlushToDisk(const std::string& path) override {
        return Step("flush", path) ? DirectFileOperations::FlushToDisk(path) : FileOutcome::IoError;
    }
    FileOutcome RenameFile(const std::string& from, const std::string& to) override {
        return Step("rename", from + " " + to) ? DirectFileOperations::RenameFile(from, to)
                                               : FileOutcome::IoError;
    }
    FileOutcome DeleteFile(const std::string& path) override {
        Step("remove", path);
        return DirectFileOperations::DeleteFile(path);
    }
    bool Step(const std::string& kind, const std::string& what) {
        Log.push_back(kind + " " + what);
        return kind != Fail;
    }
    std::vector<std::string> Log;
    std::string Fail;
};

TEST_F(FileIoTest, AReplacementKeepsTheModeAndIsFlushedBeforeAndAfterTheRename) {
    Make("settings.ini", "old", 0640);
    RecordedSteps steps;
    ASSERT_TRUE(WriteFileAtomic(Path("settings.ini"), "new", steps));
    EXPECT_EQ(ReadWholeFile(Path("settings.ini")), "new");
    EXPECT_EQ(Mode(Path("settings.ini")), 0640u);
    ASSERT_EQ(steps.Log.size(), 4u);
    const std::string temporary = steps.Log[0].substr(6);
    EXPECT_TRUE(IsWriterTemporaryName(fs::path(temporary).filename().string(), "settings.ini")) << temporary;
    EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(folder_.Path()));
    EXPECT_EQ(steps.Log[1], "flush " + temporary);
    EXPECT_EQ(steps.Log[2], "rename " + temporary + " " + Path("settings.ini"));
    EXPECT_EQ(steps.Log[3], "flush " + folder_.Path());

    // A new file gets the usual mode for new files.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteFileAtomic(Path("fresh.txt"), "x"));
    EXPECT_EQ(NewFileMode(), 0644u);
    ::umask(027);
    ASSERT_TRUE(WriteFileAtomic(Path("fresh2.txt"), "x"));
    ::umask(mask);
    EXPECT_EQ(Mode(Path("fresh.txt")), 0644u);
    EXPECT_EQ(Mode(Path("fresh2.txt")), 0640u);
}

// The new contents are never in a file that others may open, not even the temporary file while it is
// being written: it is made for its owner alone, and takes its mode only when whole.
TEST_F(FileIoTest, TheTemporaryFileIsPrivateFromTheStart) {
    class ModeAtCreation : public DirectFileOperations {
      public:
        FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) override {
            const FileOutcome written = DirectFileOperations::WriteNewFile(path, bytes);
            struct stat status {};
            if (written == FileOutcome::Ok && ::stat(path.c_str(), &status) == 0)
                Mode = status.st_mode & 07777;
            return written;
        }
        unsigned Mode = 07777;
    };
    const mode_t mask = ::umask(022);
    Make("private.txt", "old secret", 0600);
    ModeAtCreation steps;
    ASSERT_TRUE(WriteFileAtomic(Path("private.txt"), "new secret", steps));
    EXPECT_EQ(steps.Mode, 0600u) << std::oct << steps.Mode;
    EXPECT_EQ(Mode(Path("private.txt")), 0600u);
    // A new file and a file others may read get their usual modes once written.
    ModeAtCreation fresh;
    ASSERT_TRUE(WriteFileAtomic(Path("fresh.txt"), "x", fresh));
    EXPECT_EQ(fresh.Mode, 0600u);
    EXPECT_EQ(Mode(Path("fresh.txt")), 0644u);
    Make("shared.txt", "old", 0664);
    ASSERT_TRUE(WriteFileAtomic(Path("shared.txt"), "new", steps));
    EXPECT_EQ(Mode(Path("shared.txt")), 0664u);
    ::umask(mask);
}

TEST_F(FileIoTest, AFailedStepLeavesTheOldFileAndNoTemporaryFile) {
    for (const char* failing : {"write", "flush", "rename"}) {
        SCOPED_TRACE(failing);
        Make("kept.txt", "old", 0600);
        RecordedSteps steps;
        steps.Fail = failing;
        EXPECT_FALSE(WriteFileAtomic(Path("kept.txt"), "new", steps));
        EXPECT_EQ(ReadWholeFile(Path("kept.txt")), "old");
        EXPECT_EQ(Entries(), 1u);
    }
}

// A temporary name that is taken (a file, a link, even one made between the choice and the creation) is
// another writer's: it is left as it is, and the write tries another name or fails.
TEST_F(FileIoTest, ATemporaryNameTakenIsLeftToTheOtherWriter) {
    Make("kept.txt", "old", 0600);
    Make("kept.txt.tmp123", "theirs", 0644);
    fs::create_symlink("kept.txt", Path("kept.txt.tmp124"));
    {
        // Every name tried is taken: the write fails and changes nothing.
        FixedTemporaryDigits digits({123});
        EXPECT_FALSE(WriteFileAtomic(Path("kept.txt"), "new"));
        EXPECT_EQ(ReadWholeFile(Path("kept.txt")), "old");
        EXPECT_EQ(ReadWholeFile(Path("kept.txt.tmp123")), "theirs");
        EXPECT_EQ(Mode(Path("kept.txt.tmp123")), 0644u);
        EXPECT_EQ(Entries(), 3u);
    }
    {
        // The next free name serves.
        FixedTemporaryDigits digits({123, 124, 125});
        ASSERT_TRUE(WriteFileAtomic(Path("kept.txt"), "new"));
        EXPECT_EQ(ReadWholeFile(Path("kept.txt")), "new");
        EXPECT_EQ(ReadWholeFile(Path("kept.txt.tmp123")), "theirs");
        EXPECT_TRUE(fs::is_symlink(Path("kept.txt.tmp124")));
        EXPECT_EQ(Entries(), 3u);
    }
    // Taken between the choice and the creation.
    class NameTakenMeanwhile : public DirectFileOperations {
      public:
        FileOutcome WriteNewFile(const std::string& path, std::string_view bytes) override {
            if (Taken.empty()) {
                Taken = path;
                std::ofstream(path, std::ios::binary) << "theirs too";
            }
            return DirectFileOperations::WriteNewFile(path, bytes);
        }
        std::string Taken;
    };
    NameTakenMeanwhile steps;
    ASSERT_TRUE(WriteFileAtomic(Path("kept.txt"), "newer", steps));
    EXPECT_EQ(ReadWholeFile(Path("kept.txt")), "newer");
    ASSERT_FALSE(steps.Taken.empty());
    EXPECT_EQ(ReadWholeFile(steps.Taken), "theirs too");
}

TEST_F(FileIoTest, AReadOnlyFileIsRefusedAndKeptAsItWas) {
    // By the mode bits: also the superuser leaves a file that nobody may write.
    Make("readonly.txt", "kept", 0444);
    EXPECT_FALSE(MayReplaceFile(Path("readonly.txt")));
    EXPECT_FALSE(WriteFileAtomic(Path("readonly.txt"), "new"));
    EXPECT_EQ(ReadWholeFile(Path("readonly.txt")), "kept");
    EXPECT_EQ(Mode(Path("readonly.txt")), 0444u);
    EXPECT_EQ(Entries(), 1u);
    EXPECT_TRUE(MayReplaceFile(Path("missing.txt")));
    // A folder is never replaced by a file.
    fs::create_directories(Path("folder.txt"));
    EXPECT_FALSE(WriteFileAtomic(Path("folder.txt"), "new"));
    EXPECT_TRUE(fs::is_directory(Path("folder.txt")));
}

TEST_F(FileIoTest, AnOrdinaryUserMayWriteOnlyWhatItsModeBitsAllow) {
    // Run as an ordinary user in a child process: owner, group and others as the system decides them.
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to change to an ordinary user";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
    fs::permissions(folder_.Path(), fs::perms::all);
    Make("root644.txt", "root", 0644);    // others may not write
    Make("everyone.txt", "anyone", 0666); // others may
    Make("own444.txt", "mine", 0444);
    ASSERT_EQ(::chown(Path("own444.txt").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(10);
        int failures = 0;
        failures += WriteFileAtomic(Path("root644.txt"), "changed") ? 1 : 0;
        failures += WriteFileAtomic(Path("own444.txt"), "changed") ? 2 : 0;
        failures += WriteFileAtomic(Path("everyone.txt"), "changed") ? 0 : 4;
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadWholeFile(Path("root644.txt")), "root");
    EXPECT_EQ(ReadWholeFile(Path("own444.txt")), "mine");
    EXPECT_EQ(Mode(Path("own444.txt")), 0444u);
    EXPECT_EQ(ReadWholeFile(Path("everyone.txt")), "changed");
    EXPECT_EQ(Mode(Path("everyone.txt")), 0666u);
}

TEST_F(FileIoTest, ALinkIsFollowedToTheFileItNamesAndStays) {
    fs::create_directories(Path("real"));
    Make("real/target.ini", "old", 0600);
    fs::create_symlink("real/target.ini", Path("link.ini"));
    fs::create_symlink("link.ini", Path("link2.ini")); // a chain
    ASSERT_TRUE(WriteFileAtomic(Path("link2.ini"), "new"));
    EXPECT_TRUE(fs::is_symlink(Path("link.ini")));
    EXPECT_TRUE(fs::is_symlink(Path("link2.ini")));
    EXPECT_EQ(ReadWholeFile(Path("real/target.ini")), "new");
    EXPECT_EQ(Mode(Path("real/target.ini")), 0600u);
    EXPECT_EQ(Entries(), 3u); // nothing left beside the links
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("real")), fs::directory_iterator()), 1);
    // A link to a read-only file is refused like the file.
    ASSERT_EQ(::chmod(Path("real/target.ini").c_str(), 0444), 0);
    EXPECT_FALSE(WriteFileAtomic(Path("link.ini"), "again"));
    EXPECT_EQ(ReadWholeFile(Path("real/target.ini")), "new");
    // A link whose file is missing makes that file.
    fs::create_symlink("real/later.ini", Path("dangling.ini"));
    ASSERT_TRUE(WriteFileAtomic(Path("dangling.ini"), "made"));
    EXPECT_EQ(ReadWholeFile(Path("real/later.ini")), "made");
    EXPECT_TRUE(fs::is_symlink(Path("dangling.ini")));
}

TEST_F(FileIoTest, LeftoverTemporaryFilesGoOnlyForTheProgramsOwnFiles) {
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {"Zel19p.ini.tmp123", true},
        {"DbUpdate.txt.tmp0", true},
        {"DbUpdate.txt.tmp999999", true},
        {"Zel19p.ini", false},
        {"Zel19p.ini.tmp", false},
        {"Zel19p.ini.tmp1234567", false},
        {"Zel19p.ini.tmp12x", false},
        {"Zel19p.ini.tmp12.txt", false},
        {"xZel19p.ini.tmp1", false},
        // Names a user gave: never the program's.
        {"notes.tmp1", false},
        {"KSEA.a3c.tmp42", false},
        {"report.tmp2024", false},
        {".tmp12", false},
    };
    for (const Case& c : cases)
        Make(c.name, "x", 0644);
    fs::create_directories(Path("Zel19p.ini.tmp5"));
    fs::create_symlink("Zel19p.ini", Path("DbUpdate.txt.tmp6"));
    const std::vector<std::string> own = {"Zel19p.ini", "DbUpdate.txt"};
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder_.Path(), own), 3);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(Path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(Path("Zel19p.ini.tmp5")));
    EXPECT_TRUE(fs::is_symlink(Path("DbUpdate.txt.tmp6")));
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(Path("missing"), own), 0);
}

TEST_F(FileIoTest, AByteOrderMarkIsNoPartOfARecordFile) {
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFtext"), "text");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBBtext"), "\xEF\xBBtext");
    EXPECT_EQ(WithoutByteOrderMark("text\xEF\xBB\xBF"), "text\xEF\xBB\xBF");
    const RecordReader reader = RecordReader::FromText("\xEF\xBB\xBF\"Opened Field\"\r\n2\r\n");
    EXPECT_EQ(reader.Text(1), "Opened Field");
    EXPECT_EQ(reader.Number(2), 2.0);
}

TEST_F(FileIoTest, RecordFilesAreReadUpToTheirSizeBound) {
    std::ofstream(Path("at.txt"), std::ios::binary) << std::string(MaxRecordFileBytes, '\n');
    std::ofstream(Path("over.txt"), std::ios::binary) << std::string(MaxRecordFileBytes + 1, '\n');
    EXPECT_TRUE(RecordReader::FromFile(Path("at.txt")).IsOpen());
    EXPECT_EQ(ReadRecordFileBytes(Path("at.txt"))->size(), MaxRecordFileBytes);
    EXPECT_FALSE(RecordReader::FromFile(Path("over.txt")).IsOpen());
    EXPECT_FALSE(ReadRecordFileBytes(Path("over.txt")));
    EXPECT_FALSE(ReadRecordFileBytes("/dev/zero"));
    EXPECT_EQ(ReadWholeFile(Path("over.txt"), 10), std::nullopt);
    EXPECT_EQ(ReadWholeFile(Path("at.txt"), MaxRecordFileBytes)->size(), MaxRecordFileBytes);

    // A settings file of 10 MB of line ends reads as an unreadable one: the defaults.
    std::ofstream(Path("Zel19p.ini"), std::ios::binary) << std::string(10 * 1024 * 1024, '\n');
    const SettingsRead read = ReadSettingsFile(Path("Zel19p.ini"));
    EXPECT_FALSE(read.FromFile);
    EXPECT_EQ(read.Values.TakeoffBoxes[1], "0");
}

// A writer never writes what its reader would refuse: contents past the read bound are not written (no step
// is taken), the old file stays as it was, and the record writer holds every record file to the bound.
TEST_F(FileIoTest, AWritePastTheReadBoundWritesNothing) {
    Make("kept.txt", "old", 0600);
    RecordedSteps steps;
    EXPECT_EQ(WriteFileWhole(Path("kept.txt"), std::string(11, 'x'), steps, 10), FileOutcome::TooLarge);
    EXPECT_TRUE(steps.Log.empty());
    EXPECT_EQ(WriteFileWhole(Path("kept.txt"), std::string(10, 'x'), steps, 10), FileOutcome::Ok);
    EXPECT_EQ(ReadWholeFile(Path("kept.txt")), std::string(10, 'x'));

    Make("record.txt", "old", 0600);
    RecordWriter writer;
    writer.Raw(std::string(MaxRecordFileBytes - 2, 'r'));
    EXPECT_TRUE(writer.WriteTo(Path("record.txt")));
    writer.Raw("");
    EXPECT_FALSE(writer.WriteTo(Path("record.txt")));
    EXPECT_EQ(ReadWholeFile(Path("record.txt"))->size(), MaxRecordFileBytes);
    EXPECT_EQ(Entries(), 2u);
    EXPECT_EQ(SaveFailedMessage("Not saved.", "/home/pilot/WBconfig01.txt", FileOutcome::TooLarge),
              "Not saved.\n/home/pilot/WBconfig01.txt (too large to be read back)");
}

TEST_F(FileIoTest, AQuotedTextCutBeforeItsClosingQuoteLosesItsOpeningQuote) {
    const RecordReader reader = RecordReader::FromText("\"10\n\"a \"\"b\"\"\n\"whole\"\n10\"");
    EXPECT_EQ(reader.Text(1), "10");
    EXPECT_EQ(reader.Text(2), "a \"b\"");
    EXPECT_EQ(reader.Text(3), "whole");
    EXPECT_EQ(reader.Text(4), "10\""); // not opened by a quote: as it stands
    // Written back, the cut text is a text again, not a text with a quote in it.
    RecordWriter writer;
    writer.Text(reader.Text(1));
    EXPECT_EQ(writer.Contents(), "\"10\"\r\n");
}

} // namespace
