// The airport data file commands of the takeoff and landing pages' File menus, on the pages' boxes.
#pragma once

#include "ui/controls.h"

// Takeoff page, File > Save Airport Data: writes TextInfo(1) and Text1(1) to Text1(13) to a file the
// user names; a failed write is reported and leaves an existing file as it was.
void SaveTakeoffAirportData(const ui::TextBox& TextInfo1, const ui::ControlArray<ui::TextBox>& Text1);

// Takeoff page, File > Open: fills TextInfo(1) and Text1(1) to Text1(13) from a file, all or nothing.
void OpenTakeoffAirportData(ui::TextBox& TextInfo1, ui::ControlArray<ui::TextBox>& Text1);

// Landing page, File > Open: reads 11 values and, on sheet 1, fills TextInfo(1) and Text1(1) to Text1(6)
// (elevation to temperature) from values 1 to 7, all or nothing. Values 8 to 11 (the takeoff page's wind
// and obstacle entries) set no landing box, and the landing weight never comes from a file.
void OpenLandingAirportData(ui::TextBox& TextInfo1, ui::ControlArray<ui::TextBox>& Text1);
