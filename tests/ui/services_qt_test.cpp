// The Qt services' own logic: the file dialog's filter, file copies, printing into a PDF file.
#include <QImage>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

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

TEST(QtServices, PrinterDoublePrintsIntoAPdfFile) {
    TestFolder dir;
    ui::PrinterDouble printer;
    printer.PdfPath = dir.File("page.pdf");
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_TRUE(printer.PrintImage(image, "Takeoff"));
    EXPECT_EQ(Read(printer.PdfPath).substr(0, 4), "%PDF");
    printer.Available = false;
    EXPECT_FALSE(printer.PrintImage(image, "Takeoff"));
    EXPECT_EQ(printer.ImageJobs, (std::vector<std::string>{"Takeoff"}));
}

} // namespace
