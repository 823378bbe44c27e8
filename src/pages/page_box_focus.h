// Key handling shared by the performance pages' input boxes: Enter moves on, the arrows move up and
// down in the page's own order, every other key goes through the box's filter.
#pragma once

#include "pages/page_keys.h"
#include "ui/controls.h"

struct PageBoxMoves {
    int (*Enter)(int index);
    int (*Up)(int index);
    int (*Down)(int index);
    int (*Filter)(int index, int keyAscii);
};

inline void MovePageFocus(ui::ControlArray<ui::TextBox>& boxes, ui::CommandButton& go, int index,
                          int target) {
    if (target == GoButton)
        go.SetFocus();
    else if (target != index && target >= 1 && target <= boxes.Count())
        boxes(target).SetFocus();
}

inline void PageBoxKeyPress(ui::ControlArray<ui::TextBox>& boxes, ui::CommandButton& go,
                            const PageBoxMoves& moves, int index, int& KeyAscii) {
    if (KeyAscii == ui::KeyCodes::Return) {
        KeyAscii = 0;
        MovePageFocus(boxes, go, index, moves.Enter(index));
        return;
    }
    KeyAscii = moves.Filter(index, KeyAscii);
}

inline void PageBoxKeyDown(ui::ControlArray<ui::TextBox>& boxes, ui::CommandButton& go,
                           const PageBoxMoves& moves, int index, int& KeyCode) {
    if (KeyCode == ui::KeyCodes::Up) {
        KeyCode = 0;
        MovePageFocus(boxes, go, index, moves.Up(index));
    } else if (KeyCode == ui::KeyCodes::Down) {
        KeyCode = 0;
        MovePageFocus(boxes, go, index, moves.Down(index));
    }
}
