// The landing page Form1L: entries, landing configuration, runway condition, Go, and the result boxes.
#pragma once

#include <optional>

#include "output/worksheets.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

class Form1LForm : public ui::Form {
  public:
    // Controls that carry behaviour; the other labels and frames are decoration.
    ui::Frame Frame0, FrameAirportInfo, Frame0WX, FrameACconfig, Frame1EAI, FrameSDI, FrameASK,
        FrameRWYcondition;
    ui::ControlArray<ui::TextBox> Text1{9};
    ui::ControlArray<ui::TextBox> TextInfo{1};
    ui::ControlArray<ui::Label> Label1{9}; // captions of the boxes
    ui::ControlArray<ui::Label> LabelUnit{9};
    ui::Label Label8; // the temperature's unit
    ui::ComboBox Combo1;
    ui::OptionButton OptionEAI1, OptionEAI2, OptionEAI3;
    ui::OptionButton OptionSPL1, OptionSPL2;
    ui::OptionButton OptionASK1, OptionASK2;
    ui::CommandButton CommandGo1, CommandClear1, CommandCopyT;
    ui::TextBox TextOutputA, TextOutputB;
    ui::Label LabelWarning, LabelIdent1;

    ui::MenuItem mnuFile, mnuFileOpen, mnuFileSave, mnuFilePrintSave, mnuFileData, mnuFileUpdates,
        mnuFilePrint, mnuFileExit;
    ui::MenuItem mnuTakeoff, mnuLanding, mnuWB;
    ui::MenuItem mnuAirports, mnuAirportsData, mnuAirportsUpdates;
    ui::MenuItem mnuHelp, mnuHelpMain, mnuHelpLicense, mnuHelpAbout;

    // Fills the runway-condition list: "Dry Runway" shown, no entry chosen.
    void UpdateCombo1();

    // What the page's last Go computed with and answered, for its worksheet; none before the page's first
    // Go and after Clear Form.
    std::optional<LandingSheetRecord> LastGoSheet;

    void CommandGo1_Click();
    void CommandClear1_Click();
    void CommandCopyT_Click();

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

  private:
    void BuildMenus();
    void SetTabOrder();
    void Combo1_Click();
    void Text1_KeyPress(int index, int& KeyAscii);
    void Text1_KeyDown(int index, int& KeyCode, int Shift);
    void Text1_GotFocus(int index);
    void SwitchToTakeoff();
};

Form1LForm& Form1L();
// Whether the page is loaded and shown; asking does not load it.
bool Form1LIsVisible();
