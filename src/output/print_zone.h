// Lines laid out in print zones of 14 columns, as a line printer lays out a report.
#pragma once

#include <string>
#include <string_view>

inline constexpr int PrintZoneWidth = 14;

// One line built item by item. Columns count characters (not bytes) from 0.
class PrintZoneLine {
  public:
    // Text as it stands; an empty text writes nothing.
    PrintZoneLine& Text(std::string_view text);
    // A space for zero or more, or a minus sign, then the magnitude in its shortest form with the
    // regional decimal separator, then one space: 23500 is " 23500 ", -0.5 is "-0.5 ".
    PrintZoneLine& Number(double value);
    // Spaces up to the next zone boundary: the smallest multiple of 14 above the current column.
    PrintZoneLine& Zone();

    int Column() const { return column_; }
    const std::string& Line() const { return line_; }

  private:
    std::string line_;
    int column_ = 0;
};
