// The obstacle clearance requirement. Each method is a chart of lines of constant required gradient in
// the (D, H) plane, drawn as straight lines; the requirement is interpolated linearly between the two
// lines around the point and extends beyond the outer lines unclamped.
#include "takeoff/gradients/obstacle_gradient.h"

#include "base/shared_state.h"
#include "charts/piecewise.h"

namespace {

// Requirement between line k and line k + 1. The gradient steps are the chart's own decimals (2.1, not
// 18.7 - 16.6 in binary), so a point on a line gives that line's gradient exactly.
double BetweenLines(double lineK, double lineNext, double value, double gradientNext, double gradientStep) {
    double r = (lineNext - value) / (lineNext - lineK);
    return gradientNext + gradientStep * r;
}

// Distance lines are tested from the second line on: the first k with D < L(k+1) wins, else the last
// segment takes the rest.
int DistanceSegment(const double* lines, int lineCount, double distance) {
    for (int k = 0; k < lineCount - 2; ++k)
        if (distance < lines[k + 1]) return k;
    return lineCount - 2;
}

// Height lines: the first k with H > L(k+1) wins, else the last segment.
int HeightSegment(const double* lines, int lineCount, double height) {
    for (int k = 0; k < lineCount - 2; ++k)
        if (height > lines[k + 1]) return k;
    return lineCount - 2;
}

// Keeps the line values where the chart registers hold them (they are scratch to every caller).
void KeepLines(const double* lines, int lineCount) {
    for (int k = 0; k < lineCount; ++k)
        ChartRegisters.BandValue[k] = lines[k];
}

// The near case: required gradient against the slope r from 35 ft above the end of the takeoff distance
// to the top of the obstacle.
double NearRequirement(double r) {
    static constexpr double Bounds[] = {0.01131974,  0.030154904, 0.050108511, 0.070994832,
                                        0.090046831, 0.119907613, 0.139473684};
    static constexpr PolyPiece Pieces[] = {
        {0, 88.3412516541899},
        {-0.25363, 112.459974971545, -151.311876301496},
        {0.61551, 66.3419101715677, 422.242115627628},
        {-2.37939, 183.625503503531, -725.570814591792},
        {-2.3434, 152.603022544365, -295.744347108345},
        {4.20293, 17.8324263746572, 393.579652843084},
        {-0.25669, 102.21776257482},
        {1.289, 91.1354548087503},
    };
    return Evaluate(MakeLine(Bounds, Pieces), r);
}

// Above screen height with no distance to climb in: no finite slope exists, so the requirement is set far
// beyond any gradient the aircraft reaches and the trial weight fails.
constexpr double UnreachableGradient = 1000;

} // namespace

void ObstacleGradientCalc() {
    double h = PerfInputs.ObstacleHeight;
    double d = TakeoffWork.ObstacleDistFromTO;
    if (h <= 700 && d <= 10000)
        ObstacleGradientNear();
    else
        ObstacleGradientFar();
}

void ObstacleGradientFar() {
    double h = PerfInputs.ObstacleHeight;
    double d = TakeoffWork.ObstacleDistFromTO;
    TakeoffWork.ObstacleCase = ObstacleCheckKind::SecondSegment;

    // The 6 % line in distance form; the height lines continue it beyond.
    double limit = h < 850 ? 16.68 * h + 322 : 16.935484 * h + 104.839;
    if (d < limit) {
        static constexpr double Gradient[] = {18, 16, 14, 12, 10, 9, 8, 7, 6};
        static constexpr double Step[] = {2, 2, 2, 2, 1, 1, 1, 1};
        double lines[9] = {
            h < 1050 ? 5.71428571428571 * h + 9.09494701772928e-13 : 5.53333333333333 * h + 190,
            6.375 * h + 137.5,
            h < 1050 ? 7.142857 * h + 250 : 7 * h + 400,
            8.4375 * h + 93.75,
            h < 1200 ? 10.1 * h + 130 : 9.933333 * h + 330,
            h < 1050 ? 11.666667 * h - 250 : 11.111111 * h + 333.333,
            12.5 * h + 250,
            14.306818 * h + 339.773,
            limit,
        };
        KeepLines(lines, 9);
        int k = DistanceSegment(lines, 9, d);
        TakeoffWork.ObstacleGradReq = BetweenLines(lines[k], lines[k + 1], d, Gradient[k + 1], Step[k]);
        return;
    }
    static constexpr double Gradient[] = {6, 5, 4, 3, 2.5};
    static constexpr double Step[] = {1, 1, 1, 0.5};
    double lines[5] = {
        d < 14500 ? 0.059952 * d - 19.305 : 0.059048 * d - 6.19,
        d < 21000 ? 0.051163 * d - 24.419 : 0.050588 * d - 12.353,
        d < 23500 ? 0.04 * d - 15 : 0.039286 * d + 1.786,
        d < 26500 ? 0.02963 * d - 10.185 : 0.029778 * d - 14.111,
        d < 26000 ? 0.025034 * d - 17.897 : 0.025333 * d - 25.667,
    };
    KeepLines(lines, 5);
    int k = HeightSegment(lines, 5, h);
    TakeoffWork.ObstacleGradReq = BetweenLines(lines[k], lines[k + 1], h, Gradient[k + 1], Step[k]);
}

void ObstacleGradientNear() {
    double h = PerfInputs.ObstacleHeight;
    double d = TakeoffWork.ObstacleDistFromTO;
    ChartRegisters.ChartResult = h;

    double nearLimit = 3421.73913 - 2.17391304347826 * h;
    if (d < nearLimit) {
        TakeoffWork.ObstacleCase = ObstacleCheckKind::NearObstacle;
        if (d == 0) {
            TakeoffWork.ObstacleGradReq = h <= 35 ? 0 : UnreachableGradient;
            return;
        }
        TakeoffWork.ObstacleGradReq = NearRequirement((h - 35) / d);
        return;
    }

    TakeoffWork.ObstacleCase = ObstacleCheckKind::SecondSegment;
    double z10 = 20.274914 * h + 558.763;
    if (d < z10) {
        static constexpr double Gradient[] = {18.7, 16.6, 14.4, 12.3, 11.2, 10.2, 9.1, 8, 7, 5.9, 4.9};
        static constexpr double Step[] = {2.1, 2.2, 2.1, 1.1, 1.0, 1.1, 1.1, 1.0, 1.1, 1.0};
        double lines[11] = {
            5.384615 * h + 130.769,
            5.986667 * h + 209.333,
            6.814815 * h + 269.63,
            8.102703 * h + 226.108,
            8.842857 * h + 252.143,
            9.8875 * h + 233.75,
            11.025641 * h + 233.333,
            h < 500 ? 12.272727 * h + 363.636 : 12.5 * h + 250,
            14.236842 * h + 383.158,
            16.969697 * h + 375.758,
            z10,
        };
        KeepLines(lines, 11);
        int k = DistanceSegment(lines, 11, d);
        TakeoffWork.ObstacleGradReq = BetweenLines(lines[k], lines[k + 1], d, Gradient[k + 1], Step[k]);
        return;
    }
    static constexpr double Gradient[] = {4.9, 3.8, 2.7, 1.7};
    static constexpr double Step[] = {1.1, 1.1, 1.0};
    double lines[4] = {
        0.049322 * d - 27.559,
        0.0375 * d - 20,
        0.027273 * d - 19.091,
        0.016271 * d - 18.576,
    };
    KeepLines(lines, 4);
    int k = HeightSegment(lines, 4, h);
    TakeoffWork.ObstacleGradReq = BetweenLines(lines[k], lines[k + 1], h, Gradient[k + 1], Step[k]);
}
