// The page table, page switching and the pages' close checks.
#include "shell/page_switch.h"

#include <optional>

#include "base/shared_state.h"
#include "base/window_position.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/page_settings.h"
#include "shell/startup.h"
#include "ui/services.h"
#include "weightbalance/form1wb_form.h"

namespace {

// A name that is no page's opens the weight-and-balance page.
constexpr PageRow Pages[] = {
    {PageName::Takeoff, []() -> ui::Form& { return Form1T(); }, &ui::FormSlot<Form1TForm>::IsVisible, false},
    {PageName::Landing, []() -> ui::Form& { return Form1L(); }, &ui::FormSlot<Form1LForm>::IsVisible, false},
    {PageName::WB, []() -> ui::Form& { return Form1WB(); }, &ui::FormSlot<Form1WBForm>::IsVisible, true},
};

// What the last settings write of a switch collected when it could not write the file. Reading the old
// file back would lose what was typed since, so a switch's settings read puts this back instead.
std::optional<SettingsImage>& UnwrittenSettings() {
    static std::optional<SettingsImage> image;
    return image;
}

void WriteSettingsForSwitch() {
    SettingsImage written;
    if (WriteSettings(written))
        UnwrittenSettings().reset();
    else
        UnwrittenSettings() = written;
}

void ReadSettingsAfterSwitch() {
    if (UnwrittenSettings())
        ApplySettings(WholeSettings(*UnwrittenSettings()));
    else
        ReadSettings();
}

void StorePosition(const ui::Form& source) {
    AppState.FormTop = TwipsToFormPosition(source.Top());
    AppState.FormLeft = TwipsToFormPosition(source.Left());
}

void SwitchBetweenPages(ui::Form& source, ui::Form& target, const char* targetName) {
    StorePosition(source);
    WriteSettingsForSwitch();
    target.Show();
    source.Hide();
    ReadSettingsAfterSwitch();
    AppState.CurrentPage = targetName;
}

// From a performance page to the weight-and-balance page. The settings are written first, so that the
// read after the source's unload brings back what was typed there.
void SwitchToWBPage(ui::Form& source) {
    StorePosition(source);
    WriteSettingsForSwitch();
    Form1WBForm& page = Form1WB();
    page.Show();
    page.SetTop(AppState.FormTop);
    page.SetLeft(AppState.FormLeft);
    // The weight-and-balance page is visible: the source's close check lets the program go on.
    source.Unload();
    ReadSettingsAfterSwitch();
    // The settings read has loaded the source anew: it gets its caption and identification bar back.
    ShowPageIdentity();
    AppState.CurrentPage = PageName::WB;
}

// Back from the weight-and-balance page, which has stored its position and saved its configuration.
void SwitchFromWBPage(ui::Form& target, const char* targetName) {
    target.Show();
    Form1WB().Unload();
    ReadSettingsAfterSwitch();
    AppState.CurrentPage = targetName;
}

} // namespace

void ForgetUnwrittenSettings() {
    UnwrittenSettings().reset();
}

std::span<const PageRow> PageTable() {
    return Pages;
}

const PageRow* FindPage(const std::string& pageName) {
    for (const PageRow& row : Pages)
        if (pageName == row.Name) return &row;
    return nullptr;
}

void OpenStartPage(const std::string& pageName) {
    const PageRow* row = FindPage(pageName);
    if (!row) {
        for (const PageRow& candidate : Pages)
            if (candidate.ForOtherNames) row = &candidate;
        AppState.CurrentPage = row->Name;
    }
    row->Form().Show();
}

void SwitchToPage(const std::string& fromPage, const std::string& toPage) {
    const PageRow* source = FindPage(fromPage);
    const PageRow* target = FindPage(toPage);
    if (!source || !target || source == target) return;
    if (toPage == PageName::WB)
        SwitchToWBPage(source->Form());
    else if (fromPage == PageName::WB)
        SwitchFromWBPage(target->Form(), target->Name);
    else
        SwitchBetweenPages(source->Form(), target->Form(), target->Name);
}

void PageClosing(const std::string& pageName) {
    for (const PageRow& row : Pages)
        if (pageName != row.Name && row.IsVisible()) return;
    SaveSettingsAndQuit();
}

void PageClosingWithoutSaving(const std::string& pageName) {
    for (const PageRow& row : Pages)
        if (pageName != row.Name && row.IsVisible()) return;
    ui::EndProgram();
}
