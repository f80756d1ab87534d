/*
 * Turns a mask written as pattern, then optional ";flag;blank" sections, into a Qt input mask plus
 * a per-position map of which characters are literals. The constructor splits off the trailing
 * sections and translates the pattern one character at a time. stored() walks a masked editor's
 * display text against that map to produce what is saved.
 */
#include "EditMask.h"

namespace vardel {

namespace {

// Qt's meaning of each of the program's mask characters; any other is a literal.
QChar qtMaskCharacter(char c)
{
    switch (c) {
    case '0': return '9';
    case '9': return '0';
    case '#': return '#';
    case 'L': return 'A';
    case 'l': return 'a';
    case 'A': return 'N';
    case 'a': return 'n';
    case 'C': return 'X';
    case 'c': return 'x';
    default: return QChar();
    }
}

bool qtSpecial(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\").contains(c);
}

}  // namespace

EditMask::EditMask(const std::string& mask)
{
    std::string pattern = mask;
    const std::size_t last = mask.rfind(';');
    if (last != std::string::npos) {
        // Looks for a second ';' before the last one. For "999;1;_", last is 5 and first is 3, so
        // the blank becomes '_', the flag '1' keeps literals and the pattern is "999". For "999;0"
        // there is one ';', so the flag follows it and the blank stays ' '.
        const std::size_t first = mask.rfind(';', last == 0 ? 0 : last - 1);
        const bool twoParts = first != std::string::npos && first != last;
        if (twoParts && last + 1 < mask.size())
            blank_ = QChar(mask[last + 1]);
        const std::size_t flag = twoParts ? first + 1 : last + 1;
        saveLiterals_ = flag >= mask.size() || mask[flag] != '0';
        pattern = mask.substr(0, twoParts ? first : last);
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Neither "<>" (Qt's '!') nor a lone case marker adds to literals_, because they take no
        // place in the displayed text.
        if (c == '<' && i + 1 < pattern.size() && pattern[i + 1] == '>') {
            qtMask_ += '!';
            ++i;
        } else if (c == '>' || c == '<') {
            qtMask_ += QChar(c);
        } else if (QChar qt = qtMaskCharacter(c); !qt.isNull()) {
            qtMask_ += qt;
            literals_ += ' ';
        } else {
            // A backslash makes the next character literal. A literal that Qt would read as
            // special is escaped again for Qt.
            const QChar literal(c == '\\' && i + 1 < pattern.size() ? pattern[++i] : c);
            qtMask_ += qtSpecial(literal) ? QString('\\') + literal : QString(literal);
            literals_ += 'L';
        }
    }
    // An empty pattern leaves the whole mask empty, and empty() then reports it as no mask.
    if (!qtMask_.isEmpty())
        qtMask_ += ';' + QString(blank_);
}

QString EditMask::stored(const QString& displayText) const
{
    QString typed;
    bool anyTyped = false;
    for (qsizetype i = 0; i < displayText.size(); ++i) {
        const bool literal = i < literals_.size() && literals_[i] == 'L';
        // Only non-literal positions holding something other than the blank count as typed. A text
        // made only of literals and blanks is therefore stored as empty.
        if (!literal && displayText[i] != blank_)
            anyTyped = true;
        if (!literal || saveLiterals_)
            typed += literal || displayText[i] != blank_ ? displayText[i] : QChar(' ');
    }
    return anyTyped ? typed : QString();
}

}  // namespace vardel
