// The landing page's answer after the computation: the warning label and the two result texts.
#pragma once

#include <string>

#include "pages/result_lines.h"

// The warnings and other fixed texts of the landing result.
namespace LandingResultWords {
constexpr const char* OffChart = "Off the Landing Chart!";
// The page's own wording, kept as it is: the landing worksheet reads the caption.
constexpr const char* FieldLengthOverRunway = "Lnding Field Length > Runway Length!";
constexpr const char* DistanceOverRunway = "Landing Distance > Runway Length!";
constexpr const char* NoData = "    No Data!";
} // namespace LandingResultWords

// What the landing page shows after Go: the two result boxes, the text colour of the left box and the
// warning label with its colour.
struct LandingResultsView {
    std::string TextOutputA;
    std::string TextOutputB;
    TextColour TextOutputAColour = ResultColour::Black;
    std::string LabelWarning;
    TextColour LabelWarningColour = ResultColour::Green;
};

// The second half of the landing page's Go, called after CalcLanding has returned and ChartTemp is back
// in degrees C. Rounds the shown results in place, computes the factored and dry field lengths from the
// rounded distances, keeps both result texts in OutputTexts and returns what the page shows. The page
// then gives its first input box the focus.
LandingResultsView ShowLandingResults();

// The left result text from the rounded results, each line ended by CR LF.
std::string LandingResultText1();
// The right result text; WindComponent is rounded to whole knots in place first. The dry-runway block
// follows on a runway that is not dry.
std::string LandingResultText2();
