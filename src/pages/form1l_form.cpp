// The landing page Form1L. The page's logic (checks, key filters, navigation) lives in the core; this
// file builds the window, wires the events and moves texts between the controls and the core.
#include "pages/form1l_form.h"

#include <algorithm>

#include "airportdb/frm_arpt_db_form.h"
#include "base/shared_state.h"
#include "base/window_position.h"
#include "landing/landing_driver.h"
#include "pages/airport_data_file_commands.h"
#include "pages/form1t_form.h"
#include "pages/landing_entry_checks.h"
#include "pages/landing_results_text.h"
#include "pages/page_helpers.h"
#include "pages/page_keys.h"
#include "pages/page_output.h"
#include "ui/page_request_table.h"
#include "ui/services.h"

namespace {

// The window never gets smaller than this.
constexpr int MinWidth = 10185, MinHeight = 9000;
// Width of the unit beside each entry box.
constexpr int UnitWidth = 900;

} // namespace

Form1LForm& Form1L() {
    // Both the page's own code and the takeoff page reach the landing page through this slot, as
    // when copying boxes between pages.
    return ui::FormSlot<Form1LForm>::Get();
}

bool Form1LIsVisible() {
    return ui::FormSlot<Form1LForm>::IsVisible();
}

namespace {
// The landing page's Enter, Up and Down targets and its key filter are handed to the shared page
// base, which moves between the boxes.
constexpr PageBoxMoves LandingBoxMoves{LandingEnterTarget, LandingUpTarget, LandingDownTarget,
                                       LandingKeyFilter};
} // namespace

Form1LForm::Form1LForm()
    : PerformancePageForm(PageName::Landing, 9, LandingBoxMoves, AppState.LDRwyCondSaved) {}

void Form1LForm::Build() {
    SetCaption("Landing");
    Move(0, 0, 10065, 9015);
    Frame0.Create(Client(), "", 0, 0, 10065, 8700, false);
    QWidget* page = Frame0.Widget();

    // The ident bar width equals MinWidth, the smallest width the window can take.
    BuildIdentBar(page, 10185);

    BuildAirportAndWeather(page, {1600, "Field Elevation", 4850, 5100, 4850, UnitWidth});
    TextInfo(1).SetText("Airport Name, Location");

    Label1(9).Create(page, "Landing Weight", 120, 2535, 1500, 285);
    Text1(9).Create(page, 1650, 2520, 1250, 315);
    LabelUnit(9).Create(page, "lb", 2970, 2535, 500, 285);
    // All nine boxes start at "0", which matches what Clear Form puts in its boxes.
    for (int i = 1; i <= 9; ++i)
        Text1(i).SetText("0");

    CommandGo1.Create(page, "Go", 120, 2940, 900, 480);
    CommandGo1.SetFont("", 11, true);
    CommandClear1.Create(page, "Clear Form", 1120, 2940, 1300, 480);
    CommandCopyT.Create(page, "Copy Data From Takeoff", 2520, 2940, 2450, 480);

    FrameRWYcondition.Create(page, "Runway Condition", 120, 3540, 4850, 660);
    Combo1.Create(FrameRWYcondition.Widget(), 120, 255, 4610, 330);

    FrameACconfig.Create(page, "Aircraft Configuration", 5100, 2460, 4850, 1740);
    QWidget* config = FrameACconfig.Widget();
    Frame1EAI.Create(config, "Anti-Ice", 120, 240, 1500, 1380);
    OptionEAI1.Create(Frame1EAI.Widget(), "OFF", 120, 270, 1300, 270);
    OptionEAI2.Create(Frame1EAI.Widget(), "NAC HT", 120, 600, 1300, 270);
    OptionEAI3.Create(Frame1EAI.Widget(), "ON-FULL", 120, 930, 1300, 270);
    FrameSDI.Create(config, "Spoilers", 1700, 240, 1500, 1380);
    OptionSPL1.Create(FrameSDI.Widget(), "AUTO", 120, 270, 1300, 270);
    OptionSPL2.Create(FrameSDI.Widget(), "Manual", 120, 600, 1300, 270);
    FrameASK.Create(config, "Anti-Skid", 3280, 240, 1450, 1380);
    OptionASK1.Create(FrameASK.Widget(), "ON", 120, 270, 1250, 270);
    OptionASK2.Create(FrameASK.Widget(), "OFF", 120, 600, 1250, 270);
    // Each configuration group starts on its first button: anti-ice off, spoilers auto, anti-skid
    // on.
    OptionEAI1.SetValue(true);
    OptionSPL1.SetValue(true);
    OptionASK1.SetValue(true);

    BuildResults(page, 4290, 4800, 3780, 4850, 5100, 4850);
    LabelWarning.SetForeColor(PageColors::Red);

    // Events.
    WireEntryEvents();
    // Each option click sets the shared code and this page's saved copy alike.
    struct Choice {
        ui::OptionButton* button;
        int16_t* code;
        int16_t* saved;
        int16_t value;
    };
    // Traced: clicking OptionSPL2 sets both PerfInputs.SpoilerMode and AppState.LDSpoilerSaved to
    // SpoilerSetting::Manual.
    const Choice choices[] = {
        {&OptionEAI1, &PerfInputs.AntiIceMode, &AppState.LDAntiIceSaved, AntiIceSetting::Off},
        {&OptionEAI2, &PerfInputs.AntiIceMode, &AppState.LDAntiIceSaved, AntiIceSetting::NacHt},
        {&OptionEAI3, &PerfInputs.AntiIceMode, &AppState.LDAntiIceSaved, AntiIceSetting::Full},
        {&OptionSPL1, &PerfInputs.SpoilerMode, &AppState.LDSpoilerSaved, SpoilerSetting::Auto},
        {&OptionSPL2, &PerfInputs.SpoilerMode, &AppState.LDSpoilerSaved, SpoilerSetting::Manual},
        {&OptionASK1, &PerfInputs.AntiSkid, &AppState.LDAntiSkidSaved, AntiSkidSetting::On},
        {&OptionASK2, &PerfInputs.AntiSkid, &AppState.LDAntiSkidSaved, AntiSkidSetting::Off},
    };
    for (const Choice& choice : choices)
        choice.button->Click = [choice] { *choice.code = *choice.saved = choice.value; };
    CommandCopyT.Click = [this] { CommandCopyT_Click(); };

    BuildMenus();
    SetTabOrder();
}

void Form1LForm::BuildMenus() {
    BuildMenuBar(mnuFileUpdates, mnuAirportsUpdates, "Updates");
    // The landing page reads airport data but saves none.
    mnuFileSave.SetVisible(false);
    // The sheet-1 rule and the all-or-nothing reading sit in OpenLandingAirportData; the page only
    // passes in its boxes.
    mnuFileOpen.Click = [this] { OpenLandingAirportData(TextInfo(1), Text1); };
    // The request names both the page being left and the page to open.
    mnuTakeoff.Click = [] { ui::RequestSwitchToPage(PageName::Landing, PageName::Takeoff); };
    // The registered lambda looks the page up through Form1L() every time instead of holding this
    // page.
    RegisterArptDbPage(PageName::Landing, [] { return ArptDbPageOf(Form1L()); });
}

void Form1LForm::SetTabOrder() {
    // Boxes 1 to 9 come first in tab order, followed by the controls in the order listed.
    SetPageTabOrder(Text1, 9,
                    {&CommandGo1, &CommandClear1, &CommandCopyT, &Combo1, &OptionEAI1, &OptionEAI2,
                     &OptionEAI3, &OptionSPL1, &OptionSPL2, &OptionASK1, &OptionASK2, &TextInfo(1),
                     &TextOutputA, &TextOutputB});
}

void Form1LForm::Form_Load() {
    // Where the page handed over stood, in one move: the 16-bit fields alone may hold only their limits.
    const FormPlace place = StoredFormPlace();
    // Only the position is set; the size comes from Build.
    Move(place.Left, place.Top);
    UpdateCombo1();
    TextOutputA.SetText(LandingLoadedOutputA());
    TextOutputB.SetText("\r\n");
    SetCaption("LANDING" + AppState.TitleSuffix[1]);
    Text1(1).SetFocus();
    Label8.SetCaption(DegreeC);
    SetWindowState(ui::WindowState::Normal);
    // LDTextCount is clamped to the array, so a stored count outside 0..Count never indexes a box
    // that does not exist.
    const int boxCount = std::clamp<int>(AppState.LDTextCount, 0, Text1.Count());
    for (int i = 1; i <= boxCount; ++i)
        Text1(i).SetAlignment(ui::Align::Right);
}

void Form1LForm::Form_Resize() {
    FitPageToWindow(*this, Frame0, MinWidth, MinHeight);
}

LandingOptionStates Form1LForm::Options() const {
    LandingOptionStates options;
    options.EAI1 = OptionEAI1.Value();
    options.EAI2 = OptionEAI2.Value();
    options.EAI3 = OptionEAI3.Value();
    options.SPL1 = OptionSPL1.Value();
    options.SPL2 = OptionSPL2.Value();
    options.ASK1 = OptionASK1.Value();
    options.ASK2 = OptionASK2.Value();
    return options;
}

void Form1LForm::CommandGo1_Click() {
    // A failed check still records the sheet, so the worksheet describes this Go and not an
    // earlier one.
    if (!CheckEntries(LandingEntryChecks, Options())) {
        LastGoSheet = LandingSheetAtGo(*this);
        return;
    }

    CalcLanding();
    // ChartTemp takes the OatC value again once CalcLanding has run and before the results are
    // read.
    PerfInputs.ChartTemp = PerfInputs.OatC;

    const LandingResultsView view = ShowLandingResults();
    ShowResultsView(view, TextOutputA, TextOutputB, LabelWarning);
    LastGoSheet = LandingSheetAtGo(*this);
    Text1(1).SetFocus();
}

void Form1LForm::CommandClear1_Click() {
    // Clear Form resets only the first LDTextCount boxes and the anti-ice choice; spoilers,
    // anti-skid and runway condition keep their settings.
    const int boxCount = std::clamp<int>(AppState.LDTextCount, 0, Text1.Count());
    for (int i = 1; i <= boxCount; ++i)
        Text1(i).SetText("0");
    TextInfo(1).SetText("");
    OptionEAI1.SetValue(true);
    TextOutputA.SetText(LandingClearedOutputA());
    TextOutputB.SetText("");
    LabelWarning.SetCaption("");
    // With no record left, the worksheet has no Go to describe until the next Go.
    LastGoSheet.reset();
    Text1(1).SetFocus();
}

void Form1LForm::CommandCopyT_Click() {
    // Copies the airport and weather boxes 1 to 8 from the takeoff page; box 9, the landing
    // weight, is left as it is.
    for (int i = 1; i <= 8; ++i)
        Text1(i).SetText(Form1T().Text1(i).Text());
}
