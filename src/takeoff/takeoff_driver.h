// The takeoff computation, run by the takeoff page's Go after the entries are stored.
#pragma once

void CalcTakeoff();
