// The takeoff page Form1T. The page's logic (checks, key filters, navigation) lives in the core; this
// file builds the window, wires the events and moves texts between the controls and the core.
#include "pages/form1t_form.h"

#include <algorithm>

#include "airportdb/frm_arpt_db_form.h"
#include "base/shared_state.h"
#include "base/window_position.h"
#include "pages/airport_data_file_commands.h"
#include "pages/form1l_form.h"
#include "pages/page_helpers.h"
#include "pages/page_keys.h"
#include "pages/page_output.h"
#include "pages/takeoff_entry_checks.h"
#include "pages/takeoff_results_text.h"
#include "takeoff/takeoff_driver.h"
#include "ui/page_request_table.h"
#include "ui/services.h"

namespace {

// Heights of the Obstacle/SID frame: closed shows only its buttons, open shows boxes 9 and 10.
constexpr int SidFrameClosed = 800, SidFrameOpen = 1700;
// Width of the unit beside each entry box.
constexpr int UnitWidth = 800;

} // namespace

Form1TForm& Form1T() {
    // Both the page's own code and the landing page reach the takeoff page through this slot, as
    // when copying boxes between pages.
    return ui::FormSlot<Form1TForm>::Get();
}

bool Form1TIsVisible() {
    return ui::FormSlot<Form1TForm>::IsVisible();
}

namespace {
// The takeoff page's Enter, Up and Down targets and its key filter are handed to the shared page
// base.
constexpr PageBoxMoves TakeoffBoxMoves{TakeoffEnterTarget, TakeoffUpTarget, TakeoffDownTarget,
                                       TakeoffKeyFilter};
} // namespace

Form1TForm::Form1TForm()
    : PerformancePageForm(PageName::Takeoff, 13, TakeoffBoxMoves, AppState.TORwyCondSaved) {}

void Form1TForm::Build() {
    SetCaption("Takeoff");
    Move(0, 0, 9885, 9660);
    QWidget* client = Client();
    Frame0.Create(client, "", 0, 0, 9885, 9300, false);
    QWidget* page = Frame0.Widget();

    // The ident bar width is the same as the window width set above.
    BuildIdentBar(page, 9885);

    BuildAirportAndWeather(page, {1500, "Airport Elevation", 4700, 5000, 4765, UnitWidth});

    // The frame is created closed; ShowObstacleMode sets its height and the captions of boxes 9
    // and 10 from the stored obstacle mode.
    FrameSID.Create(page, "Obstacle/SID", 120, 2460, 4700, SidFrameClosed);
    QWidget* sid = FrameSID.Widget();
    CommandObs.Create(sid, "Obstacle", 120, 270, 1400, 375);
    CommandSid.Create(sid, "SID Gradient", 1620, 270, 1500, 375);
    CommandNone.Create(sid, "Neither", 3220, 270, 1360, 375);
    // The captions start empty and are filled only by ShowObstacleMode.
    Label1(9).Create(sid, "", 120, 855, 3000, 285);
    Text1(9).Create(sid, 3250, 840, 1300, 315);
    Label1(10).Create(sid, "", 120, 1260, 3000, 285);
    Text1(10).Create(sid, 3250, 1245, 1300, 315);
    // Boxes 11 and 12 are never shown; their texts travel with the settings and airport data files.
    Text1(11).Create(sid, 120, 1800, 600, 315);
    Text1(12).Create(sid, 800, 1800, 600, 315);
    Text1(11).SetVisible(false);
    Text1(12).SetVisible(false);

    LabelWeight.Create(page, "Proposed Weight", 120, 4245, 1500, 285);
    Text1(13).Create(page, 1650, 4230, 1250, 315);
    CheckWeight(1).Create(page, "Use Proposed Weight", 1650, 4590, 3000, 315);
    // A value of 1 means checked; Options and CheckWeight_Click test for exactly 1.
    CheckWeight(1).SetValue(1);

    CommandGo1.Create(page, "Go", 120, 4980, 900, 480);
    CommandGo1.SetFont("", 11, true);
    CommandClear1.Create(page, "Clear Form", 1120, 4980, 1300, 480);
    CommandCopyL.Create(page, "Copy Data From Landing", 2520, 4980, 2300, 480);

    FrameACconfig.Create(page, "Aircraft Configuration", 5000, 2460, 4765, 2280);
    QWidget* config = FrameACconfig.Widget();
    Frame1Flaps.Create(config, "Flaps", 120, 240, 1450, 1020);
    OptionFlaps1.Create(Frame1Flaps.Widget(), "8 Deg.", 120, 270, 1250, 270);
    OptionFlaps2.Create(Frame1Flaps.Widget(), "20 Deg.", 120, 570, 1250, 270);
    Frame1EAI.Create(config, "Anti-Ice", 1640, 240, 1450, 1020);
    OptionEAI1.Create(Frame1EAI.Widget(), "OFF", 120, 240, 1250, 255);
    OptionEAI2.Create(Frame1EAI.Widget(), "NAC HT", 120, 495, 1250, 255);
    OptionEAI3.Create(Frame1EAI.Widget(), "FULL", 120, 750, 1250, 255);
    FrameTR.Create(config, "Rudder Boost", 3160, 240, 1480, 1020);
    OptionRB1.Create(FrameTR.Widget(), "ON", 120, 270, 1250, 270);
    OptionRB2.Create(FrameTR.Widget(), "OFF", 120, 570, 1250, 270);
    Frame1.Create(config, "APR/Autospoilers", 120, 1320, 2200, 870);
    OptionAPR1.Create(Frame1.Widget(), "ARMED", 120, 270, 1900, 255);
    OptionAPR2.Create(Frame1.Widget(), "OFF", 120, 540, 1900, 255);
    FrameASK.Create(config, "Anti-Skid", 2440, 1320, 2200, 870);
    OptionASK1.Create(FrameASK.Widget(), "ON", 120, 270, 1900, 255);
    OptionASK2.Create(FrameASK.Widget(), "OFF", 120, 540, 1900, 255);
    // Each configuration group starts on its first button.
    OptionFlaps1.SetValue(true);
    OptionEAI1.SetValue(true);
    OptionRB1.SetValue(true);
    OptionAPR1.SetValue(true);
    OptionASK1.SetValue(true);

    FrameRWYcondition.Create(page, "Runway Condition", 5000, 4800, 4765, 660);
    Combo1.Create(FrameRWYcondition.Widget(), 120, 255, 4525, 330);

    // The caption shown here is replaced: Form_Load clears it, and each successful Go sets it from
    // view.Label2.
    Label2.Create(page, "Obstacle Height Is Greater Than 1500 ft", 5000, 5520, 4765, 285);
    Label2.SetAlignment(ui::Align::Center);
    Label2.SetForeColor(PageColors::DarkRed);

    BuildResults(page, 5850, 6330, 2880, 4760, 5000, 4765);

    // Events.
    WireEntryEvents();
    const std::pair<ui::OptionButton*, int16_t> antiIce[] = {{&OptionEAI1, AntiIceSetting::Off},
                                                             {&OptionEAI2, AntiIceSetting::NacHt},
                                                             {&OptionEAI3, AntiIceSetting::Full}};
    for (const auto& [button, code] : antiIce) {
        // The init-capture copies the bound code into each lambda, so every button keeps its own
        // setting.
        button->Click = [this, code = code] { OptionEAI_Click(code); };
        // A character key typed on an anti-ice button chooses that button's setting too.
        button->KeyPress = [this, code = code](int&) { OptionEAI_Click(code); };
    }
    CheckWeight(1).Click = [this] { CheckWeight_Click(); };
    // Each obstacle button stores its mode and redraws the frame straight away.
    CommandNone.Click = [this] { ObstacleButton_Click(ObstacleSidChoice::Neither); };
    CommandSid.Click = [this] { ObstacleButton_Click(ObstacleSidChoice::SidGradient); };
    CommandObs.Click = [this] { ObstacleButton_Click(ObstacleSidChoice::Obstacle); };
    CommandCopyL.Click = [this] { CommandCopyL_Click(); };

    BuildMenus();
    SetTabOrder();
}

void Form1TForm::BuildMenus() {
    BuildMenuBar(mnuFileUpdate, mnuAirportsUpdate, "Update");
    // Open requires all 14 lines; Save writes the same 14 values, so a saved file opens on both
    // pages.
    mnuFileOpen.Click = [this] { OpenTakeoffAirportData(TextInfo(1), Text1); };
    mnuFileSave.Click = [this] { SaveTakeoffAirportData(TextInfo(1), Text1); };
    mnuLanding.Click = [] { ui::RequestSwitchToPage(PageName::Takeoff, PageName::Landing); };
    // The registered lambda looks the page up through Form1T() every time instead of holding this
    // page.
    RegisterArptDbPage(PageName::Takeoff, [] { return ArptDbPageOf(Form1T()); });
}

void Form1TForm::SetTabOrder() {
    // Boxes 1 to 8 come first; box 13 and the check box follow, and boxes 9 and 10 come after the
    // obstacle buttons that show them.
    SetPageTabOrder(Text1, 8, {&Text1(13),  &CheckWeight(1), &CommandGo1,   &CommandClear1, &CommandCopyL,
                               &Combo1,     &OptionFlaps1,   &OptionFlaps2, &OptionEAI1,    &OptionEAI2,
                               &OptionEAI3, &OptionRB1,      &OptionRB2,    &OptionAPR1,    &OptionAPR2,
                               &OptionASK1, &OptionASK2,     &CommandObs,   &CommandSid,    &CommandNone,
                               &Text1(9),   &Text1(10),      &TextInfo(1),  &TextOutputA,   &TextOutputB});
}

void Form1TForm::Form_Load() {
    // Where the page handed over stood, in one move: the 16-bit fields alone may hold only their limits.
    const FormPlace place = StoredFormPlace();
    // Only the position is set; the size comes from Build.
    Move(place.Left, place.Top);
    UpdateCombo1();
    Label2.SetCaption("");
    Label8.SetCaption(DegreeC);
    TextOutputA.SetText(TakeoffLoadedOutputA());
    TextOutputB.SetText("\r\n");
    LabelWarning.SetCaption("");
    // The colour follows from whether the caption, just cleared, differs from the not-limited
    // words.
    LabelWarning.SetForeColor(
        ToPageColor(LimitMessageColour(LabelWarning.Caption() != TakeoffResultWords::NotLimited)));
    TextInfo(1).SetText("Airport Name, Location");
    Text1(1).SetFocus();
    // All 13 boxes are reset, including the hidden 11 and 12.
    for (int i = 1; i <= 13; ++i)
        Text1(i).SetText("0");
    SetWindowState(ui::WindowState::Normal);
    // Runs last so the frame matches the obstacle mode stored in the shared inputs, which may have
    // been set before the page was last closed.
    ShowObstacleMode();
}

void Form1TForm::Form_Resize() {
    // The minimum size comes from the shared state, not from constants as on the landing page.
    FitPageToWindow(*this, Frame0, AppState.MinFormWidth, AppState.MinFormHeight);
}

void Form1TForm::ShowObstacleMode() {
    // The mode is compared exactly with the three choices; any other value leaves the captions and
    // frame height as they were.
    const double mode = PerfInputs.ObstacleMode;
    if (mode == ObstacleSidChoice::SidGradient) {
        Label1(9).SetCaption("Required SID Gradient (ft/nm)");
        Label1(10).SetCaption("To Altitude (ft-msl)");
        FrameSID.SetHeight(SidFrameOpen);
    } else if (mode == ObstacleSidChoice::Obstacle) {
        Label1(9).SetCaption("Obstacle True Height (ft)");
        Label1(10).SetCaption("Obstacle Distance from DER (ft)");
        FrameSID.SetHeight(SidFrameOpen);
    } else if (mode == ObstacleSidChoice::Neither) {
        Label1(9).SetCaption("");
        Label1(10).SetCaption("");
        FrameSID.SetHeight(SidFrameClosed);
    }
}

TakeoffOptionStates Form1TForm::Options() const {
    TakeoffOptionStates options;
    options.Flaps1 = OptionFlaps1.Value();
    options.Flaps2 = OptionFlaps2.Value();
    options.EAI1 = OptionEAI1.Value();
    options.EAI2 = OptionEAI2.Value();
    options.EAI3 = OptionEAI3.Value();
    options.RB1 = OptionRB1.Value();
    options.RB2 = OptionRB2.Value();
    options.APR1 = OptionAPR1.Value();
    options.APR2 = OptionAPR2.Value();
    options.ASK1 = OptionASK1.Value();
    options.ASK2 = OptionASK2.Value();
    // Any value other than 1 counts as not using the proposed weight.
    options.UseProposedWeight = CheckWeight(1).Value() == 1;
    return options;
}

void Form1TForm::OptionEAI_Click(int16_t code) {
    // The shared code and the takeoff page's saved copy are set together, as the landing page's
    // option table does.
    PerfInputs.AntiIceMode = code;
    AppState.TOAntiIceSaved = code;
}

void Form1TForm::CheckWeight_Click() {
    // Stores 1 only when the check box value is exactly 1, and 0 otherwise.
    PageEntries.UseProposedWeight = CheckWeight(1).Value() == 1 ? 1 : 0;
}

void Form1TForm::ObstacleButton_Click(double mode) {
    // The mode is kept in the shared inputs, so Form_Load shows it again when the page is next
    // loaded.
    PerfInputs.ObstacleMode = mode;
    ShowObstacleMode();
}

void Form1TForm::CommandGo1_Click() {
    if (!CheckEntries(TakeoffEntryChecks, Options())) {
        // A failed check still records the sheet, so the worksheet describes this Go and not an
        // earlier one.
        LastGoSheet = TakeoffSheetAtGo(*this);
        return;
    }

    CalcTakeoff();
    // ChartTemp takes the OatC value again once CalcTakeoff has run and before the results are
    // read.
    PerfInputs.ChartTemp = PerfInputs.OatC;

    const TakeoffResultsView view = ShowTakeoffResults();
    ShowResultsView(view, TextOutputA, TextOutputB, LabelWarning);
    // The obstacle-height notice comes from the results view, so a Go with no notice clears it.
    Label2.SetCaption(view.Label2);
    LastGoSheet = TakeoffSheetAtGo(*this);
    Text1(1).SetFocus();
}

void Form1TForm::CommandClear1_Click() {
    // All 13 boxes are reset, including the hidden 11 and 12 that airport data files carry.
    for (int i = 1; i <= 13; ++i)
        Text1(i).SetText("0");
    TextInfo(1).SetText("");
    OptionFlaps1.SetValue(true);
    OptionEAI1.SetValue(true);
    TextOutputA.SetText(TakeoffClearedOutputA());
    TextOutputB.SetText("");
    LabelWarning.SetCaption("");
    // The runway condition goes back to the first list entry, and the saved code to 0, so a later
    // load shows the same choice.
    Combo1.SetListIndex(0);
    AppState.TORwyCondSaved = 0;
    LastGoSheet.reset();
    Text1(1).SetFocus();
}

void Form1TForm::CommandCopyL_Click() {
    // Copies only the airport and weather boxes 1 to 8 from the landing page; boxes 9 to 13 keep
    // their takeoff values.
    for (int i = 1; i <= 8; ++i)
        Text1(i).SetText(Form1L().Text1(i).Text());
}
