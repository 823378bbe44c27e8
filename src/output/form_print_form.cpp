// The printing-options dialog.
#include "output/form_print_form.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "base/shared_state.h"
#include "output/output_pages.h"
#include "ui/services.h"

namespace {
// The page that CurrentPage names, exactly; nothing for any other name.
ui::Form* CurrentPageForm() {
    const OutputPage* page = FindOutputPage(AppState.CurrentPage);
    return page && page->Form ? &page->Form() : nullptr;
}

void EnableCurrentPage() {
    if (ui::Form* page = CurrentPageForm()) page->SetEnabled(true);
}
} // namespace

void TellPrintOutcome(const ui::PrintOutcome& outcome) {
    switch (outcome.End) {
    case ui::PrintOutcome::Ending::Printed:
    case ui::PrintOutcome::Ending::Cancelled:
        return;
    case ui::PrintOutcome::Ending::PrinterFailed:
        ui::MsgBox(PrintingErrorText, ui::MsgBoxStyle::OKOnly, "");
        return;
    case ui::PrintOutcome::Ending::FileNotWritten:
        ui::MsgBox(std::string(PdfNotWrittenText) + "\n" + outcome.File + " (" + outcome.Reason + ")",
                   ui::MsgBoxStyle::OKOnly + ui::MsgBoxStyle::Exclamation, "");
        return;
    }
}

FormPrintForm& FormPrint() {
    return ui::FormSlot<FormPrintForm>::Get();
}

void FormPrintForm::Build() {
    SetCaption("Printing Options");
    QMainWindow* window = Window();
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(ui::TwipsToPixels(3375), ui::TwipsToPixels(2805));
    QWidget* client = Client();
    Label1.Create(client, "Print Form As Is.........", 165, 105, 1995, 255);
    Label1.SetFont("MS Sans Serif", 9.75);
    CommandPrnGraph.Create(client, "Print Screen", 2000, 70, 1215, 315);
    CommandCancel.Create(client, "Cancel", 1020, 1080, 1215, 315);
    CommandPrnGraph.Click = [this] { CommandPrnGraph_Click(); };
    CommandCancel.Click = [this] { CommandCancel_Click(); };
}

void FormPrintForm::CommandPrnGraph_Click() {
    ui::Form* page = CurrentPageForm();
    if (!page) return;
    // A disabled window draws its controls greyed: enable the page first, then take its picture.
    page->SetEnabled(true);
    const QImage image = page->Client()->grab().toImage();
    // The job, and the PDF file it suggests without a printer, are named for the page.
    const std::string jobName =
        AppState.CurrentPage == PageName::WB ? "Weight and balance page" : AppState.CurrentPage + " page";
    TellPrintOutcome(ui::Services().Printer->PrintImage(image, jobName));
    Unload();
}

void FormPrintForm::CommandCancel_Click() {
    Unload();
}

void FormPrintForm::Form_Unload(int& Cancel) {
    // Every way out, the close box and the window manager's close included, gives the page back.
    EnableCurrentPage();
}
