// A vertical scroll bar control: a value between a minimum and a maximum, moved by small and large
// changes, with Change (value set or changed by a click) and Scroll (thumb dragged) events.
#pragma once

#include <functional>

#include "ui/controls.h"

class QScrollBar;

namespace ui {

class VScrollBar : public Control {
  public:
    void Create(QWidget* parent, int left, int top, int width, int height);
    int Value() const;
    void SetValue(int value);
    int Min() const;
    int Max() const;
    void SetMin(int value);
    void SetMax(int value);
    int SmallChange() const;
    int LargeChange() const;
    void SetSmallChange(int value);
    void SetLargeChange(int value);

    std::function<void()> Change;
    std::function<void()> Scroll;

  private:
    QScrollBar* bar_ = nullptr;
};

} // namespace ui
