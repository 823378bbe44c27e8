// The landing page Form1L: entries, landing configuration, runway condition, Go, and the result boxes.
#pragma once

#include <optional>

#include "output/worksheets.h"
#include "pages/landing_entry_checks.h"
#include "pages/performance_page_form.h"

class Form1LForm : public PerformancePageForm {
  public:
    Form1LForm();

    // The landing page's own controls; the others are the performance pages' common ones.
    ui::Frame FrameSDI;
    ui::OptionButton OptionSPL1, OptionSPL2;
    ui::CommandButton CommandCopyT;
    ui::MenuItem mnuFileUpdates, mnuAirportsUpdates;

    // The option buttons as they stand, as the entry checks and the worksheet take them.
    LandingOptionStates Options() const;

    // What the page's last Go computed with and answered, for its worksheet; none before the page's first
    // Go and after Clear Form.
    std::optional<LandingSheetRecord> LastGoSheet;

    void CommandGo1_Click() override;
    void CommandClear1_Click() override;
    void CommandCopyT_Click();

  protected:
    void Build() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void BuildMenus();
    void SetTabOrder();
};

Form1LForm& Form1L();
// Whether the page is loaded and shown; asking does not load it.
bool Form1LIsVisible();
