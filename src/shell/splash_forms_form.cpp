// The splash screen and the about box.
#include "shell/splash_forms_form.h"

#include <QLabel>
#include <QMainWindow>

#include "base/file_io.h"
#include "base/shared_state.h"
#include "shell/page_switch.h"

namespace {

constexpr int WindowTwips = 7200;
constexpr double LabelPoints = 9.75;

// A missing or unreadable picture leaves a plain background; the labels still show.
void LoadSplashPicture(ui::PictureBox& picture) {
    picture.LoadPicture(JoinPath(AppState.AppFolder, SplashPictureName));
}

void SetSplashLabels(ui::Label& label2, ui::Label& tailNumber) {
    label2.SetCaption("Ver.  " + AppState.VersionText);
    tailNumber.SetCaption(AppState.TailNumber);
}

} // namespace

void SplashLookForm::BuildLook() {
    // No border, no title bar, not in the task bar; the platform places it.
    Window()->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    Window()->setFixedSize(ui::TwipsToPixels(WindowTwips), ui::TwipsToPixels(WindowTwips));
    Picture.Create(Client(), 0, 0, WindowTwips, WindowTwips);
    // Drawn from the top-left corner at its own size.
    if (auto* label = qobject_cast<QLabel*>(Picture.Widget()))
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2.Create(Client(), "", 300, 750, 4575, 350);
    Label2.SetFont("Liberation Sans", LabelPoints, true);
    LabelTailNumber.Create(Client(), "", 300, Label2.Top() + 300, 4575, 350);
    LabelTailNumber.SetFont("Liberation Sans", LabelPoints, true);
    LabelTailNumber.SetForeColor(ui::Colors::Red);
}

// ---------------------------------------------------------------------------------------------

void FormSplashForm::Build() {
    BuildLook();
    Timer1.TimerEvent = [this] { Timer1_Timer(); };
}

void FormSplashForm::Form_Load() {
    SetSplashLabels(Label2, LabelTailNumber);
    LoadSplashPicture(Picture);
    Timer1.SetInterval(200);
    Timer1.SetEnabled(true);
}

void FormSplashForm::Timer1_Timer() {
    // Shorter after the agreement, which the user has just spent time on.
    Timer1.SetInterval(AppState.ShowAgreement ? 100 : 133);
    ++ticks_;
    if (ticks_ < 2) return;
    Timer1.SetEnabled(false);
    OpenStartPage(AppState.CurrentPage);
    Unload();
}

void FormSplashForm::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Closed by the window manager before it handed over: open the page now, or no window would be left.
    if (UnloadMode != ui::UnloadMode::FormCode) {
        Timer1.SetEnabled(false);
        OpenStartPage(AppState.CurrentPage);
    }
}

FormSplashForm& FormSplash() {
    return ui::FormSlot<FormSplashForm>::Get();
}

// ---------------------------------------------------------------------------------------------

void FormSplash2Form::Build() {
    BuildLook();
    CommandOK.Create(Client(), "OK", 5550, 6000, 1035, 435);
    CommandOK.Click = [this] { CommandOK_Click(); };
}

void FormSplash2Form::Form_Load() {
    LoadSplashPicture(Picture);
    CommandOK.SetLeft(5550);
    CommandOK.SetTop(6000);
    SetSplashLabels(Label2, LabelTailNumber);
}

void FormSplash2Form::CommandOK_Click() {
    Unload();
}

FormSplash2Form& FormSplash2() {
    return ui::FormSlot<FormSplash2Form>::Get();
}
