// The airport report: the text the lookup form shows after a search, built from AirportDbState, with the
// readable fuel and surface texts and each runway end's magnetic heading and slope for the picker.
#pragma once

#include <cstdint>
#include <string>

#include "airportdb/airport_db.h"

constexpr const char* AirportNotInDbText = "Database does not contain this item!";

// Cuts every field of the found airport and of its runway rows to MaxShownFieldLength, marked (the
// decoder has cut all but the linking fields already).
void CapAirportDbFields();

// FuelText = the readable fuel list of an airport's fuel codes (field 19), grades in a fixed order.
void ReadFuel(std::string code);
// SurfaceText = the readable surface and condition of a runway's surface code (field 4).
void FindRWYsurface(std::string code);
// MagVariation, TrueHeading and MagHeading of one end of runway row `runway`; `end` is 1 for the base
// end, 0 for the reciprocal end. MagHeading is -9999 when the end has no true heading.
void FindMagHeading(int16_t runway, int16_t end);
// The slope of one end of runway row `runway` in percent, rounded to hundredths, 0 below 0.02;
// sets SlopeWork.
double FindRunwaySlope(int16_t runway, bool baseEnd);

struct AirportReport {
    std::string Text; // lines joined by CR LF
    // Where the identifier stands in the first line, in characters; length 0 when there is nothing to mark.
    int IdentStart = 0;
    int IdentLength = 0;
};

// The report of the last search, its fields capped first (CapAirportDbFields). Stores every runway end's
// heading and slope for the picker (RwyEndMagHeading, 9999 for an end without heading; RwyEndSlope).
AirportReport BuildAirportReport();

// The position of "(" + identifier + ")" in the report, as the identifier's start and length in
// characters; length 0 when the airport was not found or the text does not hold it.
void FindIdentifierSpan(AirportReport& report);
