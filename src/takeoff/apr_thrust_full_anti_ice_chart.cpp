// clang-format off
// APR thrust chart, full anti-ice (one limit line). 14 altitude lines at -1000 to 12000 ft, limit lines below and above 4000 ft.
//
// Lines copied from the chart readings: the takeoff anti-ice-off 0-ft line L0 and 12000-ft line
// L12, the takeoff anti-ice-off limit lines (low and high altitude), the takeoff NAC HT and full low-altitude
// limit lines and the APR NAC HT limit line.
// Altitude lines (all six charts): Line_A = L0 + phi(A / 12000) (L12 - L0) + offset, phi(x) = 0.3977 x +
// 0.6023 x^2, offset 0 (anti-ice off), -0.14 (NAC HT), -0.28 (full); they keep L0's breaks and degrees
// (exact), the 12000-ft line is the straight line L12 + offset. The -1000-ft line is L0 - drop(T) + offset,
// drop straight in T with L0 - drop = 82 at -40 deg F and 96 at 104 deg F, the values the chart states.
// Limit lines (straight pieces, node fit on their breaks; the coldest piece from min(b1 - 20, -49 deg F), the
// hottest to 130 deg F, or to bm + 20 when 130 lies less than 5 above the last break bm): takeoff NAC HT / full high = its low line + (anti-ice-off high - anti-ice-off low);
// APR anti-ice off low / high = takeoff anti-ice-off low / high + (APR NAC HT - takeoff NAC HT low); APR full =
// takeoff full low + (APR NAC HT - takeoff NAC HT low).
// Written by tools/limit_charts.py from the rule above; do not edit by hand.
#include "takeoff/limit_chart_tables.h"

namespace {

constexpr double L0B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L0P[] = {{85.8562555556, 0.103406388889}, {85.7882555556, 0.100390388889, -3.235e-05}, {85.7372555556, 0.105572388889, -0.00011398}, {85.8912555556, 0.0965833888889}, {86.3312555556, 0.0902763888889}};
constexpr double L1B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L1P[] = {{87.206, 0.098464}, {87.138, 0.095448, -3.235e-05}, {87.087, 0.10063, -0.00011398}, {87.241, 0.091641}, {87.681, 0.085334}};
constexpr double L2B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L2P[] = {{87.9873843368, 0.0998423866042}, {87.9219223896, 0.0969389567097, -3.11425587153e-05}, {87.8728259292, 0.101927542158, -0.000109725775653}, {88.0210779861, 0.093274050341}, {88.4446552917, 0.0872024547361}};
constexpr double L3B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L3P[] = {{88.9438957639, 0.101529702917}, {88.8815407083, 0.0987640728056, -2.96645006944e-05}, {88.8347744167, 0.103515894833, -0.000104518076944}, {88.9759902778, 0.0952731066806}, {89.3794641667, 0.0894896752778}};
constexpr double L4B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L4P[] = {{90.0755342813, 0.103525948938}, {90.0168549563, 0.100923348288, -2.79158259375e-05}, {89.9728454625, 0.105395058025, -9.8356903875e-05}, {90.105736875, 0.0976381690187}, {90.485426625, 0.092195661625}};
constexpr double L5B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L5P[] = {{91.3822998889, 0.105831124667}, {91.3278651333, 0.103416783156, -2.58965344444e-05}, {91.2870390667, 0.107565031733, -9.12422564444e-05}, {91.4103177778, 0.100369237356}, {91.7625426667, 0.0953204137778}};
constexpr double L6B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L6P[] = {{92.8641925868, 0.108445230104}, {92.8145712396, 0.10624437741, -2.36066262153e-05}, {92.7773552292, 0.110025815958, -8.31741346528e-05}, {92.8897329861, 0.103466311691}, {93.2108122917, 0.0988639317361}};
constexpr double L7B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L7P[] = {{94.521212375, 0.11136826525}, {94.476973275, 0.10940613105, -2.104610125e-05}, {94.44379395, 0.1127774107, -7.41525385e-05}, {94.5439825, 0.106929392025}, {94.8302355, 0.1028262155}};
constexpr double L8B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L8P[] = {{96.3533592535, 0.114600230104}, {96.3150712396, 0.112902044076, -1.82149595486e-05}, {96.2863552292, 0.115819815958, -6.41774679861e-05}, {96.3730663194, 0.110758478358}, {96.6208122917, 0.107207265069}};
constexpr double L9B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L9P[] = {{98.3606332222, 0.118141124667}, {98.3288651333, 0.116732116489, -1.51132011111e-05}, {98.3050390667, 0.119153031733, -5.32489231111e-05}, {98.3769844444, 0.114953570689}, {98.5825426667, 0.112007080444}};
constexpr double L10B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L10P[] = {{100.543034281, 0.121990948937}, {100.518354956, 0.120896348287, -1.17408259375e-05}, {100.499845463, 0.122777058025, -4.1366903875e-05}, {100.555736875, 0.119514669019}, {100.715426625, 0.117225661625}};
constexpr double L11B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L11P[] = {{102.900562431, 0.126149702917}, {102.883540708, 0.125394739472, -8.09783402778e-06}, {102.870774417, 0.126691894833, -2.85314102778e-05}, {102.909323611, 0.124441773347}, {103.019464167, 0.122863008611}};
constexpr double L12B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L12P[] = {{105.43321767, 0.130617386604}, {105.42442239, 0.130227290043, -4.18422538194e-06}, {105.417825929, 0.130897542158, -1.47424423194e-05}, {105.437744653, 0.129734883674}, {105.494655292, 0.128919121403}};
constexpr PolyPiece L13P[] = {{108.141, 0.135394}};
constexpr PiecewiseLine AltitudeLines[] = {
    MakeLine(L0B, L0P),
    MakeLine(L1B, L1P),
    MakeLine(L2B, L2P),
    MakeLine(L3B, L3P),
    MakeLine(L4B, L4P),
    MakeLine(L5B, L5P),
    MakeLine(L6B, L6P),
    MakeLine(L7B, L7P),
    MakeLine(L8B, L8P),
    MakeLine(L9B, L9P),
    MakeLine(L10B, L10P),
    MakeLine(L11B, L11P),
    MakeLine(L12B, L12P),
    MakeLine(L13P),
};
constexpr double L14B[] = {10, 38.4127};
constexpr PolyPiece L14P[] = {{101.874, -0.106683}, {101.901012738, -0.10938427379}, {101.981563573, -0.111481258254}};

constexpr ThrustChartTable Chart{AltitudeLines, 14, MakeLine(L14B, L14P), MakeLine(L14B, L14P)};

} // namespace

const ThrustChartTable& AprThrustFullAntiIceTable() { return Chart; }
// clang-format on
