// The station configuration editor FormWBconfig: the basic operating weight and arm, the station counts,
// and the names and arms of the 24 seat and 10 baggage stations of the active configuration. The page
// opens it and is disabled while it is open; Save writes the active file and lays the page out again.
#pragma once

#include <array>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "weightbalance/wb_config_files.h"
#include "weightbalance/wb_keys.h"

class FormWBconfigForm : public ui::Form {
  public:
    ui::Label LabelTitle;
    ui::CommandButton CommandDone, CommandCancel; // "Save", "Cancel"
    ui::Frame FrameBOWinfo, FrameStations, FrameSeats, FrameBaggs;
    ui::Label LabelBOW, LabelBOWarm, LabelSeatCount, LabelSeatMax, LabelBaggCount, LabelBaggMax;
    ui::Label LabelSeatHeading, LabelBaggHeading;
    ui::TextBox TextBOW, TextBOWarm;
    ui::TextBox Text2; // seat stations in use
    ui::TextBox Text1; // baggage stations in use
    ui::ControlArray<ui::Label> LabelSeat1{WBSeatRows};
    ui::ControlArray<ui::TextBox> NameSeat1{WBSeatRows};
    ui::ControlArray<ui::TextBox> TextSeat1{WBSeatRows}; // seat station arms
    ui::ControlArray<ui::Label> LabelBagg1{WBBaggRows};
    ui::ControlArray<ui::TextBox> NameBagg1{WBBaggRows};
    ui::ControlArray<ui::TextBox> TextBagg1{WBBaggRows}; // baggage station arms

    // Reads "WBconfig.txt" into the editor's boxes, the page's station and first fuel boxes and the counts.
    void LoadWBsettings();
    // Writes the active file from the editor and the page (nothing when the file holds those bytes already);
    // only once it is written are the editor's values taken into WBData. False (after its message) when the
    // file could not be written, or when another program changed it since it was read and the pilot keeps
    // that.
    bool SaveWBsettings();
    // Has the page reload the active configuration and lay itself out again.
    void UpdateFormWB();
    void CommandDone_Click();
    void CommandCancel_Click();

    // Shows the editor above the page, over the page where the page stands now: the editor is loaded (and
    // placed) when the page reads its configuration, long before the user opens it.
    void ShowOverPage();

    WBEditorTexts EditorTexts() const;
    void ShowEditorTexts(const WBEditorTexts& texts);
    // Locks (configuration 2) or frees the station names and arms.
    void LockStations(bool locked);
    // The box of this kind and row.
    ui::TextBox* Box(WBEditorBox box);

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    void WireKeys(ui::TextBox& box, WBEditorBox which);
    void KeyPress(WBEditorBox box, int& KeyAscii);
    void KeyDown(WBEditorBox box, int& KeyCode);
    void MoveFocus(WBEditorBox target);
    void EnablePage();

    // The bytes of the station names shown in the name boxes.
    std::array<std::string, WBSeatRows + 1> seatNameBytes_;
    std::array<std::string, WBBaggRows + 1> baggNameBytes_;
};

FormWBconfigForm& FormWBconfig();
// Whether the editor is loaded; asking does not load it.
bool FormWBconfigIsLoaded();
