// Reads rich text (RTF) into the program's rich-text model.
#pragma once

#include <optional>
#include <string_view>

#include "richtext/rtf_document.h"

// True when the text starts as an RTF document does ("{\rtf", blanks or a UTF-8 mark aside).
bool LooksLikeRtf(std::string_view text);

// Reads an RTF document. Nothing when the text is not RTF at all; otherwise whatever could be read,
// also from a damaged or cut-off file. Groups it does not know are skipped without losing their text;
// destinations that hold no text (tables, pictures, document information, marked "\*") are skipped.
// "\'hh" bytes are read as Windows-1252.
std::optional<RtfDocument> ReadRtf(std::string_view text);
