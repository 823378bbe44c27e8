// The weight-and-balance page's entry boxes: the focus selects the text, the key filter, Enter and the
// arrows, and the scroll bar that follows the focus.
#include <algorithm>

#include "base/shared_state.h"
#include "weightbalance/form1wb_form.h"
#include "weightbalance/wb_keys.h"

ui::Control* Form1WBForm::BoxControl(WBBox box) {
    switch (box.kind) {
    case WBBox::Seat:
        return box.index >= 1 && box.index <= WBSeatRows ? &TextSeat1(box.index) : nullptr;
    case WBBox::Bagg:
        return box.index >= 1 && box.index <= WBBaggRows ? &TextBagg1(box.index) : nullptr;
    case WBBox::Fuel:
        return box.index >= 1 && box.index <= WBFuelBoxes ? &FuelBox(box.index) : nullptr;
    case WBBox::Go:
        return &CommandGo1;
    default:
        return nullptr;
    }
}

void Form1WBForm::WireBoxKeys() {
    auto wire = [this](ui::TextBox& box, WBBox which) {
        box.GotFocus = [this, which] { Box_GotFocus(which); };
        box.KeyPress = [this, which](int& KeyAscii) { Box_KeyPress(which, KeyAscii); };
        box.KeyDown = [this, which](int& KeyCode, int) { Box_KeyDown(which, KeyCode); };
    };
    for (int i = 1; i <= WBSeatRows; ++i)
        wire(TextSeat1(i), {WBBox::Seat, i});
    for (int j = 1; j <= WBBaggRows; ++j)
        wire(TextBagg1(j), {WBBox::Bagg, j});
    for (int k = 1; k <= WBFuelBoxes; ++k)
        wire(FuelBox(k), {WBBox::Fuel, k});
}

void Form1WBForm::Box_GotFocus(WBBox box) {
    if (auto* text = dynamic_cast<ui::TextBox*>(BoxControl(box))) {
        text->SetSelStart(0);
        text->SetSelLength(static_cast<int>(text->Text().size()));
        ScrollIntoView(box);
    }
}

void Form1WBForm::ScrollIntoView(WBBox box) {
    // With many stations the rows below the page's bottom are reached by the scroll bar; a box that takes
    // the focus there (Enter, the arrows) brings the bar along, so that what is typed can be seen.
    if (!VScroll1.Visible() || (box.kind != WBBox::Seat && box.kind != WBBox::Bagg)) return;
    const ui::Control& frame =
        box.kind == WBBox::Seat ? static_cast<const ui::Control&>(FrameLoad1) : FrameBags1;
    const ui::Control* control = BoxControl(box);
    const int top = frame.Top() + control->Top();
    const int bottom = top + control->Height();
    const int scrolled = VScroll1.Value();
    constexpr int Margin = 200; // the first row then shows its frame's caption too
    int value = scrolled;
    if (top < scrolled)
        value = top - Margin;
    else if (bottom > scrolled + ScaleHeight())
        value = bottom - ScaleHeight() + Margin;
    value = std::clamp(value, VScroll1.Min(), VScroll1.Max());
    if (value != scrolled) VScroll1.SetValue(value);
}

void Form1WBForm::MoveBoxFocus(WBBox target) {
    // A box hidden since the counts changed cannot take the focus: the move is skipped.
    ui::Control* control = BoxControl(target);
    if (control && control->Visible() && control->Enabled()) control->SetFocus();
}

void Form1WBForm::Box_KeyPress(WBBox box, int& KeyAscii) {
    if (KeyAscii == ui::KeyCodes::Return) {
        KeyAscii = 0;
        MoveBoxFocus(WBPageEnterTarget(box, WBData.NumSeats, WBData.NumBaggs));
        return;
    }
    KeyAscii = WBPageKeyFilter(box, KeyAscii);
}

void Form1WBForm::Box_KeyDown(WBBox box, int& KeyCode) {
    if (KeyCode == ui::KeyCodes::Up) MoveBoxFocus(WBPageUpTarget(box, WBData.NumSeats, WBData.NumBaggs));
    if (KeyCode == ui::KeyCodes::Down) MoveBoxFocus(WBPageDownTarget(box, WBData.NumSeats, WBData.NumBaggs));
}
