// What the takeoff and landing pages share in their windows: colours, the entry rows of their frames,
// the runway-condition list.
#pragma once

#include "pages/result_lines.h"
#include "ui/controls.h"

namespace PageColors {
constexpr ui::Color Red = ui::Colors::Red;
constexpr ui::Color DarkRed = ui::Colors::DarkRed;
// The bar across the top of a page that shows the aircraft's identification.
constexpr ui::Color IdentBack = ui::Colors::Navy;
} // namespace PageColors

// The temperature's unit.
constexpr const char* DegreeC = "\xC2\xB0 C";

// A colour the core asks for, as the controls take it.
ui::Color ToPageColor(const TextColour& colour);

// One entry row of a frame: caption, box and unit side by side at the given top (twips).
void PlaceRow(QWidget* frame, int top, ui::Label& caption, const char* text, ui::TextBox& box,
              ui::Label& unit, const char* unitText, int unitWidth);

// Fills a page's runway-condition list: "Dry Runway" shown, no entry chosen.
void UpdateCombo1(ui::ComboBox& combo);
