// Folder src/takeoff/gradients/: the climb-gradient procedures, the obstacle requirement and the gradient
// charts; it includes src/base/ and src/charts/.
//
// The net climb gradients after takeoff: second segment, near obstacle and final segment, each a chart
// interpolated between two altitude bands and corrected for wind, anti-ice and (not the final segment)
// APR off. Results in percent; ChartResult holds the final value on return.
#pragma once

// Dispatchers by FlapsTO: flaps 8 when it is 1, flaps 20 for any other value.
void NetSecondSegGradientCalc(); // also writes TakeoffResults.NetSecondSegGradient
void NearObstacleGradientCalc(); // result in ChartResult only

// At FinalSegAltitude and the climb-out temperature in ChartTemp; writes NetFinalSegGradient.
void NetFinalSegGradientCalc();

// The four chart procedures behind the dispatchers, at PressureAlt.
void SecondSegGradientFlaps8();
void SecondSegGradientFlaps20();
void NearObstacleGradientFlaps8();
void NearObstacleGradientFlaps20();

// The correction curves, exposed for their own checks. G in percent, factors in percent per knot.
namespace ClimbCorrections {
double SecondSegHeadwindFactor(double g);
double SecondSegTailwindFactor(double g);
double SecondSegNacHeat(double g);
double SecondSegFullAntiIce(double g);
double SecondSegAprOff(double g);
double FinalSegTailwindFactor(double g);
double FinalSegHeadwindFactor(double g);
double FinalSegNacHeat(double g);
double FinalSegFullAntiIce(double g);
} // namespace ClimbCorrections
