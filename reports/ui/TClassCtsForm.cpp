#include "TClassCtsForm.h"

#include "AnsiText.h"
#include "ClassCounts.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Every trial of every day counts, whatever it offers.
bool anyTrial(TTzDbf&, int, int)
{
    return true;
}

}  // namespace

TClassCtsForm::TClassCtsForm(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TClassCtsForm"));
    setWindowTitle(QStringLiteral("Count Entries per Class"));
    DayTabs = new QTabBar(this);
    DayTabs->setObjectName(QStringLiteral("DayTabs"));
    DayTabs->setAccessibleName(QStringLiteral("Day"));
    TrialTabs = new QTabBar(this);
    TrialTabs->setObjectName(QStringLiteral("TrialTabs"));
    TrialTabs->setAccessibleName(QStringLiteral("Trial"));
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Entries per class"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QTextEdit::NoWrap);
    Memo1->setTabStopDistance(Memo1->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 16);
    CopyButton = new QPushButton(QStringLiteral("Copy To Clipboard"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DayTabs);
    layout->addWidget(TrialTabs);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    resize(520, 640);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TClassCtsForm");

    days_ = showDayTabs(dmod_, anyTrial, "");
    for (const DayTab& day : days_)
        DayTabs->addTab(toQString(day.text));
    connect(DayTabs, &QTabBar::currentChanged, this, &TClassCtsForm::DayTabChange);
    connect(TrialTabs, &QTabBar::currentChanged, this, &TClassCtsForm::TrialTabChange);
    connect(CopyButton, &QPushButton::clicked, this, &TClassCtsForm::CopyButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    refillTrials();
}

TClassCtsForm::~TClassCtsForm() = default;

void TClassCtsForm::DayTabChange(int)
{
    refillTrials();
}

void TClassCtsForm::TrialTabChange(int)
{
    refreshCounts();
}

void TClassCtsForm::refillTrials()
{
    const QSignalBlocker quiet(TrialTabs);
    while (TrialTabs->count() > 0)
        TrialTabs->removeTab(0);
    trials_ = {1, 2};
    for (int trial : trials_)
        TrialTabs->addTab(QStringLiteral("Trial # %1").arg(trial));
    TrialTabs->setCurrentIndex(0);
    refreshCounts();
}

void TClassCtsForm::refreshCounts()
{
    const int dayIndex = DayTabs->currentIndex();
    const int trialIndex = TrialTabs->currentIndex();
    if (dayIndex < 0 || trialIndex < 0 || static_cast<std::size_t>(dayIndex) >= days_.size()) {
        Memo1->clear();
        return;
    }
    std::string text;
    for (const std::string& line : classCountLines(dmod_, dmod_.currentShowNumber,
                                                   days_[static_cast<std::size_t>(dayIndex)].day,
                                                   trials_[static_cast<std::size_t>(trialIndex)]))
        text += line + "\n";
    Memo1->setPlainText(toQString(text));
}

void TClassCtsForm::CopyButtonClick()
{
    QApplication::clipboard()->setText(Memo1->toPlainText());
}

}  // namespace vardel
