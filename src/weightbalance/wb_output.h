// The weight-and-balance page's "Save Output / Print" and "Print" menus: the output editor with the
// loading sheet, and the printing dialog; and the record the loading sheet is made from.
#pragma once

#include "output/worksheets.h"

class Form1WBForm;

// Names the page in front "WB" and shows the output editor, which builds the loading sheet when it is not
// open yet; the page stays usable.
void ShowWBOutputEditor();

// Names the page in front "WB", shows the printing dialog and disables the page until the dialog closes.
void ShowWBPrintDialog();

// Makes the page known to the editor and the dialog; the menus above do it themselves.
void RegisterWBPageForOutput();

// The record of a Go that has just computed on the page, for the loading sheet: the station and fuel rows
// as the Go read them, the warning, the station counts and the results.
WBSheetRecord WBSheetAtGo(Form1WBForm& page);
