#include "base/file_io.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/record_file.h"
#include "base/settings_file.h"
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
class RecordedSteps : public DirectFileWriteSteps {
  public:
    bool WriteNew(const std::string& path, std::string_view bytes) override {
        return Step("write", path) && DirectFileWriteSteps::WriteNew(path, bytes);
    }
    bool Flush(const std::string& path) override {
        return Step("flush", path) && DirectFileWriteSteps::Flush(path);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return Step("rename", from + " " + to) && DirectFileWriteSteps::Rename(from, to);
    }
    bool Remove(const std::string& path) override {
        Step("remove", path);
        return DirectFileWriteSteps::Remove(path);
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
    EXPECT_TRUE(IsWriterTemporaryName(fs::path(temporary).filename().string())) << temporary;
    EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(folder_.Path()));
    EXPECT_EQ(steps.Log[1], "flush " + temporary);
    EXPECT_EQ(steps.Log[2], "rename " + temporary + " " + Path("settings.ini"));
    EXPECT_EQ(steps.Log[3], "flush " + folder_.Path());

    // A new file gets the usual mode for new files.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteFileAtomic(Path("fresh.txt"), "x"));
    ::umask(mask);
    EXPECT_EQ(Mode(Path("fresh.txt")), 0644u);
}

// The new contents of a file that only its owner may read are never in a file that others may open, not
// even the temporary file while it is being written.
TEST_F(FileIoTest, TheTemporaryFileOfAPrivateFileIsPrivateFromTheStart) {
    class ModeAtCreation : public DirectFileWriteSteps {
      public:
        bool WriteNew(const std::string& path, std::string_view bytes) override {
            const bool written = DirectFileWriteSteps::WriteNew(path, bytes);
            struct stat status {};
            if (written && ::stat(path.c_str(), &status) == 0) Mode = status.st_mode & 07777;
            return written;
        }
        unsigned Mode = 07777;
    };
    const mode_t mask = ::umask(022);
    Make("private.txt", "old secret", 0600);
    ModeAtCreation steps;
    ASSERT_TRUE(WriteFileAtomic(Path("private.txt"), "new secret", steps));
    EXPECT_EQ(steps.Mode & 077, 0u) << std::oct << steps.Mode;
    EXPECT_EQ(Mode(Path("private.txt")), 0600u);
    // A new file and a file others may read keep their usual modes.
    ModeAtCreation fresh;
    ASSERT_TRUE(WriteFileAtomic(Path("fresh.txt"), "x", fresh));
    EXPECT_EQ(fresh.Mode, 0644u);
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

// Another writer that takes the temporary name between its choice and its creation keeps its file: the
// write fails, and removes nothing that it did not make.
TEST_F(FileIoTest, ATemporaryNameTakenMeanwhileIsLeftToTheOtherWriter) {
    class NameTakenMeanwhile : public DirectFileWriteSteps {
      public:
        bool WriteNew(const std::string& path, std::string_view bytes) override {
            Taken = path;
            std::ofstream(path, std::ios::binary) << "theirs";
            return DirectFileWriteSteps::WriteNew(path, bytes);
        }
        std::string Taken;
    };
    Make("kept.txt", "old", 0600);
    NameTakenMeanwhile steps;
    EXPECT_FALSE(WriteFileAtomic(Path("kept.txt"), "new", steps));
    EXPECT_EQ(ReadWholeFile(Path("kept.txt")), "old");
    ASSERT_FALSE(steps.Taken.empty());
    EXPECT_EQ(ReadWholeFile(steps.Taken), "theirs");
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

TEST_F(FileIoTest, LeftoverTemporaryFilesGoByTheWritersPatternOnly) {
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {"Zel19p.ini.tmp123", true}, {"DbUpdate.txt.tmp0", true}, {"a.tmp999999", true},
        {"Zel19p.ini", false},       {"notes.tmp", false},        {".tmp12", false},
        {"a.tmp1234567", false},     {"a.tmp12x", false},         {"a.tmp12.txt", false},
    };
    for (const Case& c : cases)
        Make(c.name, "x", 0644);
    fs::create_directories(Path("folder.tmp5"));
    fs::create_symlink("Zel19p.ini", Path("link.tmp6"));
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder_.Path()), 3);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(Path(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(Path("folder.tmp5")));
    EXPECT_TRUE(fs::is_symlink(Path("link.tmp6")));
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(Path("missing")), 0);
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
