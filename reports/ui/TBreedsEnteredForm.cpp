/*
 * Shows the breeds-entered listing in a text window that saves plain .txt files in the root
 * folder, and reroutes the window's Print action so that it prints the lines as they stand in the
 * text view through the preview.
 */
#include "TBreedsEnteredForm.h"

#include "AnsiText.h"
#include "BreedsEntered.h"
#include "Dialogs.h"
#include "Tdmod.h"

#include <QAction>
#include <QTextEdit>

namespace vardel {

TBreedsEnteredForm::TBreedsEnteredForm(Tdmod& dmod, QWidget* parent)
    : TextListingForm(QStringLiteral("Breeds Entered List"), parent)
{
    setObjectName(QStringLiteral("TBreedsEnteredForm"));
    setSaveFormat(SaveFormat::PlainText, "Text files (*.txt)|*.txt", ".txt");
    setSaveFolder(dmod.folders().root());
    // The listing prints as plain lines under its title, through the preview like every paper.
    for (QAction* action : findChildren<QAction*>()) {
        if (action->text() != QStringLiteral("Print"))
            continue;
        // Every earlier connection of the Print action to this window is cut first, so a click
        // takes only the new path.
        disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, &TBreedsEnteredForm::PrintLinesClick);
    }
    setLines(listBreedsEntered(dmod));
}

TBreedsEnteredForm::~TBreedsEnteredForm() = default;

std::vector<std::string> TBreedsEnteredForm::shownLines() const
{
    std::vector<std::string> lines;
    // The lines come from the text shown, split at each newline, not from a fresh listing.
    for (const QString& line : richEdit()->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(fromQString(line));
    return lines;
}

void TBreedsEnteredForm::PrintLinesClick()
{
    dialogs().previewReport(
        plainLinesDocument("Breeds Entered", shownLines(), {kBreedsCountStopMm}));
}

}  // namespace vardel
