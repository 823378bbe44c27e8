// Brake-energy-limited takeoff weight: the flaps 20 and flaps 8 brake-energy charts with their wind factors.
#pragma once

void BrakeEnergyLimitTO();       // writes MtowBrakeEnergy
void BrakeEnergyWeightFlaps20(); // the charts; only BrakeEnergyLimitTO calls them
void BrakeEnergyWeightFlaps8();
