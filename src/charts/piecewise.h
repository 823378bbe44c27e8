// Folder src/charts/: piecewise-curve evaluation, band charts and band-interpolation helpers; it includes
// only src/base/.
//
// Piecewise polynomial lines: the one evaluator behind every chart line and correction curve.
#pragma once

#include <cstddef>
#include <initializer_list>

// One piece: c0 + c1·x + c2·x² + c3·x³ + c4·x⁴ (unused coefficients 0).
struct PolyPiece {
    double c0 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};

// A line with BreakCount breaks b1 < ... < bm and BreakCount + 1 pieces. The breaks are tested in
// ascending order as x < b; the first that holds selects its piece, and when none holds the last piece
// applies, so a value on a break takes the piece above it.
struct PiecewiseLine {
    const double* Breaks = nullptr;
    int BreakCount = 0;
    const PolyPiece* Pieces = nullptr;
};

// The value of one polynomial piece, highest power first, in double precision.
inline double EvaluatePiece(const PolyPiece& p, double x) {
    double x2 = x * x;
    double x3 = x2 * x;
    double x4 = x3 * x;
    return p.c4 * x4 + p.c3 * x3 + p.c2 * x2 + p.c1 * x + p.c0;
}

// The index of the piece that x selects.
inline int SelectPiece(const double* breaks, int breakCount, double x) {
    for (int i = 0; i < breakCount; ++i)
        if (x < breaks[i]) return i;
    return breakCount;
}

inline double Evaluate(const PiecewiseLine& line, double x) {
    return EvaluatePiece(line.Pieces[SelectPiece(line.Breaks, line.BreakCount, x)], x);
}

// Builds a line over static arrays: N breaks and N + 1 pieces.
template <std::size_t N>
constexpr PiecewiseLine MakeLine(const double (&breaks)[N], const PolyPiece (&pieces)[N + 1]) {
    return PiecewiseLine{breaks, static_cast<int>(N), pieces};
}
// A line of one piece and no break.
constexpr PiecewiseLine MakeLine(const PolyPiece (&pieces)[1]) {
    return PiecewiseLine{nullptr, 0, pieces};
}

// For curves written out in code: the breaks and pieces given in place.
double EvaluatePieces(double x, std::initializer_list<double> breaks,
                      std::initializer_list<PolyPiece> pieces);
