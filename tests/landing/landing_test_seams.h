// Replacements of the base chart and of the distance computation for the landing tests; each restores
// the program's own procedure when it goes out of scope.
#pragma once

#include "landing/landing_distance.h"
#include "landing/landing_searches.h"

class ReplacedBaseChart {
  public:
    explicit ReplacedBaseChart(LandingBandChart chart) { LandingDistBaseInUse = chart; }
    ~ReplacedBaseChart() { LandingDistBaseInUse = LandingDistBase; }
    ReplacedBaseChart(const ReplacedBaseChart&) = delete;
    ReplacedBaseChart& operator=(const ReplacedBaseChart&) = delete;
};

class ReplacedDistance {
  public:
    explicit ReplacedDistance(LandingDistanceProcedure procedure) { LandingDistanceInUse = procedure; }
    ~ReplacedDistance() { LandingDistanceInUse = CalcLandingDistance; }
    ReplacedDistance(const ReplacedDistance&) = delete;
    ReplacedDistance& operator=(const ReplacedDistance&) = delete;
};
