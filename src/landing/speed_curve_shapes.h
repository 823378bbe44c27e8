// The parabola shapes (a2, a1) shared by the Vref, approach climb speed and approach speed charts.
#pragma once

#include "charts/piecewise.h"

namespace SpeedCurveShape {

struct Shape {
    double a2;
    double a1;
};

constexpr Shape Q1{5.00000000001659e-07, -0.0135000000000564};
constexpr Shape Q2{-5.00000000073721e-07, 0.0205000000025075};
constexpr Shape Q3{-5.00000000034107e-07, 0.0245000000015017};
constexpr Shape Q4{-5.00000000034018e-07, 0.0255000000014978};
constexpr Shape Q5{5.00000000002726e-07, -0.01950000000012};
constexpr Shape Q6{-6.66666666654902e-07, 0.0276666666662262};
constexpr Shape Q7{-6.66666666930077e-07, 0.0303333333440202};
constexpr Shape Q8{6.66666666473359e-07, -0.0216666666594302};
constexpr Shape Q9{6.66666666672876e-07, -0.024333333333584};
constexpr Shape Q10{-1.3333333330055e-06, 0.0533333333210609};
constexpr Shape Q11{1.33333333383846e-06, -0.0506666666871598};
constexpr Shape Q12{-1.00000000019115e-06, 0.0470000000084135};

// The piece a2·W² + a1·W + a0 of a shape.
constexpr PolyPiece Parabola(Shape s, double a0) {
    return PolyPiece{a0, s.a1, s.a2};
}
// The straight piece a1·W + a0.
constexpr PolyPiece Straight(double a1, double a0) {
    return PolyPiece{a0, a1};
}
// A constant piece.
constexpr PolyPiece Constant(double a0) {
    return PolyPiece{a0};
}

// The weight breaks of every line of these charts, lb.
constexpr double WeightBreaks[] = {16000, 18000, 19500, 21000, 23000};

} // namespace SpeedCurveShape
