// The bridge between the program's rich-text model and Qt's text documents.
#pragma once

#include "richtext/rtf_document.h"

class QTextDocument;

namespace ui {

// Replaces the document's content by the paragraphs. Indents and spacing go from twips to pixels
// (15 twips a pixel); a line break inside a paragraph becomes Qt's line separator.
void RtfToTextDocument(const RtfDocument& rich, QTextDocument& document);

// The document's content as paragraphs of runs. A run without an explicit font or size takes the
// document's default font.
RtfDocument RtfFromTextDocument(const QTextDocument& document);

} // namespace ui
