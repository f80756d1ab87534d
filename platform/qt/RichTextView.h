#pragma once

#include "RichText.h"

class QTextDocument;

namespace vardel {

// Shows a RichText document in Qt and reads back what a text editor holds. Sizes are points;
// tab stops are converted between points and the document's pixels at 96 per inch, so a round
// trip keeps whole-point stops.
class RichTextView {
public:
    // Replaces the content of `target` with `document`.
    static void toTextDocument(const RichText& document, QTextDocument& target);
    // An empty text document gives an empty RichText; characters that 1252 lacks become '?'.
    static RichText fromTextDocument(const QTextDocument& source);
};

}  // namespace vardel
