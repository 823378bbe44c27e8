// What the takeoff and landing pages' Go share: the collected message list, the altimeter shorthand,
// the runway-condition factor.
#pragma once

#include <cstdint>
#include <string>

// The list shown when entries fail: a heading line, then one line per failed item, each ended by CR LF.
class EntryMessageList {
  public:
    void Add(const std::string& item);
    bool Empty() const { return text_.empty(); }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

constexpr const char* EntryMessageHeading = "Please check the following:";

// "2992" typed for 29.92: a value above 1700 whose text has no "." becomes its first two characters,
// ".", and its third and fourth characters. Any other text is returned as it stands.
std::string AltimeterShorthand(const std::string& text);

// The distance factor of a runway-condition code; a code outside the list leaves the factor as it was.
void ApplyRunwayConditionFactor(int16_t condition, double& factor);
