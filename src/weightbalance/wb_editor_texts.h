// What the configuration editor shows of a configuration just read.
#pragma once

#include "base/shared_state.h"
#include "weightbalance/wb_config_files.h"

// The BOW and its arm, the counts, and every station's name and arm, as plain decimal texts. A BOW, arm or
// count whose line could not be read shows the file's own text of it (empty past the end), so that the editor
// shows what is to be mended rather than a number that stood in for it.
void ShowWBconfigInEditorTexts(const WBDataRecord& data, const WBconfigUnreadable& unreadable,
                               WBEditorTexts& editor);
