// BrakeEnergyLimitAuto: eight altitude lines (0 to 14000 ft by 2000 ft) in ChartTemp (°F), interpolated at
// PressureAlt by InterpAlt0to14000, then corrected by the wind and slope factors of its case.
//
// Supplied lines, not the aircraft's certified chart data. Rule: R(k, T) are the given lines of
// TurnAroundLimitAutoAntiIce; with anti-ice off a line adds (b/14000)(-223.82 - 12.875884 T), the difference
// of the two given 14000-ft lines; manual spoilers take 0.95 x the AUTO line of the same anti-ice case; a
// brake-energy line is 1.15 x the turn-around line of its case (the two ratios are engineering guesses). This
// chart: 1.15 (R + (b/14000) D). Pieces over the span -23.5058 to 108.5956 °F: p - 1 evenly spaced breaks
// from -23.5058 to 108.5956 for p >= 3, the midpoint for p = 2, none for p = 1 (the straight line through the
// model at both ends); straight end pieces, quadratic inner ones, by node interpolation (end spans down to
// min(-40, -23.5058 - 20) and up to 130 °F).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "base/shared_state.h"
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// 0 ft
constexpr double Line0Breaks[] = {-23.5058, 20.528, 64.5618, 108.5956};
constexpr PolyPiece Line0Pieces[] = {{22601.047765854633, -18.38774592851153}, {22608.68384281179, -17.364850944672224, 0.02969631822298036}, {22605.49745149104, -16.746364634412785, 0.007128869010181304}, {22585.91605, -15.982815}, {22585.91605, -15.982815}};
// 2000 ft
constexpr double Line1Breaks[] = {-23.5058, 20.528, 64.5618, 108.5956};
constexpr PolyPiece Line1Pieces[] = {{21724.745121428572, -21.00053525}, {21754.4201951578, -19.35438806169782, 0.0163231916675493}, {21717.745017232286, -17.188759986460006, -0.0021411122137083207}, {21723.626171428572, -17.41808745}, {21723.626171428572, -17.41808745}};
// 4000 ft
constexpr double Line2Breaks[] = {-23.5058, 9.5196, 42.5449, 75.5702, 108.5956};
constexpr PolyPiece Line2Pieces[] = {{20901.346366914826, -22.351730247720486}, {20920.876392857142, -20.6832238, 0.03563574}, {20924.01438608225, -20.80534414113759, 0.013837067139482042}, {20908.503542857143, -19.85207165}, {20908.503542857143, -19.85207165}, {20908.503542857143, -19.85207165}};
// 6000 ft
constexpr double Line3Breaks[] = {-23.5058, 20.528, 64.5618, 108.5956};
constexpr PolyPiece Line3Pieces[] = {{19867.775350088046, -24.100569698360154}, {19909.3129028162, -21.679440576105772, 0.027823338371599823}, {19869.300797129534, -18.620117297319094, -0.02625769708830428}, {19947.333214285714, -21.52400835}, {19947.333214285714, -21.52400835}};
// 8000 ft
constexpr double Line4Breaks[] = {-23.5058, 9.5196, 42.5449, 75.5702, 108.5956};
constexpr PolyPiece Line4Pieces[] = {{18914.377978580727, -24.9099726400978}, {18934.673935714287, -23.4344999, 0.0260373225}, {18930.506784332967, -22.917845788376027, 0.01774813665496086}, {18896.096035714287, -21.3539429}, {18896.096035714287, -21.3539429}, {18896.096035714287, -21.3539429}};
// 10000 ft
constexpr double Line5Breaks[] = {-23.5058, 9.5196, 42.5449, 75.5702, 108.5956};
constexpr PolyPiece Line5Pieces[] = {{18008.78607075119, -23.900737339437}, {18002.953957142858, -24.14885115}, {17995.462029460472, -23.3342469346466, -0.0028996968977177363}, {17946.25860535209, -22.535674958873976, 0.005513387536180137}, {17921.652407142858, -21.79342}, {17921.652407142858, -21.79342}};
// 12000 ft
constexpr double Line6Breaks[] = {-23.5058, 20.528, 64.5618, 108.5956};
constexpr PolyPiece Line6Pieces[] = {{17126.005028571428, -24.33332265}, {17118.05331889057, -24.511944509345803, 0.006792590476745302}, {17118.260928571428, -24.3826197}, {17118.260928571428, -24.3826197}, {17118.260928571428, -24.3826197}};
// 14000 ft
constexpr double Line7Breaks[] = {-23.5058, 20.528, 64.5618, 108.5956};
constexpr PolyPiece Line7Pieces[] = {{14950, -43.125}, {14950, -43.125}, {14950, -43.125}, {14950, -43.125}, {14950, -43.125}};

constexpr PiecewiseLine Lines[] = {
    MakeLine(Line0Breaks, Line0Pieces),
    MakeLine(Line1Breaks, Line1Pieces),
    MakeLine(Line2Breaks, Line2Pieces),
    MakeLine(Line3Breaks, Line3Pieces),
    MakeLine(Line4Breaks, Line4Pieces),
    MakeLine(Line5Breaks, Line5Pieces),
    MakeLine(Line6Breaks, Line6Pieces),
    MakeLine(Line7Breaks, Line7Pieces),
};
// clang-format on

} // namespace

const BrakeLimitChartTable BrakeEnergyLimitAutoTable{Lines, &FactorsAuto};

void BrakeEnergyLimitAuto() {
    LandingResults.MlwBrakeEnergy = RunBrakeLimitChart(BrakeEnergyLimitAutoTable);
}
