// The pages' File > Open, File > Save Airport Data and Help > Main Help.
#include <filesystem>

#include "base/file_io.h"
#include "page_form_support.h"
#include "shell/help_viewer_form.h"

namespace fs = std::filesystem;

namespace {

// Page form fixture that starts on sheet 1, copies the help documents into the program folder for
// Help > Main Help, and keeps a second folder for the airport data files that the queued file
// dialog answers name.
class PageMenusTest : public PageFormTest {
  protected:
    void SetUp() override {
        PageFormTest::SetUp();
        AppState.SheetNumber = 1;
        programFolder.CopyHelpDocuments();
    }
    // Unloads the help viewer before the base tear-down unloads both pages and then destroys the
    // unloaded forms.
    void TearDown() override {
        UnloadIfLoaded<FormHelp1Form>();
        PageFormTest::TearDown();
    }
    // Airport data files live apart from the program folder.
    std::string Path(const std::string& name) const { return airportFiles_.File(name); }
    // Apart from programFolder, so saved .a3c files never mix with the settings file that page
    // switches and closes write there.
    TestFolder airportFiles_;
};

TEST_F(PageMenusTest, TakeoffSaveAndOpenRoundTripEveryBoxIntoBothPages) {
    Form1TForm& takeoff = Form1T();
    takeoff.TextInfo(1).SetText("KXYZ Big Field, Springfield, IL");
    // Index 0 is unused because boxes count from 1.
    const char* texts[] = {"",    "5431", "35",  "9000", "-1.2", "29.92", "-5",
                           "350", "12",   "3.5", "8000", "t11",  "t12",   "21500"};
    for (int box = 1; box <= 13; ++box)
        takeoff.Text1(box).SetText(texts[box]);
    takeoff.CommandSid.Press(); // saved in SID mode
    // Each dialog answer is queued before the menu press that takes it.
    services.FileDialog.Answers = {Path("dep.a3c")};
    takeoff.mnuFileSave.Press();
    ASSERT_TRUE(fs::exists(Path("dep.a3c")));

    // Clear first resets every box, so the texts checked after the open can only come from the
    // file.
    takeoff.CommandClear1.Press();
    takeoff.CommandObs.Press(); // opened in obstacle mode: the SID values land in the obstacle boxes
    services.FileDialog.Answers = {Path("dep.a3c")};
    takeoff.mnuFileOpen.Press();
    EXPECT_EQ(takeoff.TextInfo(1).Text(), "KXYZ Big Field, Springfield, IL");
    for (int box = 1; box <= 13; ++box)
        EXPECT_EQ(takeoff.Text1(box).Text(), texts[box]) << box;

    Form1LForm& landing = Form1L();
    // Marker texts in boxes 7 to 9: the open fills only boxes 1 to 6 on the landing page and must
    // leave these alone.
    for (int box = 7; box <= 9; ++box)
        landing.Text1(box).SetText("L" + std::to_string(box));
    services.FileDialog.Answers = {Path("dep.a3c")};
    landing.mnuFileOpen.Press();
    EXPECT_EQ(landing.TextInfo(1).Text(), "KXYZ Big Field, Springfield, IL");
    for (int box = 1; box <= 6; ++box)
        EXPECT_EQ(landing.Text1(box).Text(), texts[box]) << box;
    for (int box = 7; box <= 9; ++box)
        EXPECT_EQ(landing.Text1(box).Text(), "L" + std::to_string(box));
    EXPECT_TRUE(services.MessageBox.Calls.empty());
    EXPECT_FALSE(landing.mnuFileSave.Visible());
}

TEST_F(PageMenusTest, ShortFilesAreRefusedOnBothPages) {
    // Two quoted lines are too few for an airport data file.
    ASSERT_TRUE(WriteFileAtomic(Path("short.a3c"), "\"only\"\r\n\"two\"\r\n"));
    for (ui::Form* page : std::initializer_list<ui::Form*>{&Form1T(), &Form1L()}) {
        // One loop serves both pages by choosing each page's box array and Open item by its
        // address.
        ui::ControlArray<ui::TextBox>& boxes = page == &Form1T() ? Form1T().Text1 : Form1L().Text1;
        ui::MenuItem& open = page == &Form1T() ? Form1T().mnuFileOpen : Form1L().mnuFileOpen;
        boxes(1).SetText("1200");
        // Cleared so exactly one message is counted per page; box 1 keeping "1200" shows the
        // refused file changed nothing.
        services.MessageBox.Calls.clear();
        services.FileDialog.Answers = {Path("short.a3c")};
        open.Press();
        EXPECT_EQ(boxes(1).Text(), "1200");
        ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
        EXPECT_EQ(services.MessageBox.Calls[0].Text, "The file is not a valid airport data file.");
    }
}

TEST_F(PageMenusTest, MainHelpOpensTheViewerOnQuickStartAndLeavesThePageUsable) {
    ShowActive(Form1T());
    Form1T().mnuHelpMain.Press();
    ASSERT_TRUE(ui::FormSlot<FormHelp1Form>::IsLoaded());
    EXPECT_TRUE(FormHelp1().Visible());
    EXPECT_EQ(FormHelp1().ShownDocument(), "dvbh01.hlp");
    EXPECT_TRUE(Form1T().Enabled());
    FormHelp1().Command3.Press();
    // From the other page the open viewer only comes forward, with its document.
    Form1L().mnuHelpMain.Press();
    // The landing page's help document differs from the takeoff page's.
    EXPECT_EQ(FormHelp1().ShownDocument(), "dvbh03.hlp");
    EXPECT_TRUE(Form1L().Enabled());
}

} // namespace
