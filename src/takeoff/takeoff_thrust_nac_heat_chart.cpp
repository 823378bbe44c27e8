// clang-format off
// Takeoff thrust chart, NAC HT. 14 altitude lines at -1000 to 12000 ft, limit lines below and above 4000 ft.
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
constexpr PolyPiece L0P[] = {{85.9962555556, 0.103406388889}, {85.9282555556, 0.100390388889, -3.235e-05}, {85.8772555556, 0.105572388889, -0.00011398}, {86.0312555556, 0.0965833888889}, {86.4712555556, 0.0902763888889}};
constexpr double L1B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L1P[] = {{87.346, 0.098464}, {87.278, 0.095448, -3.235e-05}, {87.227, 0.10063, -0.00011398}, {87.381, 0.091641}, {87.821, 0.085334}};
constexpr double L2B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L2P[] = {{88.1273843368, 0.0998423866042}, {88.0619223896, 0.0969389567097, -3.11425587153e-05}, {88.0128259292, 0.101927542158, -0.000109725775653}, {88.1610779861, 0.093274050341}, {88.5846552917, 0.0872024547361}};
constexpr double L3B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L3P[] = {{89.0838957639, 0.101529702917}, {89.0215407083, 0.0987640728056, -2.96645006944e-05}, {88.9747744167, 0.103515894833, -0.000104518076944}, {89.1159902778, 0.0952731066806}, {89.5194641667, 0.0894896752778}};
constexpr double L4B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L4P[] = {{90.2155342813, 0.103525948938}, {90.1568549563, 0.100923348288, -2.79158259375e-05}, {90.1128454625, 0.105395058025, -9.8356903875e-05}, {90.245736875, 0.0976381690187}, {90.625426625, 0.092195661625}};
constexpr double L5B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L5P[] = {{91.5222998889, 0.105831124667}, {91.4678651333, 0.103416783156, -2.58965344444e-05}, {91.4270390667, 0.107565031733, -9.12422564444e-05}, {91.5503177778, 0.100369237356}, {91.9025426667, 0.0953204137778}};
constexpr double L6B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L6P[] = {{93.0041925868, 0.108445230104}, {92.9545712396, 0.10624437741, -2.36066262153e-05}, {92.9173552292, 0.110025815958, -8.31741346528e-05}, {93.0297329861, 0.103466311691}, {93.3508122917, 0.0988639317361}};
constexpr double L7B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L7P[] = {{94.661212375, 0.11136826525}, {94.616973275, 0.10940613105, -2.104610125e-05}, {94.58379395, 0.1127774107, -7.41525385e-05}, {94.6839825, 0.106929392025}, {94.9702355, 0.1028262155}};
constexpr double L8B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L8P[] = {{96.4933592535, 0.114600230104}, {96.4550712396, 0.112902044076, -1.82149595486e-05}, {96.4263552292, 0.115819815958, -6.41774679861e-05}, {96.5130663194, 0.110758478358}, {96.7608122917, 0.107207265069}};
constexpr double L9B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L9P[] = {{98.5006332222, 0.118141124667}, {98.4688651333, 0.116732116489, -1.51132011111e-05}, {98.4450390667, 0.119153031733, -5.32489231111e-05}, {98.5169844444, 0.114953570689}, {98.7225426667, 0.112007080444}};
constexpr double L10B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L10P[] = {{100.683034281, 0.121990948937}, {100.658354956, 0.120896348287, -1.17408259375e-05}, {100.639845463, 0.122777058025, -4.1366903875e-05}, {100.695736875, 0.119514669019}, {100.855426625, 0.117225661625}};
constexpr double L11B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L11P[] = {{103.040562431, 0.126149702917}, {103.023540708, 0.125394739472, -8.09783402778e-06}, {103.010774417, 0.126691894833, -2.85314102778e-05}, {103.049323611, 0.124441773347}, {103.159464167, 0.122863008611}};
constexpr double L12B[] = {-38.952, 12.2853, 53.5953, 69.7671};
constexpr PolyPiece L12P[] = {{105.57321767, 0.130617386604}, {105.56442239, 0.130227290043, -4.18422538194e-06}, {105.557825929, 0.130897542158, -1.47424423194e-05}, {105.577744653, 0.129734883674}, {105.634655292, 0.128919121403}};
constexpr PolyPiece L13P[] = {{108.281, 0.135394}};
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
constexpr PolyPiece L14P[] = {{99.99, -0.105675}};
constexpr double L15B[] = {-5.553, 18.623, 38.5327};
constexpr PolyPiece L15P[] = {{101.132, -0.125701}, {101.111786361, -0.129341129426}, {101.201945415, -0.134182403864}, {100.182360766, -0.107722159742}};

constexpr ThrustChartTable Chart{AltitudeLines, 14, MakeLine(L14P), MakeLine(L15B, L15P)};

} // namespace

const ThrustChartTable& TakeoffThrustNacHeatTable() { return Chart; }
// clang-format on
