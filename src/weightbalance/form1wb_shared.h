// What the files of the weight-and-balance page share: its colours and captions, twips from the chart's
// geometry, and the paths of its files in the program folder.
#pragma once

#include <cmath>
#include <string>

#include "base/file_io.h"
#include "base/shared_state.h"
#include "ui/controls.h"

namespace form1wb {

inline constexpr ui::Color Red = 0x0000FF;
inline constexpr const char* UserCaption = "CG-Envelope User-Defined Configuration";
inline constexpr const char* OriginalCaption = "CG-Envelope Original Configuration";

inline int Twips(double value) {
    return static_cast<int>(std::lround(value));
}

// A file of the program folder.
inline std::string FilePath(const char* name) {
    return JoinPath(AppState.AppFolder, name);
}

} // namespace form1wb
