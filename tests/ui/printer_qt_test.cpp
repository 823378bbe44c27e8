/*
 * Checks that a Qt printer writing into a PDF file places a window image at screen resolution,
 * about 96 pixels per inch, and only raises that resolution when the image must shrink to fit the
 * page. The embedded image's resolution is read back by running the external pdfimages tool and
 * parsing its listing. A second part runs only where no printer is installed and uses the test
 * services' file dialog.
 */
#include <QImage>
#include <QProcess>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <sstream>

#include "base/file_io.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"
#include "ui/services_qt.h"

namespace {

// x-ppi of the one image on the PDF's one page, from "pdfimages -list".
int ImagePpi(const std::string& pdf) {
    QProcess process;
    process.start("pdfimages", {"-list", QString::fromStdString(pdf)});
    // Waits at most 30 seconds; if pdfimages is missing or hangs, the result is 0, which fails
    // both the shrunk and unshrunk expectations.
    if (!process.waitForFinished(30000)) return 0;
    std::vector<std::string> rows = SplitLines(process.readAllStandardOutput().toStdString());
    // The listing has two header lines, so the first image is row index 2; fewer rows means no
    // image was found.
    if (rows.size() < 3) return 0;
    std::istringstream image(rows[2]);
    std::string skip;
    // Reads past the first twelve whitespace-separated fields so that the next field read is the
    // x-ppi.
    for (int column = 0; column < 12; ++column)
        image >> skip;
    int ppi = 0;
    image >> ppi;
    return ppi;
}

TEST(QtPrinterTest, WindowImagesAtScreenSizeShrunkOnlyToFitThePage) {
    TestFolder folder;
    struct Case {
        int width, height;
        bool shrunk;
    };
    // At 96 ppi, 3000 pixels is 31.25 inches and 4000 pixels is about 41.7 inches, so neither fits
    // a page; fitting packs the same pixels into fewer inches, which raises the ppi.
    for (const Case& c : {Case{600, 400, false}, Case{3000, 1000, true}, Case{500, 4000, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        QImage image(c.width, c.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        ui::QtPrinterIntoFile printer;
        printer.OutputFile = folder.File("image.pdf");
        ASSERT_TRUE(printer.PrintImage(image, "test").Printed());
        const int ppi = ImagePpi(printer.OutputFile);
        if (c.shrunk)
            EXPECT_GT(ppi, 97);
        else
            EXPECT_NEAR(ppi, 96, 1);
    }
    // Without a file and without a printer installed, the print asks for a PDF file; cancelled, nothing
    // prints and the call says so.
    ui::TestServices services;
    ui::QtPrinter none;
    // These checks only hold without an installed printer, so they are skipped when one is
    // present.
    if (!none.PrinterAvailable()) {
        QImage image(10, 10, QImage::Format_RGB32);
        EXPECT_EQ(none.PrintImage(image, "test").End, ui::PrintOutcome::Ending::Cancelled);
        EXPECT_EQ(none.PrintDocument(QTextDocument("text"), "test").End, ui::PrintOutcome::Ending::Cancelled);
        // Each of the two print calls makes one dialog request.
        EXPECT_EQ(services.FileDialog.Calls.size(), 2u);
    }
}

} // namespace
