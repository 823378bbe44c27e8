// The Qt services' own logic: the file dialog's filter, file copies and removals, printing into a PDF file.
#include <QImage>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/as_unprivileged_user.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "ui/services_qt.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(QtServices, FileDialogFilterInQtForm) {
    EXPECT_EQ(ui::QtFilter("Airport data (*.a3c)|*.a3c|All files|*.*"),
              "Airport data (*.a3c);;All files (*.*)");
    EXPECT_EQ(ui::QtFilter("Text|*.txt;*.rtf"), "Text (*.txt *.rtf)");
    EXPECT_EQ(ui::QtFilter(""), "");
}

TEST(QtServices, FileDialogStartsInAFolderThatExists) {
    TestFolder dir;
    const std::string home = dir.Path();
    const std::string missing = home + "/Documents";
    struct Case {
        std::string folder, name, start;
    } cases[] = {
        {home, "", home},
        {home, "sheet.txt", home + "/sheet.txt"},
        // A folder that is not there is no file name: the dialog starts in the folder above it.
        {missing, "", home},
        {missing + "/deeper", "sheet.txt", home + "/sheet.txt"},
        {missing, home + "/other/sheet.rtf", home + "/other/sheet.rtf"},
        {"", "sheet.txt", "sheet.txt"},
    };
    for (const Case& c : cases) {
        ui::FileDialogRequest request;
        request.InitialFolder = c.folder;
        request.FileName = c.name;
        EXPECT_EQ(ui::DialogStartPath(request), c.start) << c.folder << " | " << c.name;
    }
}

// A removal that leaves the file tells why, in the one wording of its cause; only a file is removed.
TEST(QtServices, RemoveFileTellsWhyAFileStays) {
    TestFolder folder;
    std::ofstream(folder.File("plain.txt")) << "x";
    std::ofstream(folder.File("read-only.txt")) << "x";
    std::filesystem::permissions(folder.File("read-only.txt"), std::filesystem::perms(0444));
    std::filesystem::create_directory(folder.File("empty folder"));
    std::ofstream(folder.File("mine.txt")) << "x";
    ui::QtFileSystem files;
    AsUnprivilegedUser unprivileged;
    struct Case {
        const char* name;
        bool removed;
        const char* why;
        bool unprivileged = false;
    };
    const Case cases[] = {
        {"plain.txt", true, ""},
        {"missing.txt", false, "file not found"},
        {"read-only.txt", false, "read-only file"},
        {"empty folder", false, "is a directory"},
        // The user's own file in a folder the user may not change.
        {"mine.txt", false, "permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unprivileged) {
            if (!unprivileged.Available()) continue;
            unprivileged.Own(folder.Path());
            std::filesystem::permissions(folder.Path(), std::filesystem::perms(0555));
            unprivileged.Enter();
        }
        const ui::FileRemoval removal = files.RemoveFile(folder.File(c.name));
        unprivileged.Leave();
        std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
        EXPECT_EQ(removal.Removed, c.removed);
        EXPECT_EQ(removal.Reason, c.why);
        EXPECT_EQ(std::filesystem::exists(folder.File(c.name)),
                  !c.removed && c.name != std::string("missing.txt"));
    }
    // Every cause in the one wording that saves and prints give it; any other error in the system's words,
    // in English whatever the desktop's language, with a small first letter.
    EXPECT_EQ(FileErrorReason(EIO), "input/output error");
    EXPECT_EQ(FileErrorReason(ENOSPC), FileOutcomeReason(FileOutcome::DiskFull));
    EXPECT_EQ(FileErrorReason(EROFS), FileOutcomeReason(FileOutcome::ReadOnlyFileSystem));
    EXPECT_EQ(FileErrorReason(EACCES), FileOutcomeReason(FileOutcome::AccessError));
    EXPECT_EQ(FileErrorReason(EBUSY), "device or resource busy");
}

// On a file system mounted read-only, an existing file that its mode bits let the user write (0644) is
// refused by a save and a removal as on a read-only file system, not as a read-only file; so is a new
// file. The mount is the test's own, in a mount namespace of a child process, so that nothing outside
// sees it; where the system allows no mount, the test is skipped.
TEST(QtServices, AReadOnlyFileSystemIsToldAsOne) {
    TestFolder folder;
    const std::string mountPoint = folder.File("mounted");
    std::filesystem::create_directory(mountPoint);
    const std::string old = mountPoint + "/old.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr int CannotMount = 77;
        if (::unshare(CLONE_NEWNS) != 0) ::_exit(CannotMount);
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(CannotMount);
        if (::mount("varkel-test", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) ::_exit(CannotMount);
        if (!WriteFileAtomic(old, "old") || ::chmod(old.c_str(), 0644) != 0) ::_exit(10);
        if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            ::_exit(CannotMount);
        ui::QtFileSystem files;
        int failures = 0;
        failures |= files.MayReplace(old) == FileOutcome::ReadOnlyFileSystem ? 0 : 1;
        failures |= files.WriteFile(old, "new") == FileOutcome::ReadOnlyFileSystem ? 0 : 2;
        failures |=
            files.WriteFile(mountPoint + "/new.txt", "new") == FileOutcome::ReadOnlyFileSystem ? 0 : 4;
        const ui::FileRemoval removal = files.RemoveFile(old);
        failures |= !removal.Removed && removal.Reason == "read-only file system" ? 0 : 8;
        failures |= ReadWholeFile(old) == std::optional<std::string>("old") ? 0 : 16;
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount of the test's own is allowed here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: check, 2: old file, 4: new file, 8: removal, 16: old bytes";
    EXPECT_FALSE(std::filesystem::exists(old)); // the mount went with the child
}

TEST(QtServices, PrinterDoublePrintsIntoAPdfFile) {
    TestFolder dir;
    ui::PrinterDouble printer;
    printer.PdfPath = dir.File("page.pdf");
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_TRUE(printer.PrintImage(image, "Takeoff").Printed());
    EXPECT_EQ(Read(printer.PdfPath).substr(0, 4), "%PDF");
    printer.Available = false;
    EXPECT_EQ(printer.PrintImage(image, "Takeoff").End, ui::PrintOutcome::Ending::PrinterFailed);
    EXPECT_EQ(printer.ImageJobs, (std::vector<std::string>{"Takeoff"}));
}

} // namespace
