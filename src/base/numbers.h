// Number handling shared by every subsystem: lenient and strict text-to-number, roundings, number texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads the leading number of a text: blanks and tabs are skipped anywhere before or inside it, an
// optional sign, digits with at most one "."; no exponent. Anything else ends the number. No digit,
// or a result that is not finite, gives 0. "1 200" reads 1200, "29.92abc" 29.92, "" 0.
double LenientNumber(std::string_view text);

// LenientNumber for an entry that must not silently become 0: nothing when the number is too large to
// hold (not finite), so that the box can be refused. "1" and 400 zeros gives nothing, "abc" 0.
std::optional<double> LenientEntryNumber(std::string_view text);

// The whole text, blanks around it aside, must be one number with no blank inside it ("1 70" is not)
// and a finite value; otherwise nothing.
std::optional<double> StrictNumber(std::string_view text);

// The leading number of a text that starts with one (after blanks and an optional sign), as
// LenientNumber reads it; nothing when the text does not start with a number or the number is too
// large to hold.
std::optional<double> LeadingNumber(std::string_view text);

// The text without the blanks and tabs at its ends.
std::string_view TrimBlanks(std::string_view text);

// Half up, as the displayed results are rounded: floor(x + 0.5).
double RoundHalfUp(double x);
// Half up to a number of decimals (1 for tenths): floor(x * 10^d + 0.5) / 10^d.
double RoundHalfUp(double x, int decimals);
// Half to even, where a rule asks for it.
double RoundHalfEven(double x);
// Down to the whole number at or below x.
double FloorWhole(double x);

// The number in its shortest decimal form up to 15 significant digits, without trailing zeros and
// without an exponent, "." as decimal separator. Minus zero reads "0". Used in every file.
std::string NumberText(double x);

// The same text with the system's regional decimal separator, for texts shown to the user.
std::string NumberTextShown(double x);

// The regional decimal separator. The platform layer sets it at start-up; tests set it too.
void SetDecimalSeparator(char separator);
char DecimalSeparator();
