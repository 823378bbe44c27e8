// The takeoff page's answer after the computation: limit message, obstacle warning, result texts.
#pragma once

#include <string>

#include "pages/result_lines.h"

// The limit messages and other fixed texts of the takeoff result.
namespace TakeoffResultWords {
constexpr const char* NotLimited = "Weight Not Limited!";
constexpr const char* FieldLength = "Field Length Limited!";
constexpr const char* Climb = "Climb Limited!";
constexpr const char* BrakeEnergy = "Brake Energy Limited!";
constexpr const char* Sid = "SID Limited!";
constexpr const char* Obstacle = "Obstacle Limited!";
constexpr const char* OffChart = "Off the Takeoff Chart!";
constexpr const char* HighObstacle = "Obstacle Height Is Greater Than 1500 ft";
constexpr const char* NoData = "    No Data!";
} // namespace TakeoffResultWords

// What the takeoff page shows after Go: the two result boxes, the text colour of the left box, the
// limit message with its colour, and the obstacle warning (whose dark red is the page's own).
struct TakeoffResultsView {
    std::string TextOutputA;
    std::string TextOutputB;
    TextColour TextOutputAColour = ResultColour::Black;
    std::string LabelWarning;
    TextColour LabelWarningColour = ResultColour::Green;
    std::string Label2;
};

// The second half of the takeoff page's Go, called after CalcTakeoff has returned and ChartTemp is
// back in degrees C. Rounds the shown results in place, keeps both result texts in OutputTexts and
// returns what the page shows. The page then gives its first input box the focus.
TakeoffResultsView ShowTakeoffResults();

// The limit message for the maximum takeoff weight in ChartWeight, or an empty text when the weight
// is not limited. When ChartWeight differs from MaxTakeoffWeight, it first rounds ChartWeight and the
// four limit weights to tenths in place, and compares the rounded values.
std::string TakeoffLimitMessage();

// Rounds in place what the result texts show: weights, distance, pressure altitude and speeds to whole
// units, gradients and thrust settings to tenths; the second-segment gradient shows at least 1.6.
void RoundTakeoffResults();

// The left result text from the (rounded) results, each line ended by CR LF.
std::string TakeoffResultText1();
// The right result text; WindComponent is rounded to whole knots in place first.
std::string TakeoffResultText2();
