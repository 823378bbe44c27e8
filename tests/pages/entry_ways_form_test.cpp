// The takeoff and landing pages' number boxes take an entry the same way however it comes: typed, from the
// keypad, pasted by Ctrl+V or the context menu. A comma is the decimal point; a paste the box would not take
// as typed leaves the box as it was; Go never computes with the leading part of a box's text.
#include <functional>

#include "base/numbers.h"
#include "page_form_support.h"
#include "pages/airport_data_file.h"
#include "pages/airport_data_file_commands.h"
#include "support/entry_ways.h"

namespace {

class PageEntryWays : public PageFormTest {
  protected:
    void SetUp() override {
        PageFormTest::SetUp();
        SetDecimalSeparator('.');
        AppState.SheetNumber = 1;
    }
};

// A field where the altimeter setting matters: 29 in-Hg instead of 29.92 moves the pressure altitude by
// some 900 ft, and with it every result.
void FillTakeoff(Form1TForm& page) {
    const char* boxes[] = {nullptr, "7820", "90", "8000", "0", "30.12", "15", "90", "0"};
    for (int i = 1; i <= 8; ++i)
        page.Text1(i).SetText(boxes[i]);
    page.Text1(13).SetText("0");
    page.CheckWeight(1).SetValue(0);
}

void FillLanding(Form1LForm& page) {
    const char* boxes[] = {nullptr, "7820", "90", "8000", "0", "30.12", "15", "90", "0", "18000"};
    for (int i = 1; i <= 9; ++i)
        page.Text1(i).SetText(boxes[i]);
}

// What Go shows: both result boxes and the limit message.
template <class Page> std::string GoShows(Page& page) {
    page.CommandGo1.Click();
    return page.TextOutputA.Text() + "|" + page.TextOutputB.Text() + "|" + page.LabelWarning.Caption();
}

struct EntryCase {
    int box;
    const char* entered;
    const char* shown; // the box's text afterwards: Go then computes as with this text typed
    bool pasteOnly;    // a line end is Enter when typed
};

// Entries that the box takes, and pastes that it refuses whole.
const EntryCase Taken[] = {
    {5, "29,92", "29.92", false},  {6, "-2,5", "-2.5", false},       {4, "0,2", "0.2", false},
    {5, "29.92\n", "29.92", true}, {5, " 29.92\r\n", "29.92", true},
};
const char* const Refused[] = {"abc", "1e5x", "29,92abc", "29\n92"};

template <class Page> void CheckEveryWay(Page& page, const std::function<void(Page&)>& fill) {
    for (const EntryCase& c : Taken) {
        fill(page);
        page.Text1(c.box).SetText(c.shown);
        const std::string expected = GoShows(page);
        for (EntryWay way : EveryEntryWay) {
            if (c.pasteOnly && (way == EntryWay::Typed || way == EntryWay::Keypad)) continue;
            SCOPED_TRACE(std::string(EntryWayName(way)) + " \"" + c.entered + "\" into box " +
                         std::to_string(c.box));
            fill(page);
            EnterText(page.Text1(c.box), way, c.entered);
            EXPECT_EQ(page.Text1(c.box).Text(), c.shown);
            EXPECT_EQ(GoShows(page), expected);
        }
    }
    for (const char* text : Refused) {
        for (EntryWay way : {EntryWay::CtrlV, EntryWay::MenuPaste}) {
            SCOPED_TRACE(std::string(EntryWayName(way)) + " \"" + text + "\"");
            fill(page);
            EnterText(page.Text1(5), way, text);
            EXPECT_EQ(page.Text1(5).Text(), "30.12");
        }
    }
    // A box that refuses "." refuses the comma too: the runway length takes whole feet.
    fill(page);
    EnterText(page.Text1(3), EntryWay::CtrlV, "8000,5");
    EXPECT_EQ(page.Text1(3).Text(), "8000");
}

} // namespace

TEST_F(PageEntryWays, TakeoffTakesEveryEntryAsTyped) {
    Form1TForm& page = Form1T();
    ShowActive(page);
    CheckEveryWay<Form1TForm>(page, FillTakeoff);
}

TEST_F(PageEntryWays, LandingTakesEveryEntryAsTyped) {
    Form1LForm& page = Form1L();
    ShowActive(page);
    CheckEveryWay<Form1LForm>(page, FillLanding);
}

// An airport data file written while a paste could still put "29,92" into the altimeter box: the page
// shows the text as it stands, and Go lists the box instead of computing with 29.
TEST_F(PageEntryWays, AFileWithACommaIsListedNeverReadInPart) {
    AirportDataValues values;
    values.AirportInfo = "KXYZ Big Field";
    const char* boxes[] = {"7820", "90", "8000", "0", "29,92", "15", "90", "0", "0", "0", "", "", "0"};
    for (int i = 1; i <= 13; ++i)
        values.Box[static_cast<size_t>(i)] = boxes[i - 1];
    ASSERT_TRUE(WriteAirportDataFile(programFolder.File("field.a3c"), values));
    const std::string expected = "Please check the following:\r\nBarometric Pressure\r\n";

    Form1TForm& takeoff = Form1T();
    ShowActive(takeoff);
    takeoff.CheckWeight(1).SetValue(0);
    services.FileDialog.Answers = {programFolder.File("field.a3c")};
    takeoff.mnuFileOpen.Press();
    EXPECT_EQ(takeoff.Text1(5).Text(), "29,92");
    takeoff.CommandGo1.Click();
    EXPECT_EQ(takeoff.TextOutputA.Text(), expected);
    EXPECT_EQ(takeoff.LabelWarning.Caption(), "");

    Form1LForm& landing = Form1L();
    ShowActive(landing);
    landing.Text1(9).SetText("18000");
    services.FileDialog.Answers = {programFolder.File("field.a3c")};
    landing.mnuFileOpen.Press();
    EXPECT_EQ(landing.Text1(5).Text(), "29,92");
    landing.CommandGo1.Click();
    EXPECT_EQ(landing.TextOutputA.Text(), expected);
}
