// Page switching and the pages' close checks.
#include "shell/page_switch_qt.h"

#include "shell/settings_qt.h"
#include "base/shared_state.h"
#include "shell/startup_qt.h"
#include "base/window_position.h"
#include "pages/form1l_form.h"
#include "pages/form1t_form.h"

namespace {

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

void OpenStartPage(const std::string& pageName) {
    if (pageName == PageName::Landing) {
        Form1L().Show();
        return;
    }
    if (pageName != PageName::Takeoff) AppState.CurrentPage = PageName::Takeoff;
    Form1T().Show();
}

void SwitchTakeoffToLanding() {
    SwitchBetweenPages(Form1T(), Form1L(), PageName::Landing);
}

void SwitchLandingToTakeoff() {
    SwitchBetweenPages(Form1L(), Form1T(), PageName::Takeoff);
}

bool WeightBalancePageIsVisible() {
    return false;
}

void TakeoffPageCloseCheck() {
    if (!Form1LIsVisible() && !WeightBalancePageIsVisible()) SaveSettingsAndQuit();
}

void LandingPageCloseCheck() {
    if (!Form1TIsVisible() && !WeightBalancePageIsVisible()) SaveSettingsAndQuit();
}
