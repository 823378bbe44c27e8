// The weight-and-balance page's "Save Output / Print" and "Print" menus: the output editor with the
// loading sheet, and the printing dialog.
#pragma once

// Names the page in front "WB" and shows the output editor, which builds the loading sheet when it is not
// open yet; the page stays usable.
void ShowWBOutputEditor();

// Names the page in front "WB", shows the printing dialog and disables the page until the dialog closes.
void ShowWBPrintDialog();

// Makes the page known to the editor and the dialog; the menus above do it themselves.
void RegisterWBPageForOutput();
