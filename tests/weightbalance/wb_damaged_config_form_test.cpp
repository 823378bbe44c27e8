// Damaged and mistyped configurations on the offscreen page: the load names the file and the lines it
// could not read, Go refuses what would need them, saves keep those lines as they were, the editor saves
// numbers only, entries too large to hold are refused, and station names keep their bytes.
#include <filesystem>

#include "base/record_file.h"
#include "wb_form_support.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_config_files.h"

namespace {

class WBDamagedTest : public WBPageTest {
  protected:
    // Reads a file from the test folder and splits it into lines; a file that cannot be read
    // counts as empty text here.
    std::vector<std::string> FileLines(const char* name) const {
        return SplitLines(ReadWholeFile(Path(name)).value_or(""));
    }
    // The shipped user configuration with some lines (numbered from 1) replaced as they stand.
    void WriteUserFile(const std::vector<std::pair<int, std::string>>& replaced, int keepLines = 111) {
        // Starts from the file as it stands, so the lines must already exist: indexing is
        // unchecked, so every replaced line number and keepLines must lie within the lines read.
        std::vector<std::string> lines = FileLines("WBconfig01.txt");
        for (const auto& [line, text] : replaced)
            lines[static_cast<size_t>(line - 1)] = text;
        std::string text;
        for (int line = 1; line <= keepLines; ++line)
            text += lines[static_cast<size_t>(line - 1)] + "\r\n";
        Write("WBconfig01.txt", text);
    }
    // Shows the page and drains its load messages first, so later Messages() checks see only what
    // the editor says.
    FormWBconfigForm& OpenEditor() {
        Form1WBForm& page = Form1WB();
        ShowActive(page);
        Messages();
        // The editor is opened from the page's menu, so the page must be shown before this.
        page.mnuWBconfig.Press();
        FormWBconfigForm& editor = FormWBconfig();
        // The editor is made the active window and events are processed so that HasFocus checks on
        // its boxes can hold.
        QApplication::setActiveWindow(editor.Window());
        QApplication::processEvents();
        return editor;
    }
};

// The loading of the report: seats 17 and 18 at 300 lb, the tailcone at 1200 lb, some fuel.
void EnterAftLoading(Form1WBForm& page) {
    // Seat 1 is left as it is; seats 2-16 are zeroed so only seats 17 and 18 carry weight behind.
    for (int i = 2; i <= 16; ++i)
        page.TextSeat1(i).SetText("0");
    page.TextSeat1(17).SetText("300");
    page.TextSeat1(18).SetText("300");
    page.TextBagg1(3).SetText("1200");
    // The five values go to fuel boxes 1 to 5 in this order.
    const char* fuel[] = {"2000", "2000", "100", "1000", "1000"};
    for (int k = 1; k <= 5; ++k)
        page.FuelBox(k).SetText(fuel[k - 1]);
}

// Both shipped configurations read with no unreadable line; the damage cases below start from
// this.
TEST_F(WBDamagedTest, ShippedFilesReadWhole) {
    for (const char* name : {"WBconfig01.txt", "WBconfig02.txt"})
        EXPECT_FALSE(FindUnreadableWBconfigLines(WBconfigFile::FromFile(Path(name))).Any()) << name;
}

// With the intact file the aft loading yields one message only, and the takeoff CG held at index 1
// lies above 25 %MAC.
TEST_F(WBDamagedTest, IntactFileComputesTheAftLoadingOutOfLimits) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(page.Unreadable().Any());
    EnterAftLoading(page);
    page.CommandGo1_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"RAMP-CG OUT OF LIMITS!"});
    EXPECT_GT(WBResults.TakeoffCG[1], 25.0);
}

// Each case damages a fresh copy, then checks the load message, Go's refusal and focus, what the
// save writes back, and the report on reading the file again.
TEST_F(WBDamagedTest, DamagedFilesAreToldOnceGoRefusesAndNothingIsSubstituted) {
    // A 1 followed by 400 zeros, used as an entry too large to hold.
    const std::string digits400 = "1" + std::string(400, '0');
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* loadMessage;
        const char* goMessage;
        int focusSeat; // 0: no station row is shown, the focus in the wing fuel box
    } cases[] = {
        {"seat arms typed 4 50 and 45O",
         [&] {
             // Neither "4 50" (a blank inside) nor "45O" (a letter O) reads as a number, so both
             // lines are reported together and Go names the first, seat 17.
             WriteUserFile({{67, "4 50"}, {68, "45O"}});
         },
         "The weight and balance configuration WBconfig01.txt could not be read: lines 67, 68.",
         "Please Correct the Arm of Seat Station 17: line 67 of the weight and balance configuration "
         "WBconfig01.txt could not be read. Enter the arm under W&B Configuration.",
         17},
        {"cut to 60 lines", [&] { WriteUserFile({}, 60); },
         "The weight and balance configuration WBconfig01.txt could not be read: lines 61-111.",
         "Check the Number of Seats! Line 110 of the weight and balance configuration WBconfig01.txt could "
         "not be read: enter the number of seats under W&B Configuration.",
         0},
        {"NaN arm",
         [&] {
             // Text that names a non-number is unreadable, like a typing error.
             WriteUserFile({{67, "NaN"}});
         },
         "The weight and balance configuration WBconfig01.txt could not be read: line 67.",
         "Please Correct the Arm of Seat Station 17: line 67 of the weight and balance configuration "
         "WBconfig01.txt could not be read. Enter the arm under W&B Configuration.",
         17},
        {"-inf arm",
         [&] {
             // Quoted or not, an infinite value counts as unreadable.
             WriteUserFile({{68, "\"-inf\""}});
         },
         "The weight and balance configuration WBconfig01.txt could not be read: line 68.",
         "Please Correct the Arm of Seat Station 18: line 68 of the weight and balance configuration "
         "WBconfig01.txt could not be read. Enter the arm under W&B Configuration.",
         18},
        {"400-digit arm",
         [&] {
             WriteUserFile({{67, digits400}});
         },
         "The weight and balance configuration WBconfig01.txt could not be read: line 67.",
         "Please Correct the Arm of Seat Station 17: line 67 of the weight and balance configuration "
         "WBconfig01.txt could not be read. Enter the arm under W&B Configuration.",
         17},
        {"400-digit BOW",
         [&] {
             WriteUserFile({{1, digits400}});
         },
         "The weight and balance configuration WBconfig01.txt could not be read: line 1.",
         "Check BOW! Line 1 of the weight and balance configuration WBconfig01.txt could not be read: enter "
         "the BOW under W&B Configuration.",
         1},
        {"missing", [&] { std::filesystem::remove(Path("WBconfig01.txt")); },
         "The weight and balance configuration WBconfig01.txt could not be read: the file is missing.",
         "Check BOW! Line 1 of the weight and balance configuration WBconfig01.txt could not be read: enter "
         "the BOW under W&B Configuration.",
         0},
        {"empty", [&] { Write("WBconfig01.txt", ""); },
         "The weight and balance configuration WBconfig01.txt could not be read: the file is empty.",
         "Check BOW! Line 1 of the weight and balance configuration WBconfig01.txt could not be read: enter "
         "the BOW under W&B Configuration.",
         0},
        {"a folder",
         [&] {
             std::filesystem::remove(Path("WBconfig01.txt"));
             std::filesystem::create_directories(Path("WBconfig01.txt") + "/inside");
         },
         "The weight and balance configuration WBconfig01.txt could not be read: it is a folder.",
         "Check BOW! Line 1 of the weight and balance configuration WBconfig01.txt could not be read: enter "
         "the BOW under W&B Configuration.",
         0},
    };
    // Taken once before any case runs, so each case damages the same shipped text.
    const std::string shipped = *ReadWholeFile(Path("WBconfig01.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all because the folder case leaves a directory with a subfolder inside, which
        // Write could not replace.
        std::filesystem::remove_all(Path("WBconfig01.txt"));
        Write("WBconfig01.txt", shipped);
        c.damage();
        // The damaged lines, kept to check that the save puts unreadable lines back unchanged.
        const std::vector<std::string> before = FileLines("WBconfig01.txt");

        Form1WBForm& page = Form1WB();
        ShowActive(page);
        // The load message comes exactly once, when the page is shown.
        EXPECT_EQ(Messages(), std::vector<std::string>{c.loadMessage});
        EnterAftLoading(page);
        page.TextSeat1(11).SetText("15");
        page.CommandGo1_Click();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.goMessage});
        // Go computed nothing: the ZFW box stays empty and the page still counts as fresh.
        EXPECT_EQ(page.TextZFW.Text(), "");
        EXPECT_TRUE(page.WBfresh);
        // Focus goes to the box Go's message points at: the seat whose arm is unreadable, or the
        // wing fuel box when no station row is shown.
        EXPECT_TRUE((c.focusSeat ? page.TextSeat1(c.focusSeat) : page.TextFuel1).HasFocus());

        // The page's save writes the loading, but every BOW, arm, count and name it could not read goes
        // back as the file had it (empty past its end), never as the value that stood in for it.
        const WBconfigUnreadable unreadable = page.Unreadable();
        // A folder cannot be written over, so the save fails and reports that the file is left as
        // it is.
        if (std::filesystem::is_directory(Path("WBconfig01.txt"))) {
            EXPECT_FALSE(page.SaveCurrentSettings());
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{WBconfigLeftAsItIsMessage("WBconfig01.txt", unreadable)});
        } else {
            ASSERT_TRUE(page.SaveCurrentSettings());
            const std::vector<std::string> after = FileLines("WBconfig01.txt");
            ASSERT_EQ(after.size(), 111u);
            for (const auto& [line, text] : unreadable.Lines) {
                const bool loading = (line >= 3 && line <= 26) || (line >= 75 && line <= 84) || line >= 105;
                if (loading && line <= 109) continue;
                const std::string old = line <= static_cast<int>(before.size()) ? before[line - 1] : "";
                EXPECT_EQ(after[line - 1], old) << line;
            }
            // The loading entered for seat 17 is written quoted.
            EXPECT_EQ(after[WBconfigLine::SeatWeight(17) - 1], "\"300\"");
            // Read again, the page tells the same lines once more.
            page.Unload();
            ui::DestroyUnloadedForms();
            Form1WBForm& again = Form1WB();
            for (const auto& [line, text] : unreadable.Lines) {
                // BOW, arm and count lines kept their unreadable text, so reading again must flag
                // each once more; lines outside these ranges are not checked here.
                const bool value =
                    line <= 2 || (line >= 51 && line <= 74) || (line >= 95 && line <= 104) || line >= 110;
                if (value) {
                    EXPECT_TRUE(again.Unreadable().Has(line)) << line;
                }
            }
            // Reading again tells the unreadable lines in one message.
            EXPECT_EQ(Messages().size(), 1u);
        }
        // Unloads and destroys the page in both branches, so the next case loads its own damaged
        // file.
        Form1WB().Unload();
        ui::DestroyUnloadedForms();
    }
}

// An unreadable arm matters only where a station holds a load: with seat 18 at 0, Go computes a
// ZFW and says nothing.
TEST_F(WBDamagedTest, AnUnreadableArmOfAnEmptyStationDoesNotStopGo) {
    WriteUserFile({{68, "45O"}});
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    Messages();
    EnterInsideCase(page);
    page.TextSeat1(18).SetText("0");
    page.CommandGo1_Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(page.TextZFW.Text(), "");
    // A station that holds a load needs an arm above 0, even one read from the file.
    WriteUserFile({{52, "0"}, {68, "450"}});
    page.Unload();
    ui::DestroyUnloadedForms();
    Form1WBForm& again = Form1WB();
    ShowActive(again);
    EXPECT_TRUE(Messages().empty());
    EnterInsideCase(again);
    again.CommandGo1_Click();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Please Correct the Arm of Seat Station 2: a station that "
                                       "holds a load needs an arm above 0. Enter the arm under W&B "
                                       "Configuration."});
    EXPECT_TRUE(again.TextSeat1(2).HasFocus());
}

// Both Go and the total weight menu refuse each entry with the same message and leave no ZFW.
TEST_F(WBDamagedTest, EntriesTooLargeToHoldOrWithABlankInsideAreRefused) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    const std::string huge = "1" + std::string(400, '0');
    struct Case {
        const char* what;
        std::string seat2, fuel1;
        std::string message;
        ui::Control* focus;
    } cases[] = {
        {"huge seat", huge, "2000", "Please Correct Seat Station 2", &page.TextSeat1(2)},
        {"huge wing fuel", "170", huge, FuelCheckMessage(1), &page.TextFuel1},
        {"1 70 pasted", "1 70", "2000", "Please Correct Seat Station 2", &page.TextSeat1(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterInsideCase(page);
        page.TextSeat1(2).SetText(c.seat2);
        page.TextFuel1.SetText(c.fuel1);
        // Cleared beforehand, so an empty ZFW after Go shows that nothing was computed.
        page.TextZFW.SetText("");
        page.CommandGo1_Click();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(c.focus->HasFocus());
        EXPECT_EQ(page.TextZFW.Text(), "");
        // The total weight menu runs the same checks and repeats the same message.
        page.MnuTotalWeight_Click();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
}

TEST_F(WBDamagedTest, EditorRefusesArmsThatAreNoNumbersAndWritesNothing) {
    // The file's text before any edit; a refused Done must leave it byte for byte.
    const std::string before = *ReadWholeFile(Path("WBconfig01.txt"));
    struct Case {
        int seat;
        const char* arm;
        const char* message;
    } cases[] = {
        {17, "4-50", "Check the Arm of Seat Station 17! Enter the arm in inches as a number."},
        {17, "45.0.", "Check the Arm of Seat Station 17! Enter the arm in inches as a number."},
        {17, "", "Check the Arm of Seat Station 17! A station in use needs an arm above 0."},
        {17, "0", "Check the Arm of Seat Station 17! A station in use needs an arm above 0."},
        {20, "4-50", "Check the Arm of Seat Station 20! Enter the arm in inches as a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arm);
        FormWBconfigForm& editor = OpenEditor();
        editor.TextSeat1(c.seat).SetText(c.arm);
        editor.CommandDone.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(editor.TextSeat1(c.seat).HasFocus());
        // The refused editor stays open with focus on the box at fault.
        EXPECT_TRUE(FormWBconfigIsLoaded());
        EXPECT_EQ(*ReadWholeFile(Path("WBconfig01.txt")), before);
        // Cancel closes the editor, and destroying it lets the next OpenEditor build a fresh one.
        editor.CommandCancel.Press();
        ui::DestroyUnloadedForms();
    }
    struct Box {
        const char* bow;
        const char* arm;
        const char* message;
    } boxes[] = {
        {"13 650", "375.5", "Check BOW! Enter the BOW in pounds as a number above 0."},
        {"0", "375.5", "Check BOW! Enter the BOW in pounds as a number above 0."},
        {"13650", "-375", "Check BOW Arm! Enter the BOW arm in inches as a number above 0."},
        {"13650", ".", "Check BOW Arm! Enter the BOW arm in inches as a number above 0."},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.bow);
        FormWBconfigForm& editor = OpenEditor();
        editor.TextBOW.SetText(b.bow);
        editor.TextBOWarm.SetText(b.arm);
        editor.CommandDone.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{b.message});
        // Focus goes to the BOW arm box when the message names the arm, otherwise to the BOW box.
        EXPECT_TRUE(
            (std::string(b.message).find("Arm") != std::string::npos ? editor.TextBOWarm : editor.TextBOW)
                .HasFocus());
        EXPECT_EQ(*ReadWholeFile(Path("WBconfig01.txt")), before);
        editor.CommandCancel.Press();
        ui::DestroyUnloadedForms();
    }
    // The values as they stand save as before (a file that means them already stays as it is).
    FormWBconfigForm& editor = OpenEditor();
    editor.CommandDone.Press();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(FormWBconfigIsLoaded());
    const std::vector<std::string> lines = FileLines("WBconfig01.txt");
    ASSERT_EQ(lines.size(), 111u);
    // The shipped seat 17 arm, unquoted, reads 450.
    EXPECT_EQ(UnquoteRecordLine(lines[WBconfigLine::SeatArm(17) - 1]), "450");
    // A save of values that all read leaves nothing unreadable for the page.
    EXPECT_FALSE(Form1WB().Unreadable().Any());
}

// The editor shows the unreadable text itself, not a value put in its place. Done stops at the
// first bad arm, and once both are mended the save lets Go compute again.
TEST_F(WBDamagedTest, EditorShowsTheUnreadableTextAndMendsIt) {
    WriteUserFile({{67, "4 50"}, {68, "45O"}});
    FormWBconfigForm& editor = OpenEditor();
    EXPECT_EQ(editor.TextSeat1(17).Text(), "4 50");
    EXPECT_EQ(editor.TextSeat1(18).Text(), "45O");
    editor.CommandDone.Press();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Check the Arm of Seat Station 17! Enter the arm in inches as a number."});
    editor.TextSeat1(17).SetText("450");
    editor.TextSeat1(18).SetText("450");
    editor.CommandDone.Press();
    EXPECT_TRUE(Messages().empty());
    Form1WBForm& page = Form1WB();
    EXPECT_FALSE(page.Unreadable().Any());
    EnterAftLoading(page);
    page.CommandGo1_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"RAMP-CG OUT OF LIMITS!"});
}

TEST_F(WBDamagedTest, OriginalConfigurationEditorSaveKeepsAnUnreadableStoredArm) {
    // Writing 2 here makes the editor work on WBconfig02.txt.
    Write("WBconfigNum.txt", "2\r\n");
    std::vector<std::string> lines = FileLines("WBconfig02.txt");
    lines[66] = "45O";
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    Write("WBconfig02.txt", text);
    FormWBconfigForm& editor = OpenEditor();
    editor.TextBOW.SetText("14000");
    editor.CommandDone.Press();
    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string> after = FileLines("WBconfig02.txt");
    EXPECT_EQ(after[0], "\"14000\"");
    // The edited BOW is written quoted, while the unreadable arm the user left alone is kept as
    // stored, unquoted.
    EXPECT_EQ(after[66], "45O");
}

TEST_F(WBDamagedTest, StationNamesKeepTheirBytes) {
    // The byte 0xE9 (and 0xE0) in the file is not UTF-8; the page shows each as its two-byte UTF-8
    // form.
    WriteUserFile({{WBconfigLine::SeatName(2), "\"Caf\xE9 Seat\""},
                   {WBconfigLine::BaggName(1), "\"Soute \xE0 bagages\""}});
    Form1WBForm& page = Form1WB();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(page.LabelSeat1(2).Caption(), "Caf\xC3\xA9 Seat");
    EXPECT_EQ(page.LabelBagg1(1).Caption(), "Soute \xC3\xA0 bagages");
    // Saving from the page writes the original single bytes back, not the UTF-8 captions.
    ASSERT_TRUE(page.SaveCurrentSettings());
    std::vector<std::string> lines = FileLines("WBconfig01.txt");
    EXPECT_EQ(lines[WBconfigLine::SeatName(2) - 1], "\"Caf\xE9 Seat\"");
    EXPECT_EQ(lines[WBconfigLine::BaggName(1) - 1], "\"Soute \xE0 bagages\"");

    // Through the editor: unchanged names keep their bytes, an edited one is written as UTF-8.
    FormWBconfigForm& editor = OpenEditor();
    EXPECT_EQ(editor.NameSeat1(2).Text(), "Caf\xC3\xA9 Seat");
    // Only this name is edited; its UTF-8 text is written as it is, while the untouched seat name
    // keeps its file bytes.
    editor.NameBagg1(1).SetText("Soute \xC3\xA0 valises");
    editor.CommandDone.Press();
    EXPECT_TRUE(Messages().empty());
    lines = FileLines("WBconfig01.txt");
    EXPECT_EQ(lines[WBconfigLine::SeatName(2) - 1], "\"Caf\xE9 Seat\"");
    EXPECT_EQ(lines[WBconfigLine::BaggName(1) - 1], "\"Soute \xC3\xA0 valises\"");
    EXPECT_EQ(Form1WB().LabelBagg1(1).Caption(), "Soute \xC3\xA0 valises");
}

} // namespace
