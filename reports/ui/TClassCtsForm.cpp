#include "TClassCtsForm.h"

#include "AnsiText.h"
#include "ClassCounts.h"
#include "DayTrialTabs.h"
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
    tabs_ = new DayTrialTabs(this);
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
    layout->addWidget(tabs_);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    resize(520, 640);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TClassCtsForm");

    connect(tabs_, &DayTrialTabs::chosen, this, &TClassCtsForm::refreshCounts);
    connect(CopyButton, &QPushButton::clicked, this, &TClassCtsForm::CopyButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    tabs_->fill(showDayTabs(dmod_, anyTrial, ""), [](int) { return std::vector<int>{1, 2}; });
}

TClassCtsForm::~TClassCtsForm() = default;

QTabBar* TClassCtsForm::dayTabs() const
{
    return tabs_->dayTabs();
}

QTabBar* TClassCtsForm::trialTabs() const
{
    return tabs_->trialTabs();
}

void TClassCtsForm::refreshCounts(int day, int trial)
{
    if (day == 0 || trial == 0) {
        Memo1->clear();
        return;
    }
    std::string text;
    for (const std::string& line : classCountLines(dmod_, dmod_.currentShowNumber, day, trial))
        text += line + "\n";
    Memo1->setPlainText(toQString(text));
}

void TClassCtsForm::CopyButtonClick()
{
    QApplication::clipboard()->setText(Memo1->toPlainText());
}

}  // namespace vardel
