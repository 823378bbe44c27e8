// Maximum continuous thrust setting, from one of three charts chosen by the anti-ice selection.
#pragma once

void McThrustCalc(); // writes McThrustPct

// The charts; only McThrustCalc calls them.
void McThrustNoAntiIce();
void McThrustNacHeat();
void McThrustFullAntiIce();
