// The takeoff and landing pages' "Print/Save Output" and "Print" menus: the output editor and the
// printing dialog, with both pages made known to them.
#pragma once

// Names the page in front ("Takeoff" or "Landing") and shows the output editor, which builds that page's
// worksheet when it is not open yet; the page stays usable.
void ShowOutputEditorFor(const char* pageName);

// Names the page in front, shows the printing dialog and disables the page until the dialog closes.
void ShowPrintDialogFor(const char* pageName);

// Makes both pages known to the editor and the dialog; the menus above do it themselves.
void RegisterPerformancePagesForOutput();
