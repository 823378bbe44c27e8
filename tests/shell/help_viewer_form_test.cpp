/*
 * Drives the help viewer window through a screen double and a program folder holding copies of the
 * help documents. The tests show the form, press its buttons and read back the shown document's
 * name, the rich-text box's text and the geometry. They cover the opening page, the layout, each
 * button's document, missing and oversized files, reopening, and the size limits on a small
 * screen. The fixture points the application folder at the copied documents before each test, then
 * unloads and destroys the form, so each test's first FormHelp1() call builds a fresh window.
 */
#include <QApplication>
#include <QMainWindow>
#include <fstream>
#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "shell/help_viewer_form.h"
#include "support/form_slots.h"
#include "support/service_doubles.h"
#include "support/test_folder.h"

namespace {

class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSharedState();
        SetStartupConstants();
        // The documents must be in the folder before the form is shown, since the viewer loads
        // dvbh01.hlp on opening.
        programFolder_.CopyHelpDocuments();
        AppState.AppFolder = programFolder_.Path();
    }
    void TearDown() override {
        UnloadIfLoaded<FormHelp1Form>();
        ui::DestroyUnloadedForms();
    }
    // Returns an empty string when the box holds no paragraphs, so callers can search the result
    // without indexing an empty document.
    static std::string FirstLine() {
        RtfDocument document = FormHelp1().RTBox1.Document();
        return document.Paragraphs.empty() ? "" : document.Paragraphs[0].Text();
    }
    ui::TestServices services_;
    TestFolder programFolder_;
    // Never filled: it serves as a program folder without help documents.
    TestFolder emptyFolder_;
};

TEST_F(HelpViewerTest, OpensOnQuickStartWithBoldHeadingInAReadOnlyBox) {
    FormHelp1().Show();
    EXPECT_EQ(FormHelp1().Caption(), "Help Instructions");
    EXPECT_EQ(FormHelp1().ShownDocument(), "dvbh01.hlp");
    EXPECT_NE(FirstLine().find("Quick Start"), std::string::npos);
    RtfDocument document = FormHelp1().RTBox1.Document();
    EXPECT_TRUE(document.Paragraphs.at(0).Runs.at(0).Format.Bold);
    EXPECT_TRUE(FormHelp1().RTBox1.Locked());
    // The doubled ampersand shows one "&" on the button instead of marking an access key.
    EXPECT_EQ(FormHelp1().Command4.Caption(), "W && B");
}

TEST_F(HelpViewerTest, ButtonsAndTheBoxStandWhereTheLayoutPutsThem) {
    struct Case {
        // A pointer to member lets one loop check every button on the form.
        ui::CommandButton FormHelp1Form::*button;
        const char* caption;
        int left, top, width, height;
    };
    const Case cases[] = {
        {&FormHelp1Form::Command1, "Quick Start", 45, 0, 1000, 330},
        {&FormHelp1Form::Command2, "TAKEOFF", 1050, 0, 1000, 330},
        {&FormHelp1Form::Command3, "LANDING", 2055, 0, 1000, 330},
        {&FormHelp1Form::Command4, "W && B", 3060, 0, 1000, 330},
        {&FormHelp1Form::Command5, "PRINTING", 4065, 0, 1000, 330},
        {&FormHelp1Form::Command6, "File Saving", 5065, 0, 1000, 330},
        {&FormHelp1Form::Command7, "Airport Database", 6065, 0, 1350, 330},
        {&FormHelp1Form::CommandClose, "Close", 7500, 0, 750, 400},
    };
    FormHelp1().Show();
    // Handles the events queued by Show before any position or size is read.
    QApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const ui::CommandButton& button = FormHelp1().*c.button;
        EXPECT_EQ(button.Caption(), c.caption);
        // Within a pixel: places are kept in whole pixels.
        EXPECT_NEAR(button.Left(), c.left, 15);
        EXPECT_NEAR(button.Top(), c.top, 15);
        EXPECT_NEAR(button.Width(), c.width, 15);
        EXPECT_NEAR(button.Height(), c.height, 15);
    }
    // Opened at its designed size on a large screen, the box fills it below the buttons.
    EXPECT_NEAR(FormHelp1().Width(), 8880, 15);
    EXPECT_NEAR(FormHelp1().Height(), 8100, 15);
    EXPECT_NEAR(FormHelp1().RTBox1.Left(), 30, 15);
    EXPECT_NEAR(FormHelp1().RTBox1.Top(), 500, 15);
    // The box is 200 narrower and 930 shorter than the window and starts 500 down, below the
    // 400-high Close button; for 8880 by 8100 that gives 8680 by 7170.
    EXPECT_NEAR(FormHelp1().RTBox1.Width(), 8880 - 200, 15);
    EXPECT_NEAR(FormHelp1().RTBox1.Height(), 8100 - 930, 15);
}

TEST_F(HelpViewerTest, EachButtonShowsItsDocument) {
    struct Case {
        ui::CommandButton FormHelp1Form::*button;
        const char* document;
        const char* title;
    };
    // Command1 comes last, so its press must change the shown document back from dvbh07.hlp
    // instead of matching the one shown on opening.
    const Case cases[] = {
        {&FormHelp1Form::Command2, "dvbh02.hlp", "The Takeoff Page"},
        {&FormHelp1Form::Command3, "dvbh03.hlp", "The Landing Page"},
        {&FormHelp1Form::Command4, "dvbh04.hlp", "Weight and Balance"},
        {&FormHelp1Form::Command5, "dvbh05.hlp", "Printing"},
        {&FormHelp1Form::Command6, "dvbh06.hlp", "File Saving"},
        {&FormHelp1Form::Command7, "dvbh07.hlp", "Airport Database"},
        {&FormHelp1Form::Command1, "dvbh01.hlp", "Quick Start"},
    };
    FormHelp1().Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        (FormHelp1().*c.button).Press();
        EXPECT_EQ(FormHelp1().ShownDocument(), c.document);
        EXPECT_NE(FirstLine().find(c.title), std::string::npos) << FirstLine();
    }
}

TEST_F(HelpViewerTest, MissingDocumentsLeaveWhatTheBoxShows) {
    // Set after SetUp, so no help document can be found.
    AppState.AppFolder = emptyFolder_.Path();
    FormHelp1().Show();
    // The box keeps its placeholder text both on opening and after a press, and no document name
    // is recorded.
    EXPECT_EQ(FormHelp1().RTBox1.Text(), " Help will be available soon.");
    FormHelp1().Command3.Press();
    EXPECT_EQ(FormHelp1().RTBox1.Text(), " Help will be available soon.");
    EXPECT_EQ(FormHelp1().ShownDocument(), "");
}

// A file far larger than any help document (here many bold runs, which the wrapped box would lay out for
// minutes) is not loaded: the box keeps what it showed. One at the size bound is shown whole.
TEST_F(HelpViewerTest, DocumentsLargerThanAnyHelpDocumentAreNotLoaded) {
    // Overwrites the copied document, in binary mode so no line endings are translated.
    auto write = [this](const char* name, std::string bytes) {
        std::ofstream(programFolder_.File(name), std::ios::binary | std::ios::trunc) << bytes;
    };
    // Builds RTF of exactly the given size: the header, then as many nine-byte pieces as fit with
    // room left for the closing brace, then spaces. For 30 bytes the length goes 7, 16, 25, then
    // four spaces give 29 and the brace gives 30.
    auto alternatingBold = [](std::size_t bytes) {
        std::string rtf = "{\\rtf1 ";
        while (rtf.size() + 10 <= bytes)
            rtf += "\\b a\\b0 b";
        rtf.append(bytes - 1 - rtf.size(), ' ');
        return rtf + "}";
    };
    // One byte over the bound behind the Takeoff button, exactly the bound behind the Landing
    // button.
    write("dvbh02.hlp", alternatingBold(FormHelp1Form::MaxDocumentBytes + 1));
    write("dvbh03.hlp", alternatingBold(FormHelp1Form::MaxDocumentBytes));
    FormHelp1().Show();
    const std::string quickStart = FormHelp1().RTBox1.Text();
    FormHelp1().Command2.Press();
    // The oversized file is refused, so the document name and the text stay those of Quick Start.
    EXPECT_EQ(FormHelp1().ShownDocument(), "dvbh01.hlp");
    EXPECT_EQ(FormHelp1().RTBox1.Text(), quickStart);
    FormHelp1().Command3.Press();
    EXPECT_EQ(FormHelp1().ShownDocument(), "dvbh03.hlp");
    const std::string shown = FormHelp1().RTBox1.Text();
    // Each piece yields "ab", a bold a and a plain b, with nothing before the first.
    EXPECT_EQ(shown.find("ab"), 0u);
    EXPECT_GT(shown.size(), 14000u); // every letter, bold or not
}

TEST_F(HelpViewerTest, ReopeningShowsQuickStartAndShowingAnOpenViewerKeepsItsDocument) {
    FormHelp1().Show();
    FormHelp1().Command3.Press();
    // Show on a viewer that is already open keeps the Landing document instead of returning to
    // Quick Start.
    FormHelp1().Show();
    EXPECT_EQ(FormHelp1().ShownDocument(), "dvbh03.hlp");
    FormHelp1().CommandClose.Press();
    EXPECT_FALSE(ui::FormSlot<FormHelp1Form>::IsLoaded());
    // Close only unloads; destroying the form here lets the next Show build a new viewer, which
    // opens on Quick Start.
    ui::DestroyUnloadedForms();
    FormHelp1().Show();
    EXPECT_EQ(FormHelp1().ShownDocument(), "dvbh01.hlp");
}

TEST_F(HelpViewerTest, SizeLimitsAndTheSmallScreen) {
    // A screen smaller than the designed 8880 by 8100 window.
    services_.Screen.Width = 8000;
    services_.Screen.Height = 6000;
    FormHelp1().Show();
    QApplication::processEvents();
    // 95 % of a narrow screen at the left edge, then widened to keep the Close button in view.
    EXPECT_NEAR(FormHelp1().Width(), 8450, 15); // within a pixel
    EXPECT_EQ(FormHelp1().Left(), 0);
    // The width of 8450 exceeds 7600, 95 % of 8000, because the Close button ends at 7500 + 750 =
    // 8250; the height of 5400 is 90 % of the 6000-high screen.
    EXPECT_NEAR(FormHelp1().Height(), 5400, 15);
    FormHelp1().SetHeight(3000);
    QApplication::processEvents();
    // 3000 is below the window's minimum height, so it is raised to 4000.
    EXPECT_NEAR(FormHelp1().Height(), 4000, 15);
    FormHelp1().SetWidth(6000);
    QApplication::processEvents();
    // Narrowing to 6000 is undone, and the width returns to 8450 so Close stays in view.
    EXPECT_NEAR(FormHelp1().Width(), 8450, 15);
    // The box follows the window; its text wraps at a fixed margin.
    EXPECT_NEAR(FormHelp1().RTBox1.Width(), FormHelp1().Width() - 200, 15);
    // The margin stays 7660 whatever the window's width, so lines wrap at the same place.
    EXPECT_EQ(FormHelp1().RTBox1.RightMargin(), 7660);
    // Minimized, the window is neither snapped back nor is the box placed.
    const int boxWidth = FormHelp1().RTBox1.Width();
    FormHelp1().SetWindowState(ui::WindowState::Minimized);
    FormHelp1().SetWidth(6000);
    QApplication::processEvents();
    // While minimized, the requested 6000 is kept and the box keeps the width it had before.
    EXPECT_NEAR(FormHelp1().Width(), 6000, 15);
    EXPECT_EQ(FormHelp1().RTBox1.Width(), boxWidth);
}

} // namespace
