// The weight-and-balance page on the offscreen platform: its load, Go with its checks and marks, Clear,
// Fill Seats, Total Weight, and the configuration files and their selection.
#include <chrono>
#include <cmath>
#include <filesystem>

#include "wb_form_support.h"
#include "weightbalance/wb_checks.h"
#include "weightbalance/wb_config_files.h"

namespace {

// ui::Color keeps red in the low byte and blue in the third. The chart's landing marker, filled
// with 0x00FF0000, paints blue, so 0x0000FF is red.
constexpr ui::Color Red = 0x0000FF;
constexpr ui::Color Black = ui::Colors::Black;

using Form1WBPage = WBPageTest;

// After a load, the user-defined configuration 1 is active and its sample values are in the boxes.
// The result boxes are empty, and WBResults holds placeholder values (CG 41.0, landing weight
// 19500) rather than a computed load.
TEST_F(Form1WBPage, LoadShowsTheActiveConfigurationAndNoResult) {
    Form1WBForm& page = Form1WB();
    EXPECT_EQ(WBData.WBconfigNum, 1);
    EXPECT_EQ(page.Caption(), "Weight & Balance" + AppState.TitleSuffix[1]);
    EXPECT_EQ(page.FrameCGenv1.Caption(), "CG-Envelope User-Defined Configuration");
    EXPECT_TRUE(page.mnuSelectConfigurationUserDefined.Checked());
    EXPECT_FALSE(page.mnuSelectConfigurationOriginal.Checked());
    EXPECT_FALSE(page.mnuSelectConfigurationOriginal.Enabled());
    EXPECT_EQ(page.TextBOW.Text(), "13650");
    EXPECT_EQ(page.TextBOWarm.Text(), "375.5");
    EXPECT_EQ(page.LabelSeat1(1).Caption(), "Pilot/Copilot");
    EXPECT_EQ(page.TextSeat1(1).Text(), "400");
    EXPECT_EQ(page.LabelSeat1(13).Caption(), "Galley Drinks");
    EXPECT_EQ(page.TextSeat1(13).Text(), "50");
    EXPECT_EQ(page.LabelBagg1(3).Caption(), "Tailcone Baggage");
    EXPECT_EQ(page.TextFuel4.Text(), "0");
    EXPECT_EQ(WBData.NumSeats, 18);
    EXPECT_EQ(WBData.NumBaggs, 3);
    EXPECT_TRUE(page.TextSeat1(18).Visible());
    EXPECT_FALSE(page.TextSeat1(19).Visible());
    EXPECT_FALSE(page.TextBagg1(4).Visible());
    for (ui::TextBox* box : {&page.TextRmpW, &page.TextTOW, &page.TextLndW, &page.TextZFW})
        EXPECT_EQ(box->Text(), "");
    EXPECT_FALSE(page.LabelWarning.Visible());
    EXPECT_TRUE(page.WBfresh);
    EXPECT_EQ(WBResults.TakeoffCG[1], 41.0);
    EXPECT_EQ(WBResults.LandingWeight[1], 19500);
    EXPECT_EQ(page.LabelLegend1.Caption(), "Takoff Weight           -  %MAC");
    EXPECT_EQ(page.CommandClear1.Caption(), "Clear All Data");
    EXPECT_EQ(page.Command170All.Caption(), "Fill Seats 170 lb");
    EXPECT_EQ(page.MnuTotalWeight.Caption(), "Total Weight");
}

// Every fuel case runs Go on the same page. A failing check must leave nothing computed.
TEST_F(Form1WBPage, FuelChecksShowTheirMessageFocusTheBoxAndComputeNothing) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    struct Case {
        std::array<const char*, 5> fuel;
        // Otherwise, the 1-based fuel box whose check fails: box 1 rejects 2898.5, box 2 rejects
        // 5013, box 3 rejects 21 when boxes 1 and 2 hold 10 each, and boxes 4 and 5 reject 11
        // against 10.
        int box; // 0: accepted
    } cases[] = {
        {{"2898", "5012", "7910", "2898", "5012"}, 0},
        {{"", "", "", "", ""}, 0},
        {{"12:34", "0", "12", "12", "0"}, 0},
        {{"2898.5", "0", "0", "0", "0"}, 1},
        {{"0", "5013", "0", "0", "0"}, 2},
        {{"10", "10", "21", "0", "0"}, 3},
        {{"10", "10", "0", "11", "0"}, 4},
        {{"10", "10", "0", "10", "11"}, 5},
    };
    for (const Case& c : cases) {
        Enter(page, {}, {}, c.fuel);
        // Sentinels in the ramp box and in WBResults show whether Go computed anything on this
        // pass.
        page.TextRmpW.SetText("before");
        WBResults.RampWeight = -1;
        page.CommandGo1_Click();
        const std::vector<std::string> messages = Messages();
        if (c.box == 0) {
            EXPECT_TRUE(messages.empty()) << c.fuel[0];
            EXPECT_NE(WBResults.RampWeight, -1);
            EXPECT_NE(page.TextRmpW.Text(), "before");
            // On success, focus goes back to the first seat box.
            EXPECT_TRUE(page.TextSeat1(1).HasFocus());
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.box;
            EXPECT_EQ(messages[0], FuelCheckMessage(c.box));
            EXPECT_TRUE(page.FuelBox(c.box).HasFocus()) << c.box;
            EXPECT_EQ(WBResults.RampWeight, -1);
            // Nothing computed, and no earlier result left standing.
            EXPECT_EQ(page.TextRmpW.Text(), "");
        }
    }
    // Messages() has collected every message box raised in the loop, so none is left in the
    // recorder.
    EXPECT_EQ(services.MessageBox.Calls.size(), 0u);
}

// Each case starts from a freshly loaded page, so a failure in one case cannot carry over into the
// next.
TEST_F(Form1WBPage, BOWStationAndZeroWeightChecks) {
    struct Case {
        const char *bow, *arm;
        int seat, bagg;
        const char* load;
        const char* message;
        // What the BOW and arm boxes hold after Go: an empty box is rewritten as "0", and an
        // unreadable one keeps its text.
        const char *bowAfter, *armAfter;
    } cases[] = {
        {"", "375.5", 0, 0, "", "Check BOW!", "0", "375.5"},
        {"13650", "", 0, 0, "", "Check BOW Arm!", "13650", "0"},
        {"13:650", "375.5", 0, 0, "", "Check BOW!", "13:650", "375.5"},
        {"13650", "3x", 0, 0, "", "Check BOW Arm!", "13650", "3x"},
        {"13650", "375.5", 6, 0, "17;0", "Please Correct Seat Station 6", "13650", "375.5"},
        {"13650", "375.5", 0, 2, "1:", "Please Correct Baggage Station 2", "13650", "375.5"},
        {"0", "375.5", 0, 0, "", "Please Check BOW and Loading! (Zero or Negative Weight)", "0", "375.5"},
    };
    for (const Case& c : cases) {
        if (Form1WBIsLoaded()) Form1WB().Unload();
        ui::DestroyUnloadedForms();
        Form1WBForm& fresh = Form1WB();
        ShowActive(fresh);
        fresh.TextBOW.SetText(c.bow);
        fresh.TextBOWarm.SetText(c.arm);
        // With BOW 0 and every seat box emptied, nothing adds weight, so the zero-or-negative
        // check is reached.
        if (std::string(c.bow) == "0")
            for (int i = 1; i <= 18; ++i)
                fresh.TextSeat1(i).SetText("");
        if (c.seat) fresh.TextSeat1(c.seat).SetText(c.load);
        if (c.bagg) fresh.TextBagg1(c.bagg).SetText(c.load);
        fresh.CommandGo1_Click();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(fresh.TextBOW.Text(), c.bowAfter) << c.message;
        EXPECT_EQ(fresh.TextBOWarm.Text(), c.armAfter) << c.message;
        EXPECT_EQ(fresh.TextZFW.Text(), "") << c.message;
        // No case gets far enough to compute, so WBfresh stays as it was after the load.
        EXPECT_TRUE(fresh.WBfresh) << c.message;
        if (c.seat) {
            EXPECT_TRUE(fresh.TextSeat1(c.seat).HasFocus());
        }
        if (c.bagg) {
            EXPECT_TRUE(fresh.TextBagg1(c.bagg).HasFocus());
        }
        if (std::string(c.bow) == "0") {
            // The emptied seat boxes were read as 0 and now show it.
            EXPECT_EQ(fresh.TextSeat1(1).Text(), "0"); // empty boxes in use
        }
    }
}

TEST_F(Form1WBPage, RampWeightLimitAndItsMessages) {
    Form1WBForm& page = Form1WB();
    // 14174 lb of the sample, 1360 lb of passengers, 7910 lb of fuel: 306 lb in the tailcone reaches
    // 23750 lb exactly.
    struct Case {
        const char* tailcone;
        const char* ramp;
        bool exceeded;
    } cases[] = {{"306", "23750", false}, {"306.4", "23750", true}};
    // The same page is reused for both cases. Fill Seats puts back the 1360 lb of passengers
    // before each entry.
    for (const Case& c : cases) {
        page.Command170All_Click();
        Enter(page, {}, {{3, c.tailcone}}, {"2898", "5012", "0", "0", "0"});
        page.CommandGo1_Click();
        const std::vector<std::string> messages = Messages();
        EXPECT_EQ(page.TextRmpW.Text(), c.ramp);
        // Only a ramp weight above 23750 lb turns its box red. 306 lb lands exactly on the limit
        // and stays black.
        EXPECT_EQ(page.TextRmpW.ForeColor(), c.exceeded ? Red : Black);
        EXPECT_EQ(!messages.empty() && messages[0] == "MAX RAMP WEIGHT EXCEEDED!", c.exceeded) << c.tailcone;
        // The warning line shows for the exceeded limit and also whenever any message was raised.
        EXPECT_EQ(page.LabelWarning.Visible(), c.exceeded || messages.size() > 0);
    }

    // Weight and CG out at the ramp: two boxes, the weight's first; a good Go undoes every red mark.
    Enter(page, {{2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "170"}, {9, "170"}},
          {{2, "330"}, {3, "1000"}}, {"2898", "5012", "100", "1000", "500"});
    page.CommandGo1_Click();
    for (const ui::MsgBoxCall& call : services.MessageBox.Calls) {
        EXPECT_EQ(call.Style, ui::MsgBoxStyle::OKOnly); // an OK button and the program's title
        EXPECT_EQ(call.Title, "");
    }
    // The weight message comes before the CG message. Both red marks, on the ramp and takeoff
    // boxes and on the takeoff legend, are set by the same Go.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"MAX RAMP WEIGHT EXCEEDED!", "RAMP-CG OUT OF LIMITS!"}));
    EXPECT_EQ(page.TextRmpW.ForeColor(), Red);
    EXPECT_EQ(page.TextTOW.ForeColor(), Red);
    EXPECT_EQ(page.LabelLegend1.ForeColor(), Red);
    EXPECT_TRUE(page.LabelWarning.Visible());

    Enter(page, {}, {{2, "0"}, {3, "0"}}, {"0", "0", "0", "0", "0"});
    page.CommandGo1_Click();
    EXPECT_TRUE(Messages().empty());
    // Every result box and legend line goes back to black, not just the ones marked red before.
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&page.TextRmpW, &page.TextTOW, &page.TextLndW, &page.TextZFW,
                                             &page.LabelLegend1, &page.LabelLegend2, &page.LabelLegend3})
        EXPECT_EQ(control->ForeColor(), Black);
    EXPECT_FALSE(page.LabelWarning.Visible());
}

// Ramp and takeoff weights differ by 100 lb in every case below (21732/21632, 21072/20972,
// 23744/23644).
TEST_F(Form1WBPage, WorkedCasesOnThePage) {
    Form1WBForm& page = Form1WB();
    EnterInsideCase(page);
    page.CommandGo1_Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(page.TextRmpW.Text(), "21732");
    EXPECT_EQ(page.TextTOW.Text(), "21632");
    EXPECT_EQ(page.TextLndW.Text(), "17334");
    EXPECT_EQ(page.TextZFW.Text(), "15834");
    // The legend lines carry the CG rounded to one decimal ("6", not "6.0"), followed by the pair
    // in brackets.
    EXPECT_EQ(page.LabelLegend1.Caption(), "Takoff Weight        17.1 %MAC        (11.4 , 25)");
    EXPECT_EQ(page.LabelLegend2.Caption(), "Landing Weight      6 %MAC        (-1.5 , 21.5)");
    EXPECT_EQ(page.LabelLegend3.Caption(), "Zero Fuel Weight    2.1 %MAC        (-4 , 17.5)");
    EXPECT_FALSE(page.LabelWarning.Visible());
    EXPECT_FALSE(page.WBfresh);

    EnterOutsideCase(page);
    page.CommandGo1_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"RAMP-CG OUT OF LIMITS!"});
    EXPECT_EQ(page.TextRmpW.Text(), "21072");
    EXPECT_EQ(page.TextTOW.Text(), "20972");
    // Only the takeoff legend line turns red for a ramp CG out of limits. The landing and
    // zero-fuel lines stay black.
    EXPECT_EQ(page.LabelLegend1.ForeColor(), Red);
    EXPECT_EQ(page.LabelLegend2.ForeColor(), Black);
    EXPECT_EQ(page.LabelLegend3.ForeColor(), Black);
    EXPECT_EQ(page.LabelLegend1.Caption(), "Takoff Weight        26.6 %MAC        (9.4 , 25)");
    EXPECT_TRUE(page.LabelWarning.Visible());

    // Heavy: the takeoff weight above 23500 lb only marks its box.
    page.Command170All_Click();
    // The ramp weight, 23744 lb, stays under 23750, so there is no message and its box stays
    // black. The takeoff weight, 23644 lb, is above 23500 and turns only its own box red.
    Enter(page, {}, {{1, "100"}, {2, "200"}, {3, "0"}}, {"2898", "5012", "100", "800", "600"});
    page.CommandGo1_Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(page.TextRmpW.Text(), "23744");
    EXPECT_EQ(page.TextTOW.Text(), "23644");
    EXPECT_EQ(page.TextTOW.ForeColor(), Red);
    EXPECT_EQ(page.TextRmpW.ForeColor(), Black);
    EXPECT_EQ(page.LabelLegend1.ForeColor(), Black);
}

TEST_F(Form1WBPage, ClearAndFillSeatsDoExactlyTheirPart) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    EnterOutsideCase(page);
    // Boxes beyond the configured counts (baggage 4, seat 20) get values. Clear must leave them as
    // they are.
    page.TextBagg1(4).SetText("44"); // above the baggage count
    page.TextSeat1(20).SetText("20");
    page.CommandGo1_Click();
    Messages();
    // This snapshot shows which results Clear resets and which it keeps.
    const WBResultsRecord before = WBResults;

    page.CommandClear1_Click();
    // Clear restores the configuration's fixed loads: 400 lb in seat 1, 15 lb in seat 10, zero in
    // seats 2 to 9 and in the three baggage stations.
    EXPECT_EQ(page.TextSeat1(1).Text(), "400");
    for (int i = 2; i <= 9; ++i)
        EXPECT_EQ(page.TextSeat1(i).Text(), "0") << i;
    EXPECT_EQ(page.TextSeat1(10).Text(), "15");
    EXPECT_EQ(page.TextSeat1(20).Text(), "20");
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(page.TextBagg1(j).Text(), "0");
    EXPECT_EQ(page.TextBagg1(4).Text(), "44");
    EXPECT_EQ(page.TextFuel1.Text(), "0");
    EXPECT_EQ(page.TextFuel3.Text(), "0");
    // Fuel boxes 4 and 5 keep the outside case's 1000 and 500, while boxes 1 and 3 go to zero.
    EXPECT_EQ(page.TextFuel4.Text(), "1000");
    EXPECT_EQ(page.TextFuel5.Text(), "500");
    EXPECT_FALSE(page.LabelWarning.Visible());
    EXPECT_TRUE(page.WBfresh);
    // The results go with the loading they came from: the boxes empty, their marks undone.
    EXPECT_EQ(page.TextRmpW.Text(), "");
    EXPECT_EQ(page.LabelLegend1.ForeColor(), Black);
    EXPECT_EQ(page.LabelLegend1.Caption(), "Takoff Weight           -  %MAC");
    // The weights and CGs go back to their load-time placeholders. The ramp weight and the aft
    // limit keep the values from the last Go.
    EXPECT_EQ(WBResults.TakeoffCG[1], 41.0);
    EXPECT_EQ(WBResults.ZeroFuelCG[1], 41.0);
    EXPECT_EQ(WBResults.TakeoffWeight[1], 23500);
    EXPECT_EQ(WBResults.LandingWeight[1], 19500);
    EXPECT_EQ(WBResults.ZeroFuelWeight[1], 17000);
    EXPECT_EQ(WBResults.RampWeight, before.RampWeight);
    EXPECT_EQ(WBResults.TOAftLimit[1], before.TOAftLimit[1]);

    // The next Go with the landing fuel as it was fails its wing check against ramp fuel 0.
    page.CommandGo1_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please Correct Wing Fuel-Landing"});

    // Even with NumSeats lowered to 4, Fill Seats still writes 170 into seats 2 to 9. Seat 10
    // keeps its 15, and focus moves to the first baggage box.
    WBData.NumSeats = 4;
    page.Command170All_Click();
    for (int i = 2; i <= 9; ++i)
        EXPECT_EQ(page.TextSeat1(i).Text(), "170") << i;
    EXPECT_EQ(page.TextSeat1(10).Text(), "15");
    EXPECT_TRUE(page.TextBagg1(1).HasFocus());
    EXPECT_TRUE(Messages().empty());
}

// Total Weight adds up the loads without touching the result boxes, WBResults or WBfresh.
TEST_F(Form1WBPage, TotalWeightShowsTheSummaryWithoutComputing) {
    Form1WBForm& page = Form1WB();
    ShowActive(page);
    EnterInsideCase(page);
    page.TextSeat1(17).SetText("");
    page.TextRmpW.SetText("kept");
    page.MnuTotalWeight_Click();
    // With seat 17 emptied (read as 0), the ramp weight is 21723 rather than Go's 21732 for the
    // same case. Seat 17 held 9 lb.
    EXPECT_EQ(Messages(), std::vector<std::string>{"----   Total Weight in Seats and Baggage:    ----\r\n"
                                                   "\r\n"
                                                   "    Ramp Weight:     21723 lb.\r\n"
                                                   "    T.O. Weight:     21623 lb.\r\n"
                                                   "    Land.Weight:     17325 lb.\r\n"
                                                   "    ZFW  Weight:     15825 lb."});
    EXPECT_EQ(page.TextSeat1(17).Text(), "0");
    EXPECT_EQ(page.TextRmpW.Text(), "kept");
    EXPECT_EQ(WBResults.TakeoffCG[1], 41.0);
    EXPECT_TRUE(page.WBfresh);

    // Total Weight runs the same station and fuel checks as Go, with the same messages and focus.
    // 6000 lb exceeds the 5012 lb fuselage maximum.
    page.TextBagg1(1).SetText("5:");
    page.MnuTotalWeight_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please Correct Baggage Station 1"});
    EXPECT_TRUE(page.TextBagg1(1).HasFocus());
    page.TextBagg1(1).SetText("0");
    page.TextFuel2.SetText("6000");
    page.MnuTotalWeight_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please Correct Fuselage Fuel (5012 lbs Max.)"});
    EXPECT_TRUE(page.TextFuel2.HasFocus());
}

TEST_F(Form1WBPage, SaveAndLoadCurrentSettingsRestoreThePage) {
    Form1WBForm& page = Form1WB();
    EnterInsideCase(page);
    page.TextSeat1(21).SetText("");
    page.LabelSeat1(2).SetCaption("Jump \"seat\" <b>x</b>");
    // The configuration is written as 111 lines.
    ASSERT_TRUE(page.SaveCurrentSettings());
    const WBPageTexts saved = page.PageTexts();
    const std::vector<std::string> lines = SplitLines(*ReadWholeFile(Path("WBconfig01.txt")));
    ASSERT_EQ(lines.size(), 111u);
    // An empty seat box is saved as a quoted empty string.
    EXPECT_EQ(lines[WBconfigLine::SeatWeight(21) - 1], "\"\"");
    // Quotes inside a name are doubled, and markup is stored literally.
    EXPECT_EQ(lines[WBconfigLine::SeatName(2) - 1], "\"Jump \"\"seat\"\" <b>x</b>\"");

    page.Unload();
    ui::DestroyUnloadedForms();
    Form1WBForm& again = Form1WB();
    // Reloading gives back every text the page showed when it was saved, including the quoted name
    // unchanged.
    EXPECT_EQ(again.PageTexts(), saved);
    EXPECT_EQ(again.LabelSeat1(2).Caption(), "Jump \"seat\" <b>x</b>");
    EXPECT_EQ(WBData.SeatName[2], "Jump \"seat\" <b>x</b>");

    // Nothing changed since the page read the file: nothing is written.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(Path("WBconfig01.txt"));
    // The write time is moved back an hour. An unchanged save that left it there has written
    // nothing.
    std::filesystem::last_write_time(Path("WBconfig01.txt"), written - std::chrono::hours(1));
    EXPECT_TRUE(again.SaveCurrentSettings());
    EXPECT_EQ(std::filesystem::last_write_time(Path("WBconfig01.txt")), written - std::chrono::hours(1));

    // A file that cannot be written (a folder stands there since the page read it, which the pilot is
    // asked to replace): the message, the old file stays.
    again.TextSeat1(3).SetText("160");
    std::filesystem::remove(Path("WBconfig01.txt"));
    std::filesystem::create_directories(Path("WBconfig01.txt") + "/inside");
    // A queued Yes answers the question about the file having changed since the page read it. The
    // save then meets the folder and fails.
    services.MessageBox.Answers.push_back(ui::MsgBoxResult::Yes);
    EXPECT_FALSE(again.SaveCurrentSettings());
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{WBconfigChangedQuestion("WBconfig01.txt"),
                                        "The weight and balance configuration could not be saved.\n" +
                                            Path("WBconfig01.txt") + " (write error)"}));
    // The folder is still there after the failed save.
    EXPECT_TRUE(std::filesystem::is_directory(Path("WBconfig01.txt")));
}

// With every configuration file removed, the page loads with BOW 0 and no seat boxes shown.
TEST_F(Form1WBPage, MissingFilesOpenAnEmptyPageThatComputesNothing) {
    for (const char* name : {"WBconfigNum.txt", "WBconfig01.txt", "WBconfig02.txt", "WBconfig.txt"})
        std::filesystem::remove(Path(name));
    Form1WBForm& page = Form1WB();
    EXPECT_EQ(WBData.WBconfigNum, 1);
    EXPECT_EQ(page.TextBOW.Text(), "0");
    EXPECT_FALSE(page.TextSeat1(1).Visible());
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"The weight and balance configuration WBconfig01.txt could "
                                       "not be read: the file is missing."});
    page.CommandGo1_Click();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Check BOW! Line 1 of the weight and balance configuration WBconfig01.txt could "
                  "not be read: enter the BOW under W&B Configuration."});
    EXPECT_EQ(page.TextZFW.Text(), "");
    // Neither the load nor Go creates the configuration number file.
    EXPECT_FALSE(std::filesystem::exists(Path("WBconfigNum.txt")));
}

TEST_F(Form1WBPage, NumberFileOtherThanOneOrTwoOpensUserDefined) {
    // nullptr stands for a missing file. Only "2\r\n" selects the original configuration; empty,
    // "3", "x" and missing all give 1.
    for (const char* text : std::initializer_list<const char*>{"", "3\r\n", "x\r\n", nullptr, "2\r\n"}) {
        std::filesystem::remove(Path("WBconfigNum.txt"));
        if (text) Write("WBconfigNum.txt", text);
        Form1WBForm& page = Form1WB();
        const bool original = text && std::string(text) == "2\r\n";
        EXPECT_EQ(WBData.WBconfigNum, original ? 2 : 1) << (text ? text : "missing");
        EXPECT_EQ(page.FrameCGenv1.Caption(),
                  original ? "CG-Envelope Original Configuration" : "CG-Envelope User-Defined Configuration");
        EXPECT_EQ(page.mnuSelectConfigurationOriginal.Checked(), original);
        // The page never rewrites the file on its own.
        EXPECT_EQ(ReadWholeFile(Path("WBconfigNum.txt")),
                  text ? std::optional<std::string>(text) : std::nullopt);
        page.Unload();
        ui::DestroyUnloadedForms();
    }
}

TEST_F(Form1WBPage, ChoosingAConfigurationTakesItsBOWForTheNextGo) {
    // An original configuration of 14000 lb at 380 in, active as installed.
    std::string original = *ReadWholeFile(Path("WBconfig02.txt"));
    // Everything before the first seat's "400" line is replaced, so the first two lines become BOW
    // 14000 and arm 380.
    original.replace(0, original.find("\r\n\"400\""), "14000\r\n380");
    Write("WBconfig02.txt", original);
    Write("WBconfigNum.txt", "2\r\n");
    Form1WBForm& page = Form1WB();
    EXPECT_EQ(page.TextBOW.Text(), "14000");
    page.CommandGo1_Click();
    // 14524 is 14000 plus 524 lb of loads. The user-defined configuration's 13650 below gives
    // 14174, again 524 more.
    EXPECT_EQ(page.TextZFW.Text(), "14524");

    // Original saves its fixed loads whatever the boxes hold.
    page.TextSeat1(1).SetText("999");
    page.TextSeat1(13).SetText("1");
    page.TextSeat1(3).SetText("160");
    ASSERT_TRUE(page.SaveCurrentSettings());
    const std::vector<std::string> lines = SplitLines(*ReadWholeFile(Path("WBconfig02.txt")));
    // The original configuration saves seat 1 as a bare 400 and seat 13 as a quoted "50", whatever
    // the boxes hold.
    EXPECT_EQ(lines[2], "400");
    EXPECT_EQ(lines[14], "\"50\"");

    page.TextSeat1(2).SetText("170"); // unsaved: lost by the choice
    // Choosing a configuration reloads its file, writes the number file, empties the result boxes
    // and drops unsaved box values.
    page.mnuSelectConfigurationUserDefined.Press();
    EXPECT_EQ(WBData.WBconfigNum, 1);
    EXPECT_TRUE(page.mnuSelectConfigurationUserDefined.Checked());
    EXPECT_FALSE(page.mnuSelectConfigurationOriginal.Checked());
    EXPECT_EQ(page.FrameCGenv1.Caption(), "CG-Envelope User-Defined Configuration");
    EXPECT_EQ(ReadWholeFile(Path("WBconfigNum.txt")), "1\r\n");
    for (ui::TextBox* box : {&page.TextRmpW, &page.TextTOW, &page.TextLndW, &page.TextZFW})
        EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(page.TextSeat1(2).Text(), "0");
    EXPECT_EQ(page.TextBOW.Text(), "13650");
    EXPECT_EQ(page.TextBOWarm.Text(), "375.5");
    page.CommandGo1_Click();
    EXPECT_EQ(page.TextZFW.Text(), "14174");
    EXPECT_TRUE(Messages().empty());

    // The original item stays disabled on the menu; chosen in code, it works the same way.
    page.mnuSelectConfigurationOriginal.Press();
    EXPECT_EQ(WBData.WBconfigNum, 1);
    page.mnuSelectConfigurationOriginal_Click();
    EXPECT_EQ(ReadWholeFile(Path("WBconfigNum.txt")), "2\r\n");
    EXPECT_EQ(page.TextBOW.Text(), "14000");
    EXPECT_EQ(page.TextSeat1(13).Text(), "50");
}

} // namespace
