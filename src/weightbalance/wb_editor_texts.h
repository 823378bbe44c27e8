// What the configuration editor shows of a configuration just read.
#pragma once

#include "base/shared_state.h"
#include "weightbalance/wb_config_files.h"

// The BOW and its arm, the counts, and every station's name and arm, as plain decimal texts.
void ShowWBconfigInEditorTexts(const WBDataRecord& data, WBEditorTexts& editor);
