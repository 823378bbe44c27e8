// Folder src/pages/: the takeoff and landing pages with their entry checks, result texts, key filters and
// shared helpers; the core includes only src/base/, the windows every floor below but weight and balance,
// and never the shell: what a page asks of it goes through ui/page_request_table.h.
//
// The takeoff page Form1T: entries, aircraft configuration, runway condition, Go, and the result boxes.
#pragma once

#include <optional>

#include "output/worksheets.h"
#include "pages/performance_page_form.h"
#include "pages/takeoff_entry_checks.h"

class Form1TForm : public PerformancePageForm {
  public:
    Form1TForm();

    // The takeoff page's own controls; the others are the performance pages' common ones.
    ui::Frame FrameSID, Frame1Flaps, FrameTR, Frame1;
    ui::ControlArray<ui::CheckBox> CheckWeight{1};
    ui::OptionButton OptionFlaps1, OptionFlaps2;
    ui::OptionButton OptionRB1, OptionRB2;
    ui::OptionButton OptionAPR1, OptionAPR2;
    ui::CommandButton CommandObs, CommandSid, CommandNone;
    ui::CommandButton CommandCopyL;
    ui::Label Label2, LabelWeight;
    ui::MenuItem mnuFileUpdate, mnuAirportsUpdate;

    // Lays out the Obstacle/SID frame for the current ObstacleMode.
    void ShowObstacleMode();
    // The option buttons as they stand, as the entry checks and the worksheet take them.
    TakeoffOptionStates Options() const;

    // What the page's last Go computed with and answered, for its worksheet; none before the page's first
    // Go and after Clear Form.
    std::optional<TakeoffSheetRecord> LastGoSheet;

    void CommandGo1_Click() override;
    void CommandClear1_Click() override;
    void CommandCopyL_Click();

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void BuildMenus();
    void SetTabOrder();
    void OptionEAI_Click(int16_t code);
    void CheckWeight_Click();
    void ObstacleButton_Click(double mode);
};

Form1TForm& Form1T();
// Whether the page is loaded and shown; asking does not load it.
bool Form1TIsVisible();
