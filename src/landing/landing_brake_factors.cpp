// The wind and slope factors of the brake-energy and turn-around landing weight charts, by case, in the
// weight W (lb): tailwind and headwind in lb per kt, downhill and uphill in lb per percent of slope.
//
// AUTO spoilers with anti-ice on: the chart's own factors F(W), as stated. The other three cases are
// supplied, not the aircraft's certified data: AUTO with anti-ice off takes F; both manual-spoiler cases take
// 0.95 F(W / 0.95) (the ratio of the manual to the AUTO lines, an engineering guess), so that a manual result
// is 0.95 x the AUTO one through wind and slope. Each is projected onto its case's weight breaks and piece
// degrees by node interpolation (ends at 10000 and 28000 lb).
//
// The given lines are copied as the chart states them; every other line is supplied by the rule above.
// The supplied lines are not the aircraft's certified chart data.
// Written by tools/landing_charts.py --write; edit the generator, not this file.
#include "landing/landing_brake_tables.h"

namespace {

// clang-format off
// Tailwind
constexpr double AutoAntiIceLine0Breaks[] = {18000, 20000, 22000};
constexpr PolyPiece AutoAntiIceLine0Pieces[] = {{-28.194, 0.012809}, {-1394.088, 0.146814000022726, -3.22900000059789e-06}, {1302.362, -0.117178500010002, 3.22950000023803e-06}, {-136.383, 0.019268}};
// Headwind
constexpr double AutoAntiIceLine1Breaks[] = {16000, 18000, 19000};
constexpr PolyPiece AutoAntiIceLine1Pieces[] = {{-30.43033, 0.00568733332999982}, {38.52967, -0.00293200005547495, 2.69333335013964e-07}, {-24.50633, 0.005418}, {-29.61733, 0.00568700000000186}};
// Downhill
constexpr double AutoAntiIceLine2Breaks[] = {16500, 20000, 23000};
constexpr PolyPiece AutoAntiIceLine2Pieces[] = {{-10.74546, 0.0215272727999836}, {-40464.30772, 9.36548637439723, -0.000807647418704703, 3.09670455571441e-08, -4.44511267555134e-13}, {-126600.63366, 22.1755435306838, -0.00144518632415559, 4.16149705128301e-08, -4.45957464303452e-13}, {477.33636, -0.000490908999979496}};
// Uphill
constexpr double AutoAntiIceLine3Breaks[] = {15500, 16500, 17500, 18500, 19500, 20500, 21500, 22000};
constexpr PolyPiece AutoAntiIceLine3Pieces[] = {{3.35, 0.0151727272000015}, {5807.53633, -0.700713631950903, 2.20272725890907e-05}, {-6181.06367, 0.752468185704931, -2.20090910236719e-05}, {-4640.42726, 0.536045452602295, -1.46727272167289e-05}, {-10615.59085, 1.13064090290898, -2.93545452923355e-05}, {-5748.21371, 0.594736370559845, -1.46727274464931e-05}, {-12824.81376, 1.24110001215332, -2.93636366536451e-05}, {-40.71818, 0.01517272739999}, {120.88182, 0.00782727259999514}};

constexpr PiecewiseLine AutoAntiIceLines[] = {
    MakeLine(AutoAntiIceLine0Breaks, AutoAntiIceLine0Pieces),
    MakeLine(AutoAntiIceLine1Breaks, AutoAntiIceLine1Pieces),
    MakeLine(AutoAntiIceLine2Breaks, AutoAntiIceLine2Pieces),
    MakeLine(AutoAntiIceLine3Breaks, AutoAntiIceLine3Pieces),
};

// Tailwind
constexpr double AutoLine0Breaks[] = {18000, 20000, 22000};
constexpr PolyPiece AutoLine0Pieces[] = {{-28.19400026918955, 0.012809000026918956}, {-1394.088054752832, 0.146814005946278, -3.22900016069389e-06}, {-118.618001153108, 0.018460500052414}, {-136.383, 0.019268}};
// Headwind
constexpr double AutoLine1Breaks[] = {16000, 19000};
constexpr PolyPiece AutoLine1Pieces[] = {{-30.430329326630773, 0.005687333262662898}, {1356.6424781609871, -0.23607858401628598, 1.3999674670501547e-05, -2.692223746759843e-10}, {-29.61733, 0.00568700000000186}};
// Downhill
constexpr double AutoLine2Breaks[] = {16500, 19000, 20500, 22000, 23000};
constexpr PolyPiece AutoLine2Pieces[] = {{-11.345097299015057, 0.021587236529885107}, {-40464.30772, 9.36548637439723, -0.000807647418704703, 3.09670455571441e-08, -4.44511267555134e-13}, {2459.626304504419, -0.2238050817746232, 6.054565284658649e-06}, {-35791.876055013134, 5.070287540494519, -0.0002371990427236144, 3.70858604703668e-09}, {5047.193657150983, -0.4355455264313333, 1.0276746509962485e-05}, {477.33636, -0.000490908999979496}};
// Uphill
constexpr double AutoLine3Breaks[] = {15500, 16500, 17500, 18500, 19500, 20500, 21500, 22000};
constexpr PolyPiece AutoLine3Pieces[] = {{3.3499951090528635, 0.015172727689096213}, {5807.535212335002, -0.7007134899894214, 2.2027268082377e-05}, {-6181.065588528137, 0.7524684148339598, -2.20090978633444e-05}, {-4640.4245526924005, 0.5360451474930259, -1.46727186221016e-05}, {-25.938544648610225, 0.0151681768736711}, {-5748.20718872459, 0.5947357100716945, -1.46727107252741e-05}, {-12824.812941316019, 1.2410999332325645, -2.936363475194015e-05}, {-40.71793920486244, 0.01517271620021616}, {120.88182, 0.00782727259999514}};

constexpr PiecewiseLine AutoLines[] = {
    MakeLine(AutoLine0Breaks, AutoLine0Pieces),
    MakeLine(AutoLine1Breaks, AutoLine1Pieces),
    MakeLine(AutoLine2Breaks, AutoLine2Pieces),
    MakeLine(AutoLine3Breaks, AutoLine3Pieces),
};

// Tailwind
constexpr double ManualAntiIceLine0Breaks[] = {17000, 19000, 21000};
constexpr PolyPiece ManualAntiIceLine0Pieces[] = {{-26.7843, 0.012809}, {-1014.8583815021514, 0.11332735386522512, -2.4939028865282894e-06}, {1123.406418913734, -0.10549517958272733, 3.0999013658130156e-06}, {-129.56385, 0.019268}};
// Headwind
constexpr double ManualAntiIceLine1Breaks[] = {14500, 15500, 16500, 17500, 18500};
constexpr PolyPiece ManualAntiIceLine1Pieces[] = {{-28.9088135, 0.00568733332999982}, {-17.896611757731268, 0.004193724358059923, 5.063081260813211e-08}, {36.6031865, -0.00293200005547495, 2.8350877369890946e-07}, {-290.88672018294415, 0.03617998523464494, -8.840131752598932e-07}, {52.9804865216783, -0.00317655000244311, 2.4210000006882e-07}, {-28.1364635, 0.00568700000000186}};
// Downhill
constexpr double ManualAntiIceLine2Breaks[] = {15500, 17000, 18000, 18500, 20000, 21000};
constexpr PolyPiece ManualAntiIceLine2Pieces[] = {{-10.208187, 0.0215272727999836}, {-7785.279032155462, 1.4614560151563187, -8.87202137416662e-05, 1.8183227659541675e-09}, {-455.01153120094733, 0.07370780120609399, -1.540726249167492e-06}, {125.49265572598496, 0.013724496114027348}, {155418.73934089803, -24.111062224360104, 0.0012484689424501405, -2.152262458846839e-08}, {1319.6993486176318, -0.10364991629344926, 2.8934352581408793e-06}, {357.0519511795784, 0.002952576386464132}};
// Uphill
constexpr double ManualAntiIceLine3Breaks[] = {14500, 16000, 17000, 18000, 19000, 20000};
constexpr PolyPiece ManualAntiIceLine3Pieces[] = {{3.1825, 0.0151727272000015}, {-15143.906099099657, 3.1585132146067636, -0.0002163876156945399, 4.941292461840544e-09}, {2690.682576077428, -0.3016512254078206, 9.26697918340979e-06}, {6920.3964659486155, -0.7777148214203176, 2.2635031925075054e-05}, {3843.213250340302, -0.396004431508951, 1.0926378212740842e-05}, {6853.3845625533, -0.687002107243745, 1.790362066910674e-05}, {126.76399412417177, 0.007401334559846148}};

constexpr PiecewiseLine ManualAntiIceLines[] = {
    MakeLine(ManualAntiIceLine0Breaks, ManualAntiIceLine0Pieces),
    MakeLine(ManualAntiIceLine1Breaks, ManualAntiIceLine1Pieces),
    MakeLine(ManualAntiIceLine2Breaks, ManualAntiIceLine2Pieces),
    MakeLine(ManualAntiIceLine3Breaks, ManualAntiIceLine3Pieces),
};

// Tailwind
constexpr double ManualLine0Breaks[] = {17000, 20000, 22000};
constexpr PolyPiece ManualLine0Pieces[] = {{-26.7843, 0.012809}, {-371.279970666492, 0.005842896190401372, 3.4836055732456368e-06, -1.1069460110692457e-10}, {-668.435202005059, 0.0694226929355358, -1.166388207803158e-06}, {-129.56385, 0.019268}};
// Headwind
constexpr double ManualLine1Breaks[] = {14500, 16500, 18500};
constexpr PolyPiece ManualLine1Pieces[] = {{-28.9088135, 0.00568733332999982}, {-3851.7033400520017, 0.9816477978429041, -9.317964160843016e-05, 3.941977705238248e-09, -6.232825351948368e-14}, {-5704.08826430962, 1.1799284846969227, -9.03076670589126e-05, 3.0552463645654816e-09, -3.8283932944608245e-14}, {-28.1364635, 0.00568700000000186}};
// Downhill
constexpr double ManualLine2Breaks[] = {15500, 18000, 18500, 21000};
constexpr PolyPiece ManualLine2Pieces[] = {{-10.208187, 0.0215272727999836}, {-59295.18911090969, 14.26258111476655, -0.001281151181332725, 5.116182843725641e-08, -7.653324384943815e-13}, {125.49265572598496, 0.013724496114027348}, {792680.2764562623, -160.06706747665922, 0.012115399972717681, -4.0721143792536627e-07, 5.128732036894073e-12}, {357.0519511795784, 0.002952576386464132}};
// Uphill
constexpr double ManualLine3Breaks[] = {14500, 17500, 20000};
constexpr PolyPiece ManualLine3Pieces[] = {{3.1825, 0.0151727272000015}, {369212.61004872335, -92.33888653317884, 0.00864953464114468, -3.5946205295974243e-07, 5.592680128672944e-12}, {-196711.9845157145, 39.88120211676628, -0.003019200742023018, 1.0124473285812267e-07, -1.2682177074379003e-12}, {126.76399412417177, 0.007401334559846148}};

constexpr PiecewiseLine ManualLines[] = {
    MakeLine(ManualLine0Breaks, ManualLine0Pieces),
    MakeLine(ManualLine1Breaks, ManualLine1Pieces),
    MakeLine(ManualLine2Breaks, ManualLine2Pieces),
    MakeLine(ManualLine3Breaks, ManualLine3Pieces),
};

// clang-format on

} // namespace

// clang-format off
const BrakeLimitFactors FactorsAutoAntiIce{AutoAntiIceLines[0], AutoAntiIceLines[1], AutoAntiIceLines[2], AutoAntiIceLines[3]};
const BrakeLimitFactors FactorsAuto{AutoLines[0], AutoLines[1], AutoLines[2], AutoLines[3]};
const BrakeLimitFactors FactorsManualAntiIce{ManualAntiIceLines[0], ManualAntiIceLines[1], ManualAntiIceLines[2], ManualAntiIceLines[3]};
const BrakeLimitFactors FactorsManual{ManualLines[0], ManualLines[1], ManualLines[2], ManualLines[3]};
// clang-format on
