/*
 * A dialog that lists each readiness problem of the open show beside the menu path of the window
 * that mends it. The constructor builds the widgets, restores the saved window place and runs a
 * first check. recheck replaces problems_ and refills the list in the same order, so a row index
 * is also an index into problems_; mendRow relies on that. Activating a row hands its problem to
 * the mend callback, checks the show again, and for most fixes brings the dialog back to the
 * front. The destructor saves the window place.
 */
#include "TReadinessForm.h"

#include "AnsiText.h"
#include "ProgramSettings.h"
#include "ShowReadiness.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vardel {

// The mend callback is kept for the dialog's whole life and is called once for each row mended.
TReadinessForm::TReadinessForm(Tdmod& dmod, const std::filesystem::path& programFolder, Mend mend,
                               QWidget* parent)
    : QDialog(parent), dmod_(dmod), mend_(std::move(mend))
{
    setWindowTitle(QStringLiteral("Check Show Readiness"));
    resize(760, 480);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    auto* hint = new QLabel(
        QStringLiteral("Double-click a problem to open the window where it is mended."), this);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("problems"));
    list_->setAccessibleName(QStringLiteral("Problems"));
    // The first column holds the problem text, the second the menu path that fixPlace gives for
    // the problem's fix.
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("Problem"), QStringLiteral("Mend it in")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // The problem column takes all spare width; the "Mend it in" column stays only as wide as its
    // text.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Double-click or Enter on a row emits itemActivated; the row's top-level position picks the
    // problem to mend.
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { mendRow(list_->indexOfTopLevelItem(item)); });

    checkAgain_ = new QPushButton(QStringLiteral("Check Again"), this);
    checkAgain_->setObjectName(QStringLiteral("checkAgain"));
    connect(checkAgain_, &QPushButton::clicked, this, &TReadinessForm::recheck);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("close"));
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(checkAgain_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    // Keeps this dialog's size and position in the program's settings file under the key
    // "TReadinessForm".
    place_ = new WindowPlaceKeeper(*this, ProgramSettings(programFolder).file(), "TReadinessForm");
    // The first check fills the list before the dialog is first shown.
    recheck();
}

TReadinessForm::~TReadinessForm()
{
    // Saves the window place on every way the dialog goes away.
    place_->save();
}

void TReadinessForm::recheck()
{
    // problems_ is replaced before the list is rebuilt so rows and problems stay in step.
    problems_ = showReadinessProblems(dmod_);
    list_->clear();
    for (const ReadinessProblem& problem : problems_) {
        auto* item = new QTreeWidgetItem(
            {toQString(problem.text), QString::fromStdString(fixPlace(problem.fix))});
        // The tooltip shows the whole text when the stretched column cuts it short.
        item->setToolTip(0, item->text(0));
        list_->addTopLevelItem(item);
    }
    const size_t count = problems_.size();
    // The summary counts the problems, for example "1 problem found" for one and "3 problems
    // found" for three.
    summary_->setText(count == 0   ? QString::fromLatin1(kNoProblemsFound)
                      : count == 1 ? QStringLiteral("1 problem found")
                                   : QStringLiteral("%1 problems found").arg(count));
    // With no problems the list is disabled; otherwise the first row is made current, so Enter
    // acts on it at once.
    list_->setEnabled(count != 0);
    if (count != 0)
        list_->setCurrentItem(list_->topLevelItem(0));
}

void TReadinessForm::mendRow(int row)
{
    // Rows outside problems_ are ignored, such as -1 or row 0 of an emptied list.
    if (row < 0 || static_cast<size_t>(row) >= problems_.size())
        return;
    // The problem is copied because recheck replaces problems_, and the fix is still read after
    // it.
    const ReadinessProblem problem = problems_[static_cast<size_t>(row)];
    // The callback may change the show, hence the check right after it.
    mend_(problem);
    recheck();
    // Back to the list once the mending window closed; an entry is mended in the main window.
    if (problem.fix != ReadinessFix::Entry) {
        raise();
        activateWindow();
    }
}

}  // namespace vardel
