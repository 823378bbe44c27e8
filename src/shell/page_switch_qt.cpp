// The page table, page switching and the pages' close checks.
#include "shell/page_switch_qt.h"

#include "base/shared_state.h"
#include "base/window_position.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"
#include "shell/settings_qt.h"

namespace {

// The weight-and-balance page joins as one more row; until then a name that is neither page opens the
// takeoff page.
constexpr PageRow Pages[] = {
    {PageName::Takeoff, []() -> ui::Form& { return Form1T(); }, &ui::FormSlot<Form1TForm>::IsVisible, true},
    {PageName::Landing, []() -> ui::Form& { return Form1L(); }, &ui::FormSlot<Form1LForm>::IsVisible, false},
};

void SwitchBetweenPages(ui::Form& source, ui::Form& target, const char* targetName) {
    AppState.FormTop = TwipsToFormPosition(source.Top());
    AppState.FormLeft = TwipsToFormPosition(source.Left());
    SettingsImage written;
    const bool saved = WriteSettings(written);
    target.Show();
    source.Hide();
    // Reading an old file back after a failed write would lose what was typed since; what was just
    // collected from the pages is put back instead.
    if (saved) {
        ReadSettings();
    } else {
        ApplySettings(WholeSettings(written));
    }
    AppState.CurrentPage = targetName;
}

} // namespace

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
    SwitchBetweenPages(source->Form(), target->Form(), target->Name);
}

void PageClosing(const std::string& pageName) {
    for (const PageRow& row : Pages)
        if (pageName != row.Name && row.IsVisible()) return;
    SaveSettingsAndQuit();
}
