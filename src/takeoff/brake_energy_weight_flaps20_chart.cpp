// Brake-energy weight chart, flaps 20: four option cases, lines at 0 to 14000 ft, wind factors.
//
// Lines copied from the chart readings: flaps 20 APR armed anti-ice off at 6000 ft (L3b) and 8000 ft
// (L4b) with its tailwind factor and the light and heavy pieces of its headwind factor; flaps 8 APR off
// anti-ice off at 0 ft (E0) and 2000 ft (E1) with both factors (and the 4 lb term); the flaps 8 APR armed
// anti-ice off tailwind factor; the non-limiting constant 25000.
// Every other line is the node fit (pieces through equally spaced nodes; end pieces to -49 deg F and to the
// page's hottest temperature at the line's altitude) of this target:
// - the weight falls by d_j(T) from the line of 2000 (j - 1) ft to that of 2000 j ft, with
//   d_j = d_ref (1 + 0.23 (j - 1)) / (1 + 0.23 (j_ref - 1)): flaps 20 d_ref = L3b - L4b (j_ref 4), flaps 8
//   d_ref = E0 - E1 (j_ref 1); flaps 20 4000 ft = L3b + d_3, 10000 ft = L4b - d_5, and so on up;
//   flaps 8 2000 j ft = 2000 (j - 1) ft line - d_j;
// - APR off has the APR-armed lines of the same flaps; anti-ice on the anti-ice-off lines + 500 lb.
// Wind factors (W from 14000 to 25000 lb): the flaps 20 headwind factor's two quartics pass through five
// equally spaced nodes of min(light piece, heavy piece); every other missing factor is the node fit of the
// flaps 20 APR armed anti-ice off factor (flaps 20) or of the flaps 8 APR off anti-ice off factor (flaps 8,
// the tailwind factor without the 4 lb) onto its own breaks; a factor with the same structure is a copy.
// Written by tools/limit_charts.py from the rule above; do not edit by hand.
// clang-format off
#include "charts/band_helpers.h"
#include "takeoff/limit_chart_tables.h"

namespace {

// APR armed, anti-ice off
constexpr PolyPiece L0P[] = {{25000}};
constexpr PolyPiece L1P[] = {{25000}};
constexpr PolyPiece L2P[] = {{26378.455609551922, -33.259190658703716}};
constexpr double L3B[] = {78.8664};
constexpr PolyPiece L3P[] = {{25680.054, -35.922959}, {25575.244, -34.594}};
constexpr double L4B[] = {42.0243, 53.1579, 74.413, 85.9514};
constexpr PolyPiece L4P[] = {{24861.873, -39.205489}, {25332.68, -50.408676}, {25916.976, -76.797742, 0.28965309}, {24241.001, -32.721175}, {24172.606, -31.925439}};
constexpr double L5B[] = {0.5263, 18.9474, 33.1174, 58.6235, 73.1984};
constexpr PolyPiece L5P[] = {{23932.34192307692, -42.934753852071005}, {23932.34192307692, -42.934753852071005}, {23932.34192307692, -42.934753852071005}, {23502.42218450123, -15.369982365404178, -0.4403450741176116}, {23531.096158282762, -41.673672627537094}, {22656.18063713388, -29.72101353732634}};
constexpr double L6B[] = {-26.3968, -4.5344, 23.4008, 43.0364, 68.5425};
constexpr PolyPiece L6P[] = {{22891.46076923077, -47.11075355621302}, {22891.46076923077, -47.11075355621302}, {22891.46076923077, -47.11075355621302}, {22937.513195559106, -49.07873868186416}, {27085.30385986671, -194.67116461335314, 1.1435381115217764}, {21093.830757921452, -28.877677041359686}};
constexpr double L7B[] = {-28.6235, -2.7126, 29.4737, 57.4089};
constexpr PolyPiece L7P[] = {{21739.22953846154, -51.73348811242604}, {21739.22953846154, -51.73348811242604}, {21739.22953846154, -51.73348811242604}, {22493.340901418414, -77.3193956488696}, {20617.10630016452, -44.6374490995733}};
constexpr PiecewiseLine Case0Lines[] = {
    MakeLine(L0P),
    MakeLine(L1P),
    MakeLine(L2P),
    MakeLine(L3B, L3P),
    MakeLine(L4B, L4P),
    MakeLine(L5B, L5P),
    MakeLine(L6B, L6P),
    MakeLine(L7B, L7P),
};
constexpr double L8B[] = {19000, 23000};
constexpr PolyPiece L8P[] = {{240.82, -0.002041}, {103117.09425, -19.8552003517495, 0.00143473907345311, -4.60224084735997e-08, 5.52947319716839e-13}, {230.626, -0.001021}};
constexpr double L9B[] = {17500, 19500, 21500};
constexpr PolyPiece L9P[] = {{22.10667, 0.0013606666600015}, {158343.52840137272, -34.31545867140491, 0.002787137085442125, -1.0052374466928183e-07, 1.3584380199455e-12}, {59.858, -0.00068}, {59.858, -0.00068}};
// APR off, anti-ice off
constexpr PolyPiece L10P[] = {{25000}};
constexpr PolyPiece L11P[] = {{25000}};
constexpr PolyPiece L12P[] = {{26378.455609551922, -33.259190658703716}};
constexpr double L13B[] = {69.1322, 86.4876, 93.719};
constexpr PolyPiece L13P[] = {{25680.054, -35.922959}, {26041.813554775414, -45.80509935532265, 0.06725193362094768}, {25575.244, -34.594}, {25575.244, -34.594}};
constexpr double L14B[] = {41.2397, 65.2066, 81.5289, 88.3471};
constexpr PolyPiece L14P[] = {{24861.873, -39.205489}, {25948.07331702882, -77.85892822350156, 0.29861356001282674}, {25637.78310705493, -68.71068596091706, 0.2312941221312498}, {24218.210311596813, -32.44163377715526}, {24172.606, -31.925439}};
constexpr double L15B[] = {10.8678, 41.8595, 62.314, 79.6694};
constexpr PolyPiece L15P[] = {{23932.34192307692, -42.934753852071005}, {23932.34192307692, -42.934753852071005}, {24643.523246482426, -59.9244771742679}, {25967.855431717024, -116.65754242993381, 0.569382525044844}, {22632.29363734974, -29.427638250324733}};
constexpr double L16B[] = {-30.4545, -6.9008, 18.719, 36.4876, 57.9752, 74.0909};
constexpr PolyPiece L16P[] = {{22891.46076923077, -47.11075355621302}, {22891.46076923077, -47.11075355621302}, {22891.46076923077, -47.11075355621302}, {22891.46076923077, -47.11075355621302}, {22699.472089956438, -23.48786836634359, -0.5032157176751668}, {26487.55146745562, -175.23582886982248, 0.9872199990532544}, {20879.572527528395, -26.40128805515573}};
constexpr double L17B[] = {-24.876, -0.9091, 30.0826, 55.9091, 66.0331};
constexpr PolyPiece L17P[] = {{21739.22953846154, -51.73348811242604}, {21739.22953846154, -51.73348811242604}, {21739.22953846154, -51.73348811242604}, {19629.579298758657, 70.30175010861942, -1.725470901493214}, {21670.578486637372, -62.67344566533745}, {19457.36151096398, -29.156664298516965}};
constexpr PiecewiseLine Case1Lines[] = {
    MakeLine(L10P),
    MakeLine(L11P),
    MakeLine(L12P),
    MakeLine(L13B, L13P),
    MakeLine(L14B, L14P),
    MakeLine(L15B, L15P),
    MakeLine(L16B, L16P),
    MakeLine(L17B, L17P),
};
constexpr double L18B[] = {19000, 23000};
constexpr PolyPiece L18P[] = {{240.82, -0.002041}, {103117.09425, -19.8552003517495, 0.00143473907345311, -4.60224084735997e-08, 5.52947319716839e-13}, {230.626, -0.001021}};
constexpr double L19B[] = {17500, 18500, 19500, 20500, 21500};
constexpr PolyPiece L19P[] = {{22.106670000140614, 0.001360666659991456}, {21.474647682527618, 0.0014318945719677871, -2.0064200554213663e-09}, {59.857999999292495, -0.0006799999999637179}, {59.858, -0.00068}, {59.85800000000349, -0.0006800000000003372, 8.125944361836446e-21}, {59.858, -0.00068}};
// APR armed, anti-ice on
constexpr PolyPiece L20P[] = {{25000}};
constexpr PolyPiece L21P[] = {{25000}};
constexpr PolyPiece L22P[] = {{25000}};
constexpr PolyPiece L23P[] = {{25000}};
constexpr double L24B[] = {32.266, 42.5123};
constexpr PolyPiece L24P[] = {{25361.873, -39.205489}, {25379.08642494612, -39.73897393603545}, {25348.604367622087, -39.02195657108384}};
constexpr double L25B[] = {5.8621, 36.0099};
constexpr PolyPiece L25P[] = {{24432.34192307692, -42.934753852071005}, {24432.34192307692, -42.934753852071005}, {24528.032296070953, -45.59208900140574}};
constexpr double L26B[] = {-30.197, -11.2808, 5.2709, 25.5665, 45.468};
constexpr PolyPiece L26P[] = {{23391.46076923077, -47.11075355621302}, {23391.46076923077, -47.11075355621302}, {23391.46076923077, -47.11075355621302}, {23391.46076923077, -47.11075355621302}, {22788.53835285197, -6.552755342859329, -0.6639736134954662}, {23612.498798303466, -54.86407335853993}};
constexpr double L27B[] = {-31.1823, -10.6897, 10, 29.9015, 44.0887};
constexpr PolyPiece L27P[] = {{22239.22953846154, -51.73348811242604}, {22239.22953846154, -51.73348811242604}, {22239.22953846154, -51.73348811242604}, {22239.22953846154, -51.73348811242604}, {21014.81107809969, 22.31168170641126, -1.1068599871867524}, {23238.6999744592, -76.92958071004242}};
constexpr PiecewiseLine Case2Lines[] = {
    MakeLine(L20P),
    MakeLine(L21P),
    MakeLine(L22P),
    MakeLine(L23P),
    MakeLine(L24B, L24P),
    MakeLine(L25B, L25P),
    MakeLine(L26B, L26P),
    MakeLine(L27B, L27P),
};
constexpr double L28B[] = {19000, 23000};
constexpr PolyPiece L28P[] = {{240.82, -0.002041}, {103117.09425, -19.8552003517495, 0.00143473907345311, -4.60224084735997e-08, 5.52947319716839e-13}, {230.626, -0.001021}};
constexpr double L29B[] = {17500, 19500, 21500};
constexpr PolyPiece L29P[] = {{22.10667, 0.0013606666600015}, {158343.52840137272, -34.31545867140491, 0.002787137085442125, -1.0052374466928183e-07, 1.3584380199455e-12}, {59.858, -0.00068}, {59.858, -0.00068}};
// APR off, anti-ice on
constexpr PolyPiece L30P[] = {{25000}};
constexpr PolyPiece L31P[] = {{25000}};
constexpr PolyPiece L32P[] = {{25000}};
constexpr PolyPiece L33P[] = {{25000}};
constexpr double L34B[] = {30.6849, 44.0183};
constexpr PolyPiece L34P[] = {{25361.873, -39.205489}, {25073.847342016183, -22.10772889922594, -0.25130275808976155}, {25316.72428691593, -38.68728482669099}};
constexpr double L35B[] = {3.653, 38.5388};
constexpr PolyPiece L35P[] = {{24432.34192307692, -42.934753852071005}, {24432.34192307692, -42.934753852071005}, {24540.12186234713, -45.731414341505186}};
constexpr double L36B[] = {-33.6073, -21.1872, -3.2877, 23.5616, 37.8082};
constexpr PolyPiece L36P[] = {{23391.46076923077, -47.11075355621302}, {23391.46076923077, -47.11075355621302}, {23391.46076923077, -47.11075355621302}, {23391.46076923077, -47.11075355621302}, {23391.46076923077, -47.11075355621302}, {23751.944584801393, -56.645294094260954}};
constexpr double L37B[] = {-34.7032, -23.7443, -9.863, 7.1233, 31.2329, 40.1826};
constexpr PolyPiece L37P[] = {{22239.22953846154, -51.73348811242604}, {22239.22953846154, -51.73348811242604}, {22239.22953846154, -51.73348811242604}, {22239.22953846154, -51.73348811242604}, {22239.22953846154, -51.73348811242604}, {22239.22953846154, -51.73348811242604}, {23269.27562878682, -77.36762055595342}};
constexpr PiecewiseLine Case3Lines[] = {
    MakeLine(L30P),
    MakeLine(L31P),
    MakeLine(L32P),
    MakeLine(L33P),
    MakeLine(L34B, L34P),
    MakeLine(L35B, L35P),
    MakeLine(L36B, L36P),
    MakeLine(L37B, L37P),
};
constexpr double L38B[] = {19000, 21000, 23000, 24000};
constexpr PolyPiece L38P[] = {{240.81995595587955, -0.002040996853991396}, {609.4513110969071, -0.04084316099248214, 1.021079677258439e-06}, {1873.7808077261445, -0.15462013369272973, 3.5720704484057453e-06}, {230.626, -0.001021}, {230.626, -0.001021}};
constexpr double L39B[] = {17500, 18500, 19500, 20500, 21500};
constexpr PolyPiece L39P[] = {{22.106670000140614, 0.001360666659991456}, {22.124226175470284, 0.0013596634499726179}, {59.858000026196976, -0.0006800000027977312, 7.457929508585393e-17}, {59.858, -0.00068}, {59.85800000000349, -0.0006800000000003372, 8.125944361836446e-21}, {59.858, -0.00068}};

constexpr LimitWeightCase Cases[] = {
    {1, 0, 3000, Case0Lines, 8, MakeLine(L8B, L8P), MakeLine(L9B, L9P), 0},
    {0, 0, 3000, Case1Lines, 8, MakeLine(L18B, L18P), MakeLine(L19B, L19P), 0},
    {1, 1, 7000, Case2Lines, 8, MakeLine(L28B, L28P), MakeLine(L29B, L29P), 0},
    {0, 1, 7000, Case3Lines, 8, MakeLine(L38B, L38P), MakeLine(L39B, L39P), 0},
};

constexpr LimitWeightChart Chart{Cases, 4, true, InterpAlt0to14000};

} // namespace

const LimitWeightChart& BrakeEnergyWeightFlaps20Table() { return Chart; }
// clang-format on
