// The help viewer.
#include "shell/help_viewer_form.h"

#include "base/file_io.h"
#include "base/shared_state.h"
#include "ui/services.h"

FormHelp1Form& FormHelp1() {
    return ui::FormSlot<FormHelp1Form>::Get();
}

void FormHelp1Form::Build() {
    SetCaption("Help Instructions");
    SetWidth(8880);
    SetHeight(8100);
    QWidget* client = Client();
    // Positions and sizes are in twips: the buttons form one row along the top, and RTBox1 starts
    // 500 twips down, below them.
    Command1.Create(client, "Quick Start", 45, 0, 1000, 330);
    Command2.Create(client, "TAKEOFF", 1050, 0, 1000, 330);
    Command3.Create(client, "LANDING", 2055, 0, 1000, 330);
    // The doubled ampersand shows one and marks no access key.
    Command4.Create(client, "W && B", 3060, 0, 1000, 330);
    Command5.Create(client, "PRINTING", 4065, 0, 1000, 330);
    Command6.Create(client, "File Saving", 5065, 0, 1000, 330);
    Command7.Create(client, "Airport Database", 6065, 0, 1350, 330);
    CommandClose.Create(client, "Close", 7500, 0, 750, 400);
    CommandClose.SetBackColor(ui::Colors::White);
    // A small face so that every caption fits its button.
    for (ui::CommandButton* button :
         {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7, &CommandClose}) {
        button->SetFont("Arial", 8);
    }
    RTBox1.Create(client, 30, 500, 8000, 7000);
    // Nothing shown here is ever saved: the user reads, selects and copies.
    RTBox1.SetLocked(true);

    // Each handler captures this; the buttons are members of the form and do not outlive it.
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    CommandClose.Click = [this] { CommandClose_Click(); };
}

void FormHelp1Form::Form_Load() {
    // The screen of the page that opens the viewer.
    const ui::TwipsRect screen = ui::Services().Screen->ScreenArea(*this);
    // A window larger than the screen is shrunk and moved to the screen's edge: on a screen 7200
    // twips wide the width 8880 becomes 6840 and Left becomes the screen's left.
    if (Width() > screen.Width) {
        SetWidth(static_cast<int>(0.95 * screen.Width));
        SetLeft(screen.Left);
    }
    if (Height() > screen.Height) {
        SetHeight(static_cast<int>(0.9 * screen.Height));
        SetTop(screen.Top);
    }
    // This text stays when the first document cannot be shown, as ShowDocument then leaves the box
    // as it is.
    RTBox1.SetText(" Help will be available soon.");
    PositionRTBox1();
    ShowDocument("dvbh01.hlp");
}

void FormHelp1Form::PositionRTBox1() {
    // The box leaves 200 twips of the width and 930 of the height: a form of 8880 by 8100 gives a
    // box of 8680 by 7170.
    RTBox1.Move(30, 500, Width() - 200, Height() - 930);
}

void FormHelp1Form::Form_Resize() {
    if (GetWindowState() == ui::WindowState::Minimized) return;
    PositionRTBox1();
    // The form is kept wide enough for the Close button plus 200 twips (7500 + 750 + 200 = 8450)
    // and at least 4000 twips high.
    int least = CommandClose.Left() + CommandClose.Width() + 200;
    if (least > Width()) SetWidth(least);
    if (Height() < 4000) SetHeight(4000);
    RTBox1.SetRightMargin(7660);
}

void FormHelp1Form::ShowDocument(const char* name) {
    const std::optional<std::string> bytes =
        ReadWholeFile(JoinPath(AppState.AppFolder, name), MaxDocumentBytes);
    // The name is recorded only when the file was read within MaxDocumentBytes and the box took it
    // as RTF.
    if (bytes && RTBox1.SetTextRTF(*bytes)) shownDocument_ = name;
}

void FormHelp1Form::Command1_Click() {
    ShowDocument("dvbh01.hlp");
}
void FormHelp1Form::Command2_Click() {
    ShowDocument("dvbh02.hlp");
}
void FormHelp1Form::Command3_Click() {
    ShowDocument("dvbh03.hlp");
}
void FormHelp1Form::Command4_Click() {
    ShowDocument("dvbh04.hlp");
}
void FormHelp1Form::Command5_Click() {
    ShowDocument("dvbh05.hlp");
}
void FormHelp1Form::Command6_Click() {
    ShowDocument("dvbh06.hlp");
}
void FormHelp1Form::Command7_Click() {
    ShowDocument("dvbh07.hlp");
}

void FormHelp1Form::CommandClose_Click() {
    Unload();
}
