// Pressure altitude from the altimeter setting, and the runway wind component.
#pragma once

// Pressure altitude in whole feet (rounded down). An altimeter setting above 100 is taken as hPa.
double PressureAltFromAltimeter(double elevation, double altimeter);

// Wind component along the runway in kt: positive headwind, negative tailwind.
double HeadwindComponent(double windDirection, double windSpeed, double runwayHeading);
