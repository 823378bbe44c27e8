// What the takeoff and landing pages share in their windows.
#include "pages/page_helpers_qt.h"

#include "base/shared_state.h"

ui::Color ToPageColor(const TextColour& colour) {
    // The core's colours are RGB; the controls take 0x00BBGGRR.
    return static_cast<ui::Color>(colour.Red) | static_cast<ui::Color>(colour.Green) << 8 |
           static_cast<ui::Color>(colour.Blue) << 16;
}

void PlaceRow(QWidget* frame, int top, ui::Label& caption, const char* text, ui::TextBox& box,
              ui::Label& unit, const char* unitText, int unitWidth) {
    caption.Create(frame, text, 120, top + 15, 2200, 285);
    box.Create(frame, 2400, top, 1250, 315);
    unit.Create(frame, unitText, 3720, top + 15, unitWidth, 285);
}

void UpdateCombo1(ui::ComboBox& combo) {
    combo.Clear();
    combo.SetText(RunwayConditionKind::ListText[0]);
    for (const char* entry : RunwayConditionKind::ListText)
        combo.AddItem(entry);
}
