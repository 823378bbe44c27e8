// The settings file between the shared state and both performance pages' controls.
#include "shell/page_settings.h"

#include "base/record_file.h"
#include "base/shared_state.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "ui/services.h"

namespace {

// Chooses an option button by code; a code that matches none changes nothing.
void Choose(int16_t code, std::initializer_list<std::pair<int16_t, ui::OptionButton*>> buttons) {
    // The first pair whose code matches is chosen; later pairs are not looked at.
    for (const auto& [value, button] : buttons) {
        if (code == value) {
            button->SetValue(true); // runs the button's handler, also when it was chosen already
            return;
        }
    }
}

// An index outside the list leaves the selection as it is: with four entries, -1 and 4 are
// ignored, 0 to 3 are chosen.
void ChooseListEntry(ui::ComboBox& list, int16_t index) {
    if (index >= 0 && index < list.ListCount()) list.SetListIndex(index);
}

} // namespace

SettingsImage CollectSettings() {
    // Peek gives null for a page that is not loaded and does not load it.
    Form1TForm* takeoff = ui::FormSlot<Form1TForm>::Peek();
    Form1LForm* landing = ui::FormSlot<Form1LForm>::Peek();
    // A page that is not loaded keeps what the file holds for it; loading it here would put its design
    // state in place of the user's entries.
    SettingsImage image = takeoff && landing ? SettingsImage{} : ReadSettingsFile(SettingsFilePath()).Values;

    // The takeoff controls are read into the shared state before TakeSharedStateForWrite copies it
    // into the image, so these choices reach the file; with neither option of a group set, the
    // shared value keeps what it had.
    if (takeoff) {
        // Only a value of 1 counts as chosen; any other stores 0.
        PageEntries.UseProposedWeight = takeoff->CheckWeight(1).Value() == 1 ? 1 : 0;
        // The later test wins, as the writer tests them in this order.
        if (takeoff->OptionEAI1.Value()) AppState.TOAntiIceSaved = AntiIceSetting::Off;
        if (takeoff->OptionEAI2.Value()) AppState.TOAntiIceSaved = AntiIceSetting::NacHt;
        if (takeoff->OptionEAI3.Value()) AppState.TOAntiIceSaved = AntiIceSetting::Full;
        if (takeoff->OptionRB1.Value()) PerfInputs.RudderBoost = RudderBoostSetting::On;
        if (takeoff->OptionRB2.Value()) PerfInputs.RudderBoost = RudderBoostSetting::Off;
        if (takeoff->OptionAPR1.Value()) AppState.TOAprSaved = AprSetting::Armed;
        if (takeoff->OptionAPR2.Value()) AppState.TOAprSaved = AprSetting::Off;
        if (takeoff->OptionASK1.Value()) AppState.TOAntiSkidSaved = AntiSkidSetting::On;
        if (takeoff->OptionASK2.Value()) AppState.TOAntiSkidSaved = AntiSkidSetting::Off;
    }
    TakeSharedStateForWrite(image);

    if (takeoff) {
        // Boxes are numbered from 1, and box i goes to TakeoffBoxes[i].
        for (int i = 1; i <= SettingsTakeoffBoxCount; ++i)
            image.TakeoffBoxes[i] = takeoff->Text1(i).Text();
        // 0 when neither flaps option is set; Flaps20 wins when both are.
        image.Flaps = 0;
        if (takeoff->OptionFlaps1.Value()) image.Flaps = TakeoffFlapsSetting::Flaps8;
        if (takeoff->OptionFlaps2.Value()) image.Flaps = TakeoffFlapsSetting::Flaps20;
        image.TakeoffAirportText = takeoff->TextInfo(1).Text();
    }
    if (landing) {
        for (int i = 1; i <= SettingsLandingBoxCount; ++i)
            image.LandingBoxes[i] = landing->Text1(i).Text();
        image.LandingAirportText = landing->TextInfo(1).Text();
    }
    return image;
}

// Collects again on every call, so each write takes the controls as they are at that moment.
FileOutcome WriteSettings(SettingsImage& written) {
    written = CollectSettings();
    return ui::Services().FileSystem->WriteFile(SettingsFilePath(), SettingsText(written),
                                                MaxRecordFileBytes);
}

// For callers that need only the outcome; the image is dropped.
FileOutcome WriteSettings() {
    SettingsImage written;
    return WriteSettings(written);
}

void ReadSettings() {
    ApplySettings(ReadSettingsFile(SettingsFilePath()));
}

void ApplySettings(const SettingsRead& read) {
    const SettingsImage& v = read.Values;
    // The shared members are set before the controls, whose option handlers may then set shared
    // codes again; hence the order of the pages below.
    ApplySettingsToSharedState(read);

    Form1TForm& takeoff = Form1T();
    for (int i = 1; i <= SettingsTakeoffBoxCount; ++i) {
        // Box i is line FirstTakeoffBox + i - 1, so box 3 is two lines after box 1; a line the
        // file lacks leaves its box untouched.
        if (read.Has(SettingsLine::FirstTakeoffBox + i - 1)) takeoff.Text1(i).SetText(v.TakeoffBoxes[i]);
    }
    // Only the line's presence is tested here; ShowObstacleMode takes no value from it.
    if (read.Has(SettingsLine::ObstacleMode)) takeoff.ShowObstacleMode();
    if (read.Has(SettingsLine::UseProposedWeight)) {
        ui::CheckBox& box = takeoff.CheckWeight(1);
        // Any stored value but 1 unchecks the box.
        const int checked = v.UseProposedWeight == 1 ? 1 : 0;
        // Compared before SetValue changes the box.
        const bool unchanged = box.Value() == checked;
        box.SetValue(checked);
        // The handler runs as for a user's click, also when the box showed this already.
        if (unchanged) box.FireClick();
    }
    if (read.Has(SettingsLine::Flaps)) {
        // A stored code that names neither option leaves the flaps choice as shown.
        Choose(v.Flaps, {{TakeoffFlapsSetting::Flaps8, &takeoff.OptionFlaps1},
                         {TakeoffFlapsSetting::Flaps20, &takeoff.OptionFlaps2}});
    }
    if (read.Has(SettingsLine::TOAntiIceSaved)) {
        Choose(v.TOAntiIceSaved, {{AntiIceSetting::Off, &takeoff.OptionEAI1},
                                  {AntiIceSetting::NacHt, &takeoff.OptionEAI2},
                                  {AntiIceSetting::Full, &takeoff.OptionEAI3}});
    }
    if (read.Has(SettingsLine::RudderBoost)) {
        Choose(v.RudderBoost,
               {{RudderBoostSetting::On, &takeoff.OptionRB1}, {RudderBoostSetting::Off, &takeoff.OptionRB2}});
    }
    if (read.Has(SettingsLine::TOAprSaved)) {
        Choose(v.TOAprSaved,
               {{AprSetting::Armed, &takeoff.OptionAPR1}, {AprSetting::Off, &takeoff.OptionAPR2}});
    }
    if (read.Has(SettingsLine::TOAntiSkidSaved)) {
        Choose(v.TOAntiSkidSaved,
               {{AntiSkidSetting::On, &takeoff.OptionASK1}, {AntiSkidSetting::Off, &takeoff.OptionASK2}});
    }
    // The runway condition is a list index, checked against the list's length by ChooseListEntry.
    if (read.Has(SettingsLine::TORwyCondSaved)) ChooseListEntry(takeoff.Combo1, v.TORwyCondSaved);

    // The landing page's choices come last, so the shared codes end with them.
    Form1LForm& landing = Form1L();
    // As on the takeoff page, each choice runs only when its line is in the file.
    if (read.Has(SettingsLine::LDRwyCondSaved)) ChooseListEntry(landing.Combo1, v.LDRwyCondSaved);
    if (read.Has(SettingsLine::LDAntiIceSaved)) {
        Choose(v.LDAntiIceSaved, {{AntiIceSetting::Off, &landing.OptionEAI1},
                                  {AntiIceSetting::NacHt, &landing.OptionEAI2},
                                  {AntiIceSetting::Full, &landing.OptionEAI3}});
    }
    if (read.Has(SettingsLine::LDSpoilerSaved)) {
        Choose(v.LDSpoilerSaved,
               {{SpoilerSetting::Auto, &landing.OptionSPL1}, {SpoilerSetting::Manual, &landing.OptionSPL2}});
    }
    if (read.Has(SettingsLine::LDAntiSkidSaved)) {
        Choose(v.LDAntiSkidSaved,
               {{AntiSkidSetting::On, &landing.OptionASK1}, {AntiSkidSetting::Off, &landing.OptionASK2}});
    }
    // Box i is line FirstLandingBox + i - 1, as for the takeoff boxes.
    for (int i = 1; i <= SettingsLandingBoxCount; ++i) {
        if (read.Has(SettingsLine::FirstLandingBox + i - 1)) landing.Text1(i).SetText(v.LandingBoxes[i]);
    }
    // The airport texts are set after both pages' choices and boxes.
    if (read.Has(SettingsLine::TakeoffAirportText)) takeoff.TextInfo(1).SetText(v.TakeoffAirportText);
    if (read.Has(SettingsLine::LandingAirportText)) landing.TextInfo(1).SetText(v.LandingAirportText);
}
