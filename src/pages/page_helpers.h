// What the takeoff and landing pages share in their windows: colours, the entry rows of their frames,
// the runway-condition list.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "pages/result_lines.h"
#include "ui/controls.h"
#include "ui/form.h"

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

// The page's tab order: its entry boxes 1 to `firstBoxes`, then the other controls as given.
void SetPageTabOrder(ui::ControlArray<ui::TextBox>& boxes, int firstBoxes,
                     std::initializer_list<ui::Control*> others);

// The page's resize: the page frame fills the window, which never gets smaller than the least size; a
// minimized window is left alone.
void FitPageToWindow(ui::Form& page, ui::Frame& frame0, int minWidth, int minHeight);

// Go with entries that failed their checks: the list in red in the left result box, the right box and the
// limit message emptied, the focus back on the first box.
void ShowEntryMessages(const std::string& messages, ui::TextBox& TextOutputA, ui::TextBox& TextOutputB,
                       ui::Label& LabelWarning, ui::TextBox& firstBox);

// The entry boxes' texts for the checks, indexed from 1 like the boxes (element 0 unused).
template <class Texts> Texts BoxTexts(const ui::ControlArray<ui::TextBox>& boxes) {
    Texts texts;
    for (int i = 1; i < static_cast<int>(texts.size()) && i <= boxes.Count(); ++i)
        texts[static_cast<size_t>(i)] = boxes(i).Text();
    return texts;
}

// Puts back the texts the checks rewrote (leaving a box whose text is unchanged untouched).
template <size_t N>
void PutBackBoxTexts(const std::array<std::string, N>& texts, ui::ControlArray<ui::TextBox>& boxes) {
    for (int i = 1; i < static_cast<int>(N) && i <= boxes.Count(); ++i)
        if (boxes(i).Text() != texts[static_cast<size_t>(i)]) boxes(i).SetText(texts[static_cast<size_t>(i)]);
}

// What a page shows after its computation: both result boxes, the left one's colour, and the limit
// message with its colour.
template <class ResultsView>
void ShowResultsView(const ResultsView& view, ui::TextBox& TextOutputA, ui::TextBox& TextOutputB,
                     ui::Label& LabelWarning) {
    TextOutputA.SetForeColor(ToPageColor(view.TextOutputAColour));
    TextOutputA.SetText(view.TextOutputA);
    TextOutputB.SetText(view.TextOutputB);
    LabelWarning.SetForeColor(ToPageColor(view.LabelWarningColour));
    LabelWarning.SetCaption(view.LabelWarning);
}
