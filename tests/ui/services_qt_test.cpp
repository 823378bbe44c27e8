// The Qt services' own logic: the file dialog's filter, file copies and removals, printing into a PDF file.
#include <QImage>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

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

// A removal that leaves the file tells why, in the system's words; only a file is removed.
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
        {"missing.txt", false, "no such file or directory"},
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
    // In English, whatever the desktop's language, with a small first letter.
    EXPECT_EQ(ui::SystemErrorReason(EIO), "input/output error");
    EXPECT_EQ(ui::SystemErrorReason(EBUSY), "device or resource busy");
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
