// What the takeoff and landing pages share in their windows.
#include "pages/page_helpers.h"

#include <vector>

#include "base/shared_state.h"

// Red 0x12, Green 0x34 and Blue 0x56 give 0x563412.
ui::Color ToPageColor(const TextColour& colour) {
    // The core's colours are RGB; the controls take 0x00BBGGRR.
    return static_cast<ui::Color>(colour.Red) | static_cast<ui::Color>(colour.Green) << 8 |
           static_cast<ui::Color>(colour.Blue) << 16;
}

void PlaceRow(QWidget* frame, int top, ui::Label& caption, const char* text, ui::TextBox& box,
              ui::Label& unit, const char* unitText, int unitWidth) {
    // The caption runs from 120 to 2320 and the box from 2400 to 3650, so the unit at 3720 follows
    // just after the box.
    caption.Create(frame, text, 120, top + 15, 2200, 285);
    box.Create(frame, 2400, top, 1250, 315);
    unit.Create(frame, unitText, 3720, top + 15, unitWidth, 285);
}

void UpdateCombo1(ui::ComboBox& combo) {
    combo.Clear();
    // The text is set before the items are added, so "Dry Runway" shows with no entry chosen.
    combo.SetText(RunwayConditionKind::ListText[0]);
    for (const char* entry : RunwayConditionKind::ListText)
        combo.AddItem(entry);
}

void SetPageTabOrder(ui::ControlArray<ui::TextBox>& boxes, int firstBoxes,
                     std::initializer_list<ui::Control*> others) {
    // Each widget is linked to the one after it. With fewer than two widgets, no order is set.
    std::vector<QWidget*> order;
    for (int i = 1; i <= firstBoxes; ++i)
        order.push_back(boxes(i).Widget());
    for (ui::Control* control : others)
        order.push_back(control->Widget());
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FitPageToWindow(ui::Form& page, ui::Frame& frame0, int minWidth, int minHeight) {
    if (page.GetWindowState() == ui::WindowState::Minimized) return;
    // The frame takes the scale size as it stands, before the least size below is enforced.
    frame0.Move(0, 0, page.ScaleWidth(), page.ScaleHeight());
    if (page.Width() < minWidth) page.SetWidth(minWidth);
    if (page.Height() < minHeight) page.SetHeight(minHeight);
}

void ShowEntryMessages(const std::string& messages, ui::TextBox& TextOutputA, ui::TextBox& TextOutputB,
                       ui::Label& LabelWarning, ui::TextBox& firstBox) {
    // The failed-check list shows in red. ShowResultsView sets the colour back on the next
    // successful Go.
    TextOutputA.SetForeColor(PageColors::Red);
    TextOutputA.SetText(messages);
    TextOutputB.SetText("");
    LabelWarning.SetCaption("");
    firstBox.SetFocus();
}
