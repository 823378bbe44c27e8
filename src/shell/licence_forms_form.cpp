// The terms-of-use agreement and its read-only view.
#include "shell/licence_forms_form.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <string>

#include "base/shared_state.h"
#include "shell/licence_text.h"
#include "shell/splash_forms_form.h"
#include "ui/services.h"

namespace {

// Background of the agreement box.
constexpr ui::Color LightGrey = 0xE0E0E0;

// Puts a CR before every LF, e.g. "a\nb" becomes "a\r\nb"; other characters pass unchanged.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

} // namespace

void LicenceLookForm::BuildLook(int shiftLeft, int shiftTop) {
    // Places a control at its design position less the shift: with the view's shift of 100 and 90,
    // Label4 at 660, 90 goes to 560, 0.
    auto at = [&](auto& control, int left, int top, int width, int height) {
        control.Move(left - shiftLeft, top - shiftTop, width, height);
    };
    // Controls are created with an empty rectangle and placed by at right after.
    Label4.Create(Client(), "Brenholt", 0, 0, 0, 0);
    at(Label4, 660, 90, 4470, 330);
    Label4.SetAlignment(ui::Align::Center);
    Label4.SetFont("Liberation Sans", 12, true);
    Label4.SetForeColor(ui::Colors::Navy);

    // Empty until FillTexts puts the version in.
    Label5.Create(Client(), "", 0, 0, 0, 0);
    at(Label5, 100, 100, 1000, 300);

    Label1.Create(Client(), "Please read the following License agreement carefully", 0, 0, 0, 0);
    at(Label1, 360, 450, 5010, 645);
    Label1.SetAlignment(ui::Align::Center);
    Label1.SetWordWrap(true);
    Label1.SetFont("Liberation Sans", 12, true);

    Text1.Create(Client(), 0, 0, 0, 0, true);
    at(Text1, 135, 1170, 5505, 3105);
    Text1.SetLocked(true);
    // The agreement is read with the keyboard too: Tab reaches it to scroll it.
    Text1.SetTabStop(true);
    Text1.SetFont("Courier New", 9.75);
    Text1.SetBackColor(LightGrey);
    // Wrapping and the always-shown scroll bar are set only when the box's widget is a
    // QPlainTextEdit; qobject_cast gives null otherwise.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Text1.Widget())) {
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    Label2.Create(Client(), LegalWarningText(), 0, 0, 0, 0);
    at(Label2, 195, 4380, 5145, 1005);
    Label2.SetWordWrap(true);
    Label2.SetFont("Liberation Sans", 8.25, true);

    Label3.Create(
        Client(),
        "By clicking on the \"Yes, I Agree\" button you agree to be bound by all of the terms listed "
        "in the above agreement.",
        0, 0, 0, 0);
    at(Label3, 780, 5460, 4020, 555);
    Label3.SetWordWrap(true);
    Label3.SetFont("Liberation Sans", 7.5);

    Command1.Create(Client(), "Yes, I Agree", 0, 0, 0, 0);
    at(Command1, 705, 6120, 1900, 375);
    Command2.Create(Client(), "No, I Do Not Agree", 0, 0, 0, 0);
    at(Command2, 3045, 6120, 1900, 375);
    Check1.Create(Client(), "Do not show this form again", 0, 0, 0, 0);
    at(Check1, 1718, 6630, 2355, 495);
    Check1.SetFont("Liberation Sans", 8);
}

// Both windows call this from Form_Load, so each load shows the current version text.
void LicenceLookForm::FillTexts() {
    Text1.SetText(WithCrLf(AgreementText()));
    Label5.SetCaption("Ver: " + AppState.VersionText);
}

// ---------------------------------------------------------------------------------------------

void FormLicenceForm::Build() {
    // No border and no title bar, not in the task bar.
    Window()->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    constexpr int width = 5790, height = 7425;
    Window()->setFixedSize(ui::TwipsToPixels(width), ui::TwipsToPixels(height));
    ui::ScreenService* screen = ui::Services().Screen;
    if (screen) {
        // The agreement is centred on the screen area: with an area 19200 wide at Left 0, Left is
        // (19200 - 5790) / 2 = 6705. Without a screen service it keeps its default place.
        const ui::TwipsRect area = screen->ScreenArea(*this);
        SetLeft(area.Left + (area.Width - width) / 2);
        SetTop(area.Top + (area.Height - height) / 2);
    }
    BuildLook(0, 0);
    // Only this window binds handlers; the view leaves them unbound and disabled.
    Check1.Click = [this] { Check1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void FormLicenceForm::Form_Load() {
    FillTexts();
    // Opens unticked on every load.
    Check1.SetValue(0);
}

// Unticked (0) keeps the agreement showing at start-up; ticked turns it off.
void FormLicenceForm::Check1_Click() {
    // Kept in memory only; the settings file takes it when it is next written.
    AppState.ShowAgreement = Check1.Value() == 0;
}

void FormLicenceForm::Command1_Click() {
    // Unload from code passes Form_QueryUnload with mode FormCode, so accepting does not end the
    // program.
    FormSplash().Show();
    Unload();
}

void FormLicenceForm::Command2_Click() {
    // Nothing has been shown or changed yet: end without writing the settings file.
    ui::EndProgram();
}

// Cancel is never set; any unload but one from code runs the decline, which ends the program.
void FormLicenceForm::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Closing the window by any other way than "Yes, I Agree" declines the agreement.
    if (UnloadMode != ui::UnloadMode::FormCode) Command2_Click();
}

FormLicenceForm& FormLicence() {
    return ui::FormSlot<FormLicenceForm>::Get();
}

// ---------------------------------------------------------------------------------------------

void FormLicence2Form::Build() {
    // A fixed-size dialog with a title and a close button only.
    Window()->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 5670 by 7020 twips, against the agreement's 5790 by 7425.
    Window()->setFixedSize(ui::TwipsToPixels(5670), ui::TwipsToPixels(7020));
    SetCaption("License and terms of use");
    // Every control stands 100 twips further left and 90 further up than on the agreement.
    BuildLook(100, 90);
    // Shown disabled: clicks do nothing, and no handler is bound.
    Command1.SetEnabled(false);
    Command2.SetEnabled(false);
    Check1.SetEnabled(false);
}

void FormLicence2Form::Form_Load() {
    FillTexts();
}

FormLicence2Form& FormLicence2() {
    return ui::FormSlot<FormLicence2Form>::Get();
}
