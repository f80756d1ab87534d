/*
 * Builds the counts dialog: a DayTrialTabs strip above a read-only, unwrapped text box, with Copy
 * and Close buttons below. Each time the tabs report a chosen day and trial, showCounts asks the
 * specialisation's countLines for fresh lines and replaces the whole text. A zero day or trial
 * clears the text instead. The window's place is kept under the setup's class name in the program
 * settings file.
 */
#include "TCountsForm.h"

#include "AnsiText.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vardel {

namespace {
// Width of one tab stop in the Tabbed layout, measured in widths of the letter x in the text box's
// font.
constexpr int kTabStopLetters = 16;
}  // namespace

TCountsForm::TCountsForm(Tdmod& dmod, const CountsWindowSetup& setup, QWidget* parent)
    : QDialog(parent), dmod_(dmod)
{
    setObjectName(toQString(setup.className));
    setWindowTitle(toQString(setup.caption));
    tabs_ = new DayTrialTabs(this);
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(toQString(setup.textName));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QTextEdit::NoWrap);
    // FixedPitch counts are padded with blanks, so they need a monospaced font; Tabbed counts keep
    // the default font and get wide tab stops instead.
    if (setup.layout == CountsLayout::FixedPitch)
        Memo1->setFont(QFont(QStringLiteral("Courier New"), 10));
    else
        Memo1->setTabStopDistance(Memo1->fontMetrics().horizontalAdvance(QLatin1Char('x')) *
                                  kTabStopLetters);
    CopyButton = new QPushButton(QStringLiteral("Copy To Clipboard"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    connect(CopyButton, &QPushButton::clicked, this, &TCountsForm::CopyButtonClick);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, &TCountsForm::CloseButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(setup.width, setup.height);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), setup.className);
    // The tabs get their days only when the specialisation calls fillTabs from its own
    // constructor, so the virtual countLines is reached only after the derived object exists.
    connect(tabs_, &DayTrialTabs::chosen, this, &TCountsForm::showCounts);
}

TCountsForm::~TCountsForm() = default;

void TCountsForm::fillTabs(std::vector<DayTab> days, DayTrialTabs::TrialsOfDay trialsOf)
{
    tabs_->fill(std::move(days), std::move(trialsOf));
}

void TCountsForm::showCounts(int day, int trial)
{
    // A zero day or trial means nothing is chosen, so the old counts are cleared rather than left
    // showing.
    if (day == 0 || trial == 0) {
        Memo1->clear();
        return;
    }
    QStringList lines;
    for (const std::string& line : countLines(day, trial))
        lines << toQString(line);
    // The lines are joined with line breaks, so an empty last line from countLines makes the text
    // end in a break.
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TCountsForm::CopyButtonClick()
{
    // Copies the whole text, whatever part of it is selected.
    QApplication::clipboard()->setText(Memo1->toPlainText());
}

void TCountsForm::CloseButtonClick()
{
    accept();
}

}  // namespace vardel
