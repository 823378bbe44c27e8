// Which controls Tab and Shift+Tab stop at: those the user can see where they stand.
#pragma once

class QWidget;

namespace ui {

// The widget property that holds a control's own Tab-stop setting (true when missing).
inline constexpr const char* TabStopProperty = "varkelTabStop";

// Lets Tab stop at a control of the window only when its own setting allows it, it is shown and its
// centre lies inside every frame it stands in (a frame smaller than its contents hides the rest); the
// others can still take the focus by a click or from the program.
void UpdateTabStops(QWidget* window);

} // namespace ui
