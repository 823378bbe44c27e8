// Pressure altitude and wind component.
#include "pages/pressure_wind.h"

#include <cmath>

double PressureAltFromAltimeter(double elevation, double altimeter) {
    double p;
    // For example, 1013 hPa becomes 1013*100/3385.7 ≈ 29.92 inHg. A setting of 29.42 at an
    // elevation of 500 ft gives 0.50*1000 + 500 = 1000 ft.
    if (altimeter > 100) {
        p = (29.92 - altimeter * 100 / 3385.7) * 1000 + elevation;
    } else {
        p = (29.92 - altimeter) * 1000 + elevation;
    }
    return std::floor(p);
}

double HeadwindComponent(double windDirection, double windSpeed, double runwayHeading) {
    constexpr double Pi = 3.14159265358979;
    // With the wind straight down the runway (direction equal to heading), the angle is -180°, cos
    // is -1, and the result is +windSpeed as headwind.
    double angle = (runwayHeading - windDirection - 180) * Pi / 180;
    return -windSpeed * std::cos(angle);
}
