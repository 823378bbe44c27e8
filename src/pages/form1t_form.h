// Folder src/pages/: the takeoff and landing pages with their entry checks, result texts, key filters and
// shared helpers; the core includes only src/base/, the windows every floor below but weight and balance,
// and never the shell: what a page asks of it goes through ui/page_requests.h.
//
// The takeoff page Form1T: entries, aircraft configuration, runway condition, Go, and the result boxes.
#pragma once

#include <optional>

#include "output/worksheets.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

class Form1TForm : public ui::Form {
  public:
    // Controls that carry behaviour; the other labels and frames are decoration.
    ui::Frame Frame0, FrameAirportInfo, Frame0WX, FrameSID, FrameACconfig, Frame1Flaps, Frame1EAI, FrameTR,
        Frame1, FrameASK, FrameRWYcondition;
    ui::ControlArray<ui::TextBox> Text1{13};
    ui::ControlArray<ui::TextBox> TextInfo{1};
    ui::ControlArray<ui::CheckBox> CheckWeight{1};
    ui::ControlArray<ui::Label> Label1{13}; // captions of the boxes; 9 and 10 follow the Obstacle/SID choice
    ui::ControlArray<ui::Label> LabelUnit{13};
    ui::Label Label8; // the temperature's unit
    ui::ComboBox Combo1;
    ui::OptionButton OptionFlaps1, OptionFlaps2;
    ui::OptionButton OptionEAI1, OptionEAI2, OptionEAI3;
    ui::OptionButton OptionRB1, OptionRB2;
    ui::OptionButton OptionAPR1, OptionAPR2;
    ui::OptionButton OptionASK1, OptionASK2;
    ui::CommandButton CommandObs, CommandSid, CommandNone;
    ui::CommandButton CommandGo1, CommandClear1, CommandCopyL;
    ui::TextBox TextOutputA, TextOutputB;
    ui::Label LabelWarning, Label2, LabelIdent1, LabelWeight;

    ui::MenuItem mnuFile, mnuFileOpen, mnuFileSave, mnuFilePrintSave, mnuFileData, mnuFileUpdate,
        mnuFilePrint, mnuFileExit;
    ui::MenuItem mnuTakeoff, mnuLanding, mnuWB;
    ui::MenuItem mnuAirports, mnuAirportsData, mnuAirportsUpdate;
    ui::MenuItem mnuHelp, mnuHelpMain, mnuHelpLicense, mnuHelpAbout;

    // Fills the runway-condition list: "Dry Runway" shown, no entry chosen.
    void UpdateCombo1();
    // Lays out the Obstacle/SID frame for the current ObstacleMode.
    void ShowObstacleMode();

    // What the page's last Go computed with and answered, for its worksheet; none before the page's first
    // Go and after Clear Form.
    std::optional<TakeoffSheetRecord> LastGoSheet;

    void CommandGo1_Click();
    void CommandClear1_Click();
    void CommandCopyL_Click();

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

  private:
    void BuildMenus();
    void SetTabOrder();
    void Combo1_Click();
    void OptionEAI_Click(int16_t code);
    void CheckWeight_Click();
    void ObstacleButton_Click(double mode);
    void Text1_KeyPress(int index, int& KeyAscii);
    void Text1_KeyDown(int index, int& KeyCode, int Shift);
    void Text1_GotFocus(int index);
    void SwitchToLanding();
};

Form1TForm& Form1T();
// Whether the page is loaded and shown; asking does not load it.
bool Form1TIsVisible();
