// The takeoff computation. Nothing is computed yet: the page stores its entries and stops here.
#include "takeoff/takeoff_driver.h"

void CalcTakeoff() {}
