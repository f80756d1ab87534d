#include "TAbsCtsForm1.h"

#include "AbsenteeCounts.h"
#include "AnsiText.h"
#include "DayTrialTabs.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vardel {

namespace {
constexpr int kInitialWidth = 460;
constexpr int kInitialHeight = 340;
}  // namespace

TAbsCtsForm1::TAbsCtsForm1(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TAbsCtsForm1"));
    setWindowTitle(QStringLiteral("Absentee Counts per Trial"));
    tabs_ = new DayTrialTabs(this);
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Absentee counts"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QTextEdit::NoWrap);
    // The counts line up in a fixed-pitch font, as their labels are padded with blanks.
    Memo1->setFont(QFont(QStringLiteral("Courier New"), 10));
    CopyButton = new QPushButton(QStringLiteral("Copy To Clipboard"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    connect(CopyButton, &QPushButton::clicked, this, &TAbsCtsForm1::CopyButtonClick);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, &TAbsCtsForm1::CloseButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(kInitialWidth, kInitialHeight);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TAbsCtsForm1");

    connect(tabs_, &DayTrialTabs::chosen, this, &TAbsCtsForm1::showCounts);
    tabs_->fill(absenteeDayTabs(dmod_), [this](int day) { return absenteeTrials(dmod_, day); });
}

void TAbsCtsForm1::showCounts(int day, int trial)
{
    if (day == 0 || trial == 0) {
        Memo1->clear();
        return;
    }
    const AbsenteeCounts counts =
        countAbsentees(dmod_.Results, static_cast<char>('0' + day), static_cast<char>('0' + trial));
    QStringList lines;
    for (const std::string& line : absenteeLines(counts, offeredSections(dmod_)))
        lines << toQString(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TAbsCtsForm1::CopyButtonClick()
{
    QApplication::clipboard()->setText(Memo1->toPlainText());
}

void TAbsCtsForm1::CloseButtonClick()
{
    accept();
}

}  // namespace vardel
