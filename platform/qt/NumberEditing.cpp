#include "NumberEditing.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

#include <algorithm>

namespace vardel {

void acceptOnlyNumbers(QLineEdit& edit, int width, int decimals)
{
    // Whole numbers, or k digits, the point and what is left of the width for decimals. Spelled
    // out because the validator judges partial input, which look-aheads would confuse.
    QStringList forms{QStringLiteral("\\d{0,%1}").arg(width)};
    for (int whole = 0; decimals > 0 && whole < width; ++whole)
        forms << QStringLiteral("\\d{%1}\\.\\d{0,%2}")
                     .arg(whole)
                     .arg(std::min(decimals, width - 1 - whole));
    const QRegularExpression pattern(forms.join(QLatin1Char('|')));
    edit.setValidator(new QRegularExpressionValidator(pattern, &edit));
}

}  // namespace vardel
