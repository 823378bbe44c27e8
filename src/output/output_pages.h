// The pages that the output editor and the printing dialog serve. Each page puts its entries here from
// its own source file, so that the editor and the dialog find a page by the name in CurrentPage without
// knowing the page's form.
#pragma once

#include <functional>
#include <string>

#include "output/worksheets.h"

namespace ui {
class Form;
}

struct OutputPage {
    // The page's form, loaded on first use.
    std::function<ui::Form&()> Form;
    // The record the page's worksheet is made from: that of the page's last Go, or before it the page's
    // entries as they stand without results. Only the entry of the page's own kind is set.
    std::function<TakeoffSheetRecord()> TakeoffSheet;
    std::function<LandingSheetRecord()> LandingSheet;
    std::function<WBSheetRecord()> WBSheet; // without the date, which the editor adds
};

// Puts a page in place under its name ("Takeoff", "Landing" or "WB"); returns true, so that a page file
// can do it while the program starts.
bool RegisterOutputPage(const std::string& pageName, OutputPage page);
// The page of that exact name, or nothing.
const OutputPage* FindOutputPage(const std::string& pageName);
