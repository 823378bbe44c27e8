// The landing computation. Nothing is computed yet: the page stores its entries and stops here.
#include "landing/landing_driver.h"

void CalcLanding() {}
