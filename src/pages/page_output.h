// The takeoff and landing pages' "Print/Save Output" and "Print" menus: the output editor and the
// printing dialog, with both pages made known to them; and the records their worksheets are made from.
#pragma once

#include "output/worksheets.h"

class Form1TForm;
class Form1LForm;

// Names the page in front ("Takeoff" or "Landing") and shows the output editor, which builds that page's
// worksheet when it is not open yet; the page stays usable.
void ShowOutputEditorFor(const char* pageName);

// Names the page in front, shows the printing dialog and disables the page until the dialog closes.
void ShowPrintDialogFor(const char* pageName);

// Makes both pages known to the editor and the dialog; the menus above do it themselves.
void RegisterPerformancePagesForOutput();

// The record of a Go that has just run on the page, for the page's worksheet: the entries as the Go read
// them, the option buttons, runway condition and limit message it ran with, and its output texts.
TakeoffSheetRecord TakeoffSheetAtGo(Form1TForm& page);
LandingSheetRecord LandingSheetAtGo(Form1LForm& page);
