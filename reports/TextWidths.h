#pragma once

#include "ReportDocument.h"

#include <string>
#include <vector>

namespace vardel {

// How wide a text prints, for the papers drawn line by line, which place each text after the one
// before it. Arial and its metric twin give every character a fixed advance, so the widths are
// known without a screen or a printer; other families are measured as Arial.

double textWidthMm(const std::string& text, const ReportFont& font);

// How many widths of "x" fit into `widthMm` in that font (at least 1): the catalog's measure for
// where a line is broken.
int xWidthsIn(double widthMm, const ReportFont& font);

// Breaks `text` into lines of at most `firstChars` characters, then `otherChars` each. A break
// falls after the last blank, hyphen, comma or slash within the line, counting back from its
// end; a line without one is cut at its length. Blanks at the start of a continuation line are
// dropped.
std::vector<std::string> wrapByCharacters(const std::string& text, int firstChars, int otherChars);

// The text with tabs, line breaks and other control characters turned into blanks: a drawn
// line holds one line of text.
std::string drawableText(std::string text);

}  // namespace vardel
