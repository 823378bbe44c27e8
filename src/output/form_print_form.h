// The printing-options dialog FormPrint: prints the window of the page in front as it looks; and how
// every print of the program tells a failure.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/services.h"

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

// The message of a print that the printer did not print.
inline constexpr const char* PrintingErrorText =
    "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected";
// The message of a print into a PDF file (no printer installed) that could not be written, followed by
// the file and the system's reason.
inline constexpr const char* PdfNotWrittenText = "The print could not be saved.";

// Tells the pilot how a print failed, by its cause: the printing-error message only when a printer was
// involved; the PDF file and why it could not be written; nothing for a print made or a file choice
// cancelled. Every print of the program (a page's Print Screen, the output editor's Print) ends here.
void TellPrintOutcome(const ui::PrintOutcome& outcome);
