// The result-line builder of the performance pages.
#include "pages/result_lines.h"

#include "base/numbers.h"

std::string BuildResultLines(std::initializer_list<ResultLine> lines) {
    std::string text;
    for (const ResultLine& line : lines) {
        // With a threshold of 10000, a value of 9500 takes Leader and 12000 takes LongValueLeader,
        // which is one dot shorter, so the digits stay aligned.
        text += line.Value >= line.Threshold ? line.LongValueLeader : line.Leader;
        text += NumberTextShown(line.Value);
        text += line.Unit;
        text += ResultLineEnd;
        if (line.EmptyLineAfter) text += ResultLineEnd;
    }
    return text;
}
