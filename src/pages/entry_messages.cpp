// The shared pieces of the pages' entry checks.
#include "pages/entry_messages.h"

#include "app/numbers.h"
#include "app/shared_state.h"

void EntryMessageList::Add(const std::string& item) {
    if (text_.empty()) text_ = std::string(EntryMessageHeading) + "\r\n";
    text_ += item + "\r\n";
}

std::string AltimeterShorthand(const std::string& text) {
    if (LenientNumber(text) > 1700 && text.find('.') == std::string::npos) {
        std::string shorthand(text, 0, 2);
        shorthand += '.';
        if (text.size() > 2) shorthand.append(text, 2, 2);
        return shorthand;
    }
    return text;
}

void ApplyRunwayConditionFactor(int16_t condition, double& factor) {
    if (condition >= 0 && condition < RunwayConditionKind::Count)
        factor = RunwayConditionKind::DistanceFactor[static_cast<size_t>(condition)];
}
