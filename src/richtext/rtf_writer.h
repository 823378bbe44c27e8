// Writes the program's rich-text model as RTF.
#pragma once

#include <string>

#include "richtext/rtf_document.h"

// An RTF document of the paragraphs: ASCII only ("\u00BA" as "\'ba", every other non-ASCII character as
// "\uN?"), lines ended by CR LF. The font table starts with the default font, which runs without a
// font name use.
std::string WriteRtf(const RtfDocument& document);
