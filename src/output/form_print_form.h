// The printing-options dialog FormPrint: prints the window of the page in front as it looks.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

class FormPrintForm : public ui::Form {
  public:
    ui::Label Label1;
    ui::CommandButton CommandPrnGraph, CommandCancel;

    // Prints the window of the page named by CurrentPage, enables the page and closes the dialog; with
    // another name nothing is printed and the dialog stays.
    void CommandPrnGraph_Click();
    // Enables the page and closes the dialog.
    void CommandCancel_Click();

  protected:
    void Build() override;
    void Form_Unload(int& Cancel) override;
};

// The dialog's one instance, created and loaded on first use.
FormPrintForm& FormPrint();
