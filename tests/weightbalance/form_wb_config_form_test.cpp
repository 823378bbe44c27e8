// The station configuration editor on the offscreen platform: Save with its count and BOW rules, the
// locked rows of configuration 2, the keys, Cancel and the window manager's close, and a failed write.
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <filesystem>

#include "base/record_file.h"
#include "support/entry_ways.h"
#include "support/program_message_box.h"
#include "wb_form_support.h"
#include "weightbalance/form_wb_config_form.h"
#include "weightbalance/wb_config_files.h"

namespace {

class WBEditorTest : public WBPageTest {
  protected:
    // The page shown, and the editor opened from its menu.
    FormWBconfigForm& OpenEditor() {
        Form1WBForm& page = Form1WB();
        ShowActive(page);
        page.mnuWBconfig.Press();
        FormWBconfigForm& editor = FormWBconfig();
        QApplication::setActiveWindow(editor.Window());
        QApplication::processEvents();
        return editor;
    }
    std::vector<std::string> FileLines(const char* name) const {
        return SplitLines(ReadWholeFile(Path(name)).value_or(""));
    }
    // Puts other counts into the active file, so that they differ from those of "WBconfig.txt".
    void SetActiveCounts(const char* file, int seats, int baggs) {
        std::vector<std::string> lines = FileLines(file);
        lines[WBconfigLine::NumSeats - 1] = std::to_string(seats);
        lines[WBconfigLine::NumBaggs - 1] = std::to_string(baggs);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        Write(file, text);
    }
};

TEST_F(WBEditorTest, OpensOverTheDisabledPageWithTheActiveConfiguration) {
    FormWBconfigForm& editor = OpenEditor();
    EXPECT_FALSE(Form1WB().Enabled());
    EXPECT_TRUE(editor.Visible());
    // It has no task-bar button and stays above the page it serves.
    ASSERT_TRUE(editor.Window()->windowHandle());
    EXPECT_EQ(editor.Window()->windowHandle()->transientParent(), Form1WB().Window()->windowHandle());
    EXPECT_EQ(editor.TextBOW.Text(), "13650");
    EXPECT_EQ(editor.TextBOWarm.Text(), "375.5");
    EXPECT_EQ(editor.Text2.Text(), "18");
    EXPECT_EQ(editor.Text1.Text(), "3");
    EXPECT_EQ(editor.NameSeat1(1).Text(), "Pilot/Copilot");
    EXPECT_EQ(editor.TextSeat1(1).Text(), "135");
    EXPECT_EQ(editor.NameBagg1(3).Text(), "Tailcone Baggage");
    EXPECT_EQ(editor.TextBagg1(3).Text(), "505");
    EXPECT_EQ(editor.LabelSeat1(1).Caption(), "1  ");
    EXPECT_EQ(editor.LabelSeat1(13).Caption(), "13");
    auto shown = [](int twips) { return ui::PixelsToTwips(ui::TwipsToPixels(twips)); };
    EXPECT_EQ(editor.LabelSeat1(13).Left(), shown(3930));
    EXPECT_EQ(editor.TextSeat1(13).Left(), shown(6110));
    EXPECT_EQ(editor.NameSeat1(12).Top(), shown(600 + 11 * 325));
    EXPECT_EQ(editor.LabelBagg1(6).Top(), shown(650));
    EXPECT_TRUE(editor.NameSeat1(24).Enabled());
    // Every arm is taken as inches, and the captions say so.
    EXPECT_EQ(editor.LabelBOWarm.Caption(), "B.O.W. Arm (in)");
    EXPECT_EQ(editor.LabelSeatHeading.Caption(),
              "Please Enter Seating Area Labels and Seats CG Arms in Inches");
    EXPECT_EQ(editor.LabelBaggHeading.Caption(),
              "Please Enter Baggage Area Labels and Baggage CG Arms in Inches");
    EXPECT_EQ(editor.LabelTitle.Caption(), "Weight & Balance Configuration Setup");
    EXPECT_EQ(editor.Width(), 9000);
    EXPECT_EQ(editor.CommandDone.Caption(), "Save");
    // A close request on the page is ignored while the editor serves it.
    Form1WB().RequestClose();
    EXPECT_TRUE(Form1WBIsLoaded());
    EXPECT_EQ(services.ProgramEnd.EndCalls, 0);
}

TEST_F(WBEditorTest, CountBoxesOnSave) {
    // A count that is not a whole number of stations in range is named and refused, never forced into
    // range: nothing is written and the counts stay.
    const std::string before = *ReadWholeFile(Path("WBconfig01.txt"));
    const char* seatsRefused = "Check the Number of Seats! Enter a whole number from 1 to 24.";
    const char* baggsRefused = "Check the Number of Baggage Areas! Enter a whole number from 1 to 10.";
    struct Refused {
        const char* seats;
        const char* baggs;
        const char* message;
    } refused[] = {
        {"", "3", seatsRefused},    {"30", "3", seatsRefused},   {"0", "3", seatsRefused},
        {"2O", "3", seatsRefused},  {"18.5", "3", seatsRefused}, {"18", "", baggsRefused},
        {"18", "12", baggsRefused}, {"18", "0", baggsRefused},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(std::string(c.seats) + " / " + c.baggs);
        FormWBconfigForm& editor = OpenEditor();
        Messages();
        editor.Text2.SetText(c.seats);
        editor.Text1.SetText(c.baggs);
        editor.CommandDone.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE((c.message == seatsRefused ? editor.Text2 : editor.Text1).HasFocus());
        EXPECT_EQ(editor.Text2.Text(), c.seats);
        EXPECT_TRUE(FormWBconfigIsLoaded());
        EXPECT_EQ(WBData.NumSeats, 18);
        EXPECT_EQ(WBData.NumBaggs, 3);
        EXPECT_EQ(*ReadWholeFile(Path("WBconfig01.txt")), before);
        editor.CommandCancel.Press();
        ui::DestroyUnloadedForms();
    }

    struct Case {
        const char* seats;
        const char* baggs;
        int16_t numSeats, numBaggs;
    } cases[] = {{"20", "4", 20, 4}, {"1", "1", 1, 1}, {"24", "10", 24, 10}, {"18.0", "3", 18, 3}};
    for (const Case& c : cases) {
        FormWBconfigForm& editor = OpenEditor();
        // Every station that the counts may bring into use has its arm.
        for (int i = 1; i <= 24; ++i)
            if (editor.TextSeat1(i).Text() == "0") editor.TextSeat1(i).SetText("400");
        for (int j = 1; j <= 10; ++j)
            if (editor.TextBagg1(j).Text() == "0") editor.TextBagg1(j).SetText("500");
        editor.Text2.SetText(c.seats);
        editor.Text1.SetText(c.baggs);
        editor.CommandDone.Press();
        EXPECT_EQ(WBData.NumSeats, c.numSeats) << c.seats;
        EXPECT_EQ(WBData.NumBaggs, c.numBaggs) << c.baggs;
        EXPECT_FALSE(FormWBconfigIsLoaded());
        EXPECT_TRUE(Form1WB().Enabled());
        const std::vector<std::string> lines = FileLines("WBconfig01.txt");
        ASSERT_EQ(lines.size(), 111u);
        EXPECT_EQ(lines[WBconfigLine::NumSeats - 1], std::to_string(c.numSeats));
        EXPECT_EQ(lines[WBconfigLine::NumBaggs - 1], std::to_string(c.numBaggs));
        // The page is laid out again for the new counts at once.
        EXPECT_TRUE(Form1WB().TextSeat1(c.numSeats).Visible());
        if (c.numSeats < 24) {
            EXPECT_FALSE(Form1WB().TextSeat1(c.numSeats + 1).Visible());
        }
        ui::DestroyUnloadedForms();
    }
}

TEST_F(WBEditorTest, EmptyBOWOrArmStopsSaveAndWritesNothing) {
    const std::string before = *ReadWholeFile(Path("WBconfig01.txt"));
    struct Case {
        const char* bow;
        const char* arm;
        const char* message;
    } cases[] = {{"", "375.5", "Check BOW!"}, {"13650", "", "Check BOW Arm!"}};
    for (const Case& c : cases) {
        FormWBconfigForm& editor = OpenEditor();
        editor.TextBOW.SetText(c.bow);
        editor.TextBOWarm.SetText(c.arm);
        editor.Text2.SetText("20");
        editor.CommandDone.Press();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(editor.TextBOW.Text(), c.bow[0] ? c.bow : "0");
        EXPECT_EQ(editor.TextBOWarm.Text(), c.arm[0] ? c.arm : "0");
        EXPECT_TRUE(FormWBconfigIsLoaded());
        EXPECT_FALSE(Form1WB().Enabled());
        // The counts are set before the check, as they are shown.
        EXPECT_EQ(editor.Text2.Text(), "20");
        EXPECT_EQ(WBData.NumSeats, 20);
        EXPECT_EQ(*ReadWholeFile(Path("WBconfig01.txt")), before);
        editor.CommandCancel.Press();
        ui::DestroyUnloadedForms();
    }
}

// A BOW or an arm outside what the aircraft's data allows (half the envelope's lowest weight to the
// maximum zero-fuel weight; the original configuration's stations, 135 to 505 in) is named at Save, and
// kept only on Yes; No goes back to the editor with nothing written. The page's Go then names it.
TEST_F(WBEditorTest, AnImplausibleBOWOrArmIsNamedAtSave) {
    const std::string before = *ReadWholeFile(Path("WBconfig01.txt"));
    struct Case {
        const char* name;
        const char* bow;                // typed into B.O.W.
        const char* seatArm;            // typed into seat station 2's arm
        const char* shown;              // B.O.W. as the box then holds it
        std::vector<std::string> named; // the lines of the question; none: saved without one
    };
    const Case cases[] = {
        {"a thousands separator",
         "13,650",
         "250",
         "13.650",
         {"B.O.W. 13.650 lb (the aircraft's data allows 7000 to 17000 lb)"}},
        {"half a pound",
         "0.5",
         "250",
         "0.5",
         {"B.O.W. 0.5 lb (the aircraft's data allows 7000 to 17000 lb)"}},
        {"the sample's BOW", "13650", "250", "13650", {}},
        {"an arm past the cabin",
         "13650",
         "1250",
         "13650",
         {"Seat Station 2 arm 1250 in (the cabin's stations lie at 135 to 505 in)"}},
        {"above the maximum zero-fuel weight",
         "17500",
         "25",
         "17500",
         {"B.O.W. 17500 lb (the aircraft's data allows 7000 to 17000 lb)",
          "Seat Station 2 arm 25 in (the cabin's stations lie at 135 to 505 in)"}},
    };
    for (const Case& c : cases) {
        for (const int answer : {ui::MsgBoxResult::No, ui::MsgBoxResult::Yes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == ui::MsgBoxResult::Yes ? ", Yes" : ", No"));
            Write("WBconfig01.txt", before);
            FormWBconfigForm& editor = OpenEditor();
            EnterText(editor.TextBOW, EntryWay::Typed, c.bow);
            EnterText(editor.TextSeat1(2), EntryWay::Typed, c.seatArm);
            EXPECT_EQ(editor.TextBOW.Text(), c.shown);
            services.MessageBox.Answers = {answer};
            editor.CommandDone.Press();
            if (c.named.empty()) {
                EXPECT_TRUE(Messages().empty());
                EXPECT_FALSE(FormWBconfigIsLoaded());
                // Saved, or left as it stood when it held that value already.
                EXPECT_EQ(UnquoteRecordLine(FileLines("WBconfig01.txt")[WBconfigLine::BOW - 1]), c.shown);
                break;
            }
            ASSERT_EQ(services.MessageBox.Calls.size(), 1u);
            const ui::MsgBoxCall call = services.MessageBox.Calls[0];
            EXPECT_EQ(call.Style,
                      ui::MsgBoxStyle::YesNo + ui::MsgBoxStyle::Question + ui::MsgBoxStyle::DefaultButton2);
            const std::vector<std::string> lines = SplitLines(call.Text);
            for (const std::string& line : c.named)
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n"
                                                                                    << call.Text;
            EXPECT_EQ(lines.size(), c.named.size() + 3) << call.Text;
            Messages();
            if (answer == ui::MsgBoxResult::No) {
                EXPECT_TRUE(FormWBconfigIsLoaded());
                EXPECT_FALSE(Form1WB().Enabled());
                EXPECT_EQ(*ReadWholeFile(Path("WBconfig01.txt")), before);
                editor.CommandCancel.Press();
            } else {
                EXPECT_FALSE(FormWBconfigIsLoaded());
                // Saved, or left as it stood when it held that value already.
                EXPECT_EQ(UnquoteRecordLine(FileLines("WBconfig01.txt")[WBconfigLine::BOW - 1]), c.shown);
            }
            ui::DestroyUnloadedForms();
        }
    }
}

// The out-of-range question closed without a button, as the program's end or the window system closes it,
// writes nothing: the file stays byte for byte and the editor keeps what was typed.
TEST_F(WBEditorTest, AnImplausibleValueClosedWithoutAButtonIsNotSaved) {
    const std::string before = *ReadWholeFile(Path("WBconfig01.txt"));
    for (const BoxClosedBy way : {BoxClosedBy::ProgramEnd, BoxClosedBy::WindowSystem}) {
        SCOPED_TRACE(BoxClosedByName(way));
        FormWBconfigForm& editor = OpenEditor();
        EnterText(editor.TextBOW, EntryWay::Typed, "13.65");
        const std::vector<std::string> asked =
            CloseBoxesWithoutAButton(way, [&editor] { editor.CommandDone.Press(); });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].find("B.O.W. 13.65 lb"), std::string::npos) << asked[0];
        EXPECT_EQ(*ReadWholeFile(Path("WBconfig01.txt")), before);
        ASSERT_TRUE(FormWBconfigIsLoaded());
        EXPECT_EQ(editor.TextBOW.Text(), "13.65");
        editor.CommandCancel.Press();
        ui::DestroyUnloadedForms();
    }
}

// Go with a BOW outside its range names it beside "Warning!", with the weights and CGs that are out.
TEST_F(WBEditorTest, GoNamesABOWOutsideItsRange) {
    struct Case {
        const char* bow;
        std::string names; // "" : nothing named, the label hidden
    };
    const Case cases[] = {
        {"13.65", "B.O.W. 13.65 lb outside 7000 to 17000 lb"},
        {"13650", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bow);
        FormWBconfigForm& editor = OpenEditor();
        editor.TextBOW.SetText(c.bow);
        services.MessageBox.Answers = {ui::MsgBoxResult::Yes};
        editor.CommandDone.Press();
        Messages();
        Form1WBForm& page = Form1WB();
        EnterInsideCase(page);
        page.CommandGo1.Press();
        Messages();
        EXPECT_EQ(page.LabelWarningNames.Visible(), !c.names.empty());
        if (!c.names.empty()) {
            EXPECT_EQ(page.LabelWarningNames.Caption().rfind(c.names, 0), 0u)
                << page.LabelWarningNames.Caption();
            EXPECT_TRUE(page.LabelWarning.Visible());
            EXPECT_EQ(page.LabelWarning.Caption(), "Warning!");
        } else {
            EXPECT_FALSE(page.LabelWarning.Visible());
        }
    }
}

TEST_F(WBEditorTest, SaveInConfigurationOneWritesNamesAndArmsAndThePageShowsThem) {
    FormWBconfigForm& editor = OpenEditor();
    editor.NameSeat1(2).SetText("Jump \"seat\"");
    editor.TextSeat1(2).SetText("251.");
    editor.NameSeat1(19).SetText("Extra Seat");
    editor.TextSeat1(19).SetText("260.5");
    editor.TextSeat1(20).SetText(""); // not in use: saved as "0"
    editor.NameBagg1(4).SetText("Nose Baggage");
    editor.TextBagg1(4).SetText("220");
    editor.Text2.SetText("19");
    editor.Text1.SetText("4");
    editor.TextBOW.SetText("13700");
    editor.TextBOWarm.SetText("376");
    Form1WB().TextSeat1(3).SetText("180"); // typed on the page: saved with the editor's values
    editor.CommandDone.Press();
    EXPECT_TRUE(Messages().empty());

    const std::vector<std::string> lines = FileLines("WBconfig01.txt");
    ASSERT_EQ(lines.size(), 111u);
    EXPECT_EQ(lines[WBconfigLine::BOW - 1], "\"13700\"");
    EXPECT_EQ(lines[WBconfigLine::SeatName(2) - 1], "\"Jump \"\"seat\"\"\"");
    EXPECT_EQ(lines[WBconfigLine::SeatArm(2) - 1], "\"251.\"");
    EXPECT_EQ(lines[WBconfigLine::SeatArm(19) - 1], "\"260.5\"");
    EXPECT_EQ(lines[WBconfigLine::SeatArm(20) - 1], "\"0\"");
    EXPECT_EQ(lines[WBconfigLine::BaggArm(4) - 1], "\"220\"");
    EXPECT_EQ(lines[WBconfigLine::SeatWeight(3) - 1], "\"180\"");
    EXPECT_EQ(lines[WBconfigLine::NumSeats - 1], "19");
    EXPECT_EQ(lines[WBconfigLine::NumBaggs - 1], "4");
    EXPECT_EQ(WBData.SeatArm[2], 251);
    EXPECT_EQ(WBData.SeatArm[19], 260.5);
    EXPECT_EQ(WBData.SeatArm[20], 0);
    EXPECT_EQ(WBData.BaggArm[4], 220);
    EXPECT_EQ(WBData.BOW, 13700);

    Form1WBForm& page = Form1WB();
    EXPECT_TRUE(page.Enabled());
    EXPECT_EQ(page.LabelSeat1(2).Caption(), "Jump \"seat\"");
    EXPECT_EQ(page.LabelSeat1(19).Caption(), "Extra Seat");
    EXPECT_TRUE(page.TextSeat1(19).Visible());
    EXPECT_TRUE(page.TextBagg1(4).Visible());
    EXPECT_EQ(page.TextBOW.Text(), "13700");
    EXPECT_EQ(page.TextSeat1(3).Text(), "180");
}

TEST_F(WBEditorTest, ConfigurationTwoLocksTheRowsAndSavesThePageLabelsAndStoredArms) {
    Write("WBconfigNum.txt", "2\r\n");
    FormWBconfigForm& editor = OpenEditor();
    for (int i : {1, 24})
        EXPECT_FALSE(editor.NameSeat1(i).Enabled() || editor.TextSeat1(i).Enabled()) << i;
    EXPECT_FALSE(editor.NameBagg1(10).Enabled() || editor.TextBagg1(10).Enabled());
    EXPECT_TRUE(editor.TextBOW.Enabled() && editor.Text2.Enabled());
    // A locked box cannot take the focus: Enter from the last count box stays there.
    editor.Text1.SetFocus();
    QTest::keyClick(editor.Text1.Widget(), Qt::Key_Down);
    EXPECT_TRUE(editor.Text1.HasFocus());

    editor.NameSeat1(2).SetText("Typed while locked");
    editor.TextSeat1(2).SetText("999");
    Form1WB().LabelSeat1(2).SetCaption("Page Label");
    editor.TextBOW.SetText("14000");
    editor.Text2.SetText("20");
    const int16_t seatsBefore = WBData.NumSeats;
    editor.CommandDone.Press();
    const std::vector<std::string> lines = FileLines("WBconfig02.txt");
    ASSERT_EQ(lines.size(), 111u);
    EXPECT_EQ(lines[WBconfigLine::SeatName(2) - 1], "\"Page Label\"");
    EXPECT_EQ(lines[WBconfigLine::SeatArm(2) - 1], "250");
    EXPECT_EQ(lines[WBconfigLine::BOW - 1], "\"14000\"");
    // The counts of the boxes are not taken in configuration 2.
    EXPECT_EQ(lines[WBconfigLine::NumSeats - 1], std::to_string(seatsBefore));
    EXPECT_EQ(FileLines("WBconfig01.txt"),
              SplitLines(*ReadWholeFile(std::string(VARKEL_SOURCE_DIR) + "/data/WBconfig01.txt")));
}

TEST_F(WBEditorTest, EnterAndArrowsInTheEditor) {
    FormWBconfigForm& editor = OpenEditor();
    struct Move {
        ui::TextBox* from;
        Qt::Key key;
        ui::TextBox* to;
    } moves[] = {
        {&editor.NameSeat1(24), Qt::Key_Return, &editor.NameSeat1(1)},
        {&editor.NameSeat1(24), Qt::Key_Down, &editor.NameSeat1(24)},
        {&editor.TextSeat1(24), Qt::Key_Return, &editor.TextSeat1(1)},
        {&editor.TextSeat1(1), Qt::Key_Up, &editor.TextSeat1(1)},
        {&editor.NameBagg1(10), Qt::Key_Return, &editor.NameBagg1(1)},
        {&editor.TextBagg1(10), Qt::Key_Return, &editor.TextBagg1(1)},
        {&editor.TextBagg1(10), Qt::Key_Down, &editor.TextBagg1(10)},
        {&editor.TextBagg1(5), Qt::Key_Down, &editor.TextBagg1(6)},
        {&editor.TextBOW, Qt::Key_Return, &editor.TextBOWarm},
        {&editor.TextBOWarm, Qt::Key_Return, &editor.Text2},
        {&editor.Text2, Qt::Key_Return, &editor.Text1},
        {&editor.Text1, Qt::Key_Return, &editor.Text1},
        {&editor.Text1, Qt::Key_Up, &editor.Text2},
    };
    for (const Move& m : moves) {
        m.from->SetFocus();
        QTest::keyClick(m.from->Widget(), m.key);
        EXPECT_TRUE(m.to->HasFocus()) << m.from->Top() << " " << m.key;
    }
    // Enter stores the counts held in range at once; the box keeps what was typed.
    editor.Text2.SetText("30");
    QTest::keyClick(editor.Text2.Widget(), Qt::Key_Return);
    EXPECT_EQ(WBData.NumSeats, 24);
    EXPECT_EQ(editor.Text2.Text(), "30");
    editor.Text1.SetText("x");
    QTest::keyClick(editor.Text1.Widget(), Qt::Key_Return);
    EXPECT_EQ(WBData.NumBaggs, 3);
    editor.TextBOW.SetText("14100.5");
    QTest::keyClick(editor.TextBOW.Widget(), Qt::Key_Return);
    EXPECT_EQ(WBData.BOW, 14100.5);
    // Keys refused by a numeric box, taken by a name box; the focus selects the whole text.
    editor.TextSeat1(1).SetFocus();
    QTest::keyClicks(editor.TextSeat1(1).Widget(), "-1a2.5+");
    EXPECT_EQ(editor.TextSeat1(1).Text(), "-12.5");
    editor.NameSeat1(1).SetFocus();
    EXPECT_EQ(editor.NameSeat1(1).SelLength(), static_cast<int>(editor.NameSeat1(1).Text().size()));
}

// Every way an entry comes in meets the box's filter: the editor's number boxes take a comma as the
// decimal point, a name keeps its comma, and the page's whole-pound boxes refuse a pasted comma whole.
TEST_F(WBEditorTest, EntriesTypedOrPastedMeetTheSameFilter) {
    FormWBconfigForm& editor = OpenEditor();
    for (EntryWay way : EveryEntryWay) {
        SCOPED_TRACE(EntryWayName(way));
        EnterText(editor.TextBOWarm, way, "375,5");
        EXPECT_EQ(editor.TextBOWarm.Text(), "375.5");
        EnterText(editor.TextSeat1(2), way, "-12,5");
        EXPECT_EQ(editor.TextSeat1(2).Text(), "-12.5");
        if (way == EntryWay::Keypad) continue; // a name is typed on the letters
        EnterText(editor.NameSeat1(2), way, "Seat, left");
        EXPECT_EQ(editor.NameSeat1(2).Text(), "Seat, left");
    }
    for (EntryWay way : {EntryWay::CtrlV, EntryWay::MenuPaste}) {
        SCOPED_TRACE(EntryWayName(way));
        editor.TextBOW.SetText("13650");
        EnterText(editor.TextBOW, way, "13650lb");
        EXPECT_EQ(editor.TextBOW.Text(), "13650");
    }
    editor.CommandCancel.Press();

    Form1WBForm& page = Form1WB();
    for (EntryWay way : {EntryWay::CtrlV, EntryWay::MenuPaste}) {
        SCOPED_TRACE(EntryWayName(way));
        page.TextSeat1(2).SetText("170");
        EnterText(page.TextSeat1(2), way, "185,5");
        EXPECT_EQ(page.TextSeat1(2).Text(), "170");
        EnterText(page.TextSeat1(2), way, "185\r\n");
        EXPECT_EQ(page.TextSeat1(2).Text(), "185");
    }
}

TEST_F(WBEditorTest, EveryPathThatLoadsTheEditorEndsWithTheActiveFilesCounts) {
    SetActiveCounts("WBconfig01.txt", 20, 5);
    // The page's load.
    Form1WBForm& page = Form1WB();
    EXPECT_EQ(FormWBconfig().Text2.Text(), "20");
    EXPECT_EQ(FormWBconfig().Text1.Text(), "5");
    EXPECT_EQ(WBData.NumSeats, 20);
    // The menu, after the editor was unloaded by Cancel.
    FormWBconfigForm& editor = OpenEditor();
    editor.CommandCancel.Press();
    ui::DestroyUnloadedForms();
    ASSERT_FALSE(FormWBconfigIsLoaded());
    page.mnuWBconfig.Press();
    EXPECT_EQ(FormWBconfig().Text2.Text(), "20");
    FormWBconfig().CommandCancel.Press();
    ui::DestroyUnloadedForms();
    // A configuration choice.
    page.mnuSelectConfigurationUserDefined.Press();
    EXPECT_EQ(FormWBconfig().Text2.Text(), "20");
    EXPECT_EQ(FormWBconfig().Text1.Text(), "5");
    EXPECT_EQ(WBData.NumBaggs, 5);
}

TEST_F(WBEditorTest, CancelAndTheWindowManagersCloseEnableThePage) {
    for (bool cancel : {true, false}) {
        FormWBconfigForm& editor = OpenEditor();
        editor.Text2.SetText("22");
        ASSERT_FALSE(Form1WB().Enabled());
        if (cancel)
            editor.CommandCancel.Press();
        else
            editor.RequestClose();
        EXPECT_TRUE(Form1WB().Enabled()) << cancel;
        EXPECT_FALSE(FormWBconfigIsLoaded()) << cancel;
        EXPECT_EQ(WBData.NumSeats, 18);
        ui::DestroyUnloadedForms();
    }
}

TEST_F(WBEditorTest, FailedSaveKeepsTheEditorOpenAndWBDataAsItWas) {
    FormWBconfigForm& editor = OpenEditor();
    const WBDataRecord before = WBData;
    std::filesystem::remove(Path("WBconfig01.txt"));
    std::filesystem::create_directories(Path("WBconfig01.txt") + "/inside");
    editor.NameSeat1(2).SetText("Renamed");
    editor.TextSeat1(2).SetText("260");
    editor.Text2.SetText("20");
    editor.TextSeat1(19).SetText("410");
    editor.TextSeat1(20).SetText("420");
    editor.TextBOW.SetText("14000");
    // The folder stands where the page read the file: the pilot is asked, and Yes tries the write.
    editor.CommandDone.Press();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{WBconfigChangedQuestion("WBconfig01.txt"),
                                        "The weight and balance configuration could not be saved.\n" +
                                            Path("WBconfig01.txt") + " (write error)"}));
    EXPECT_TRUE(FormWBconfigIsLoaded());
    EXPECT_FALSE(Form1WB().Enabled());
    EXPECT_EQ(editor.NameSeat1(2).Text(), "Renamed");
    EXPECT_EQ(editor.TextSeat1(2).Text(), "260");
    EXPECT_EQ(WBData.NumSeats, before.NumSeats);
    EXPECT_EQ(WBData.BOW, before.BOW);
    EXPECT_EQ(WBData.SeatName[2], before.SeatName[2]);
    EXPECT_EQ(WBData.SeatArm[2], before.SeatArm[2]);
    // Cancel then leaves everything as before.
    editor.CommandCancel.Press();
    EXPECT_TRUE(Form1WB().Enabled());
    EXPECT_EQ(WBData.NumSeats, before.NumSeats);
}

} // namespace

// Save with nothing changed writes nothing, whatever form the file stands in: the shipped one (numbers
// bare, loads quoted), the one the editor writes, and one with its numbers written otherwise ("13650.0").
// The file keeps its bytes and its time; the page takes the result down all the same. A value changed is
// written.
TEST_F(WBEditorTest, SaveWithNothingChangedWritesNothing) {
    const std::string shipped = *ReadWholeFile(Path("WBconfig01.txt"));
    std::vector<std::string> other = SplitLines(shipped);
    other[WBconfigLine::BOW - 1] = "13650.0";
    other[WBconfigLine::SeatArm(1) - 1] = "\"135.00\"";
    std::string otherForm;
    for (const std::string& line : other)
        otherForm += line + "\r\n";
    // The editor's own form: written once by a Save that changed the BOW there and back.
    std::string editorForm;
    {
        FormWBconfigForm& editor = OpenEditor();
        editor.TextBOW.SetText("13651");
        editor.CommandDone.Press();
        FormWBconfigForm& again = OpenEditor();
        again.TextBOW.SetText("13650");
        again.CommandDone.Press();
        editorForm = *ReadWholeFile(Path("WBconfig01.txt"));
        ASSERT_NE(editorForm, shipped);
        Form1WB().Unload();
        ui::DestroyUnloadedForms();
    }
    for (const std::string* form :
         std::initializer_list<const std::string*>{&shipped, &editorForm, &otherForm}) {
        SCOPED_TRACE(form == &shipped ? "shipped" : form == &editorForm ? "the editor's" : "other numbers");
        Write("WBconfig01.txt", *form);
        const auto earlier = std::filesystem::last_write_time(Path("WBconfig01.txt")) - std::chrono::hours(1);
        std::filesystem::last_write_time(Path("WBconfig01.txt"), earlier);
        FormWBconfigForm& editor = OpenEditor();
        editor.CommandDone.Press();
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(FormWBconfigIsLoaded());
        EXPECT_TRUE(Form1WB().Enabled());
        EXPECT_EQ(ReadWholeFile(Path("WBconfig01.txt")), *form);
        EXPECT_EQ(std::filesystem::last_write_time(Path("WBconfig01.txt")), earlier);

        // A name changed is written.
        OpenEditor().NameSeat1(2).SetText("Jump seat");
        FormWBconfig().CommandDone.Press();
        EXPECT_EQ(FileLines("WBconfig01.txt")[WBconfigLine::SeatName(2) - 1], "\"Jump seat\"");
        Form1WB().Unload();
        ui::DestroyUnloadedForms();
    }
}
