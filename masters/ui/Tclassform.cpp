#include "Tclassform.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "ProgramSettings.h"
#include "ReferenceTables.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vardel {

namespace {
constexpr const char* kClassName = "Tclassform";
}  // namespace

Tclassform::Tclassform(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QString::fromLatin1(kClassName));
    setWindowTitle(QStringLiteral("Classes Database"));
    TTzDbf& classes = dmod_.ShowClasses;
    source_ = new DataSource(&classes, this);
    auto* layout = new QVBoxLayout(this);
    buildMenus();
    layout->addWidget(buildTopBar());
    grid_ = new DbGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(QStringLiteral("Classes"));
    grid_->setColumns({{"SECTION", "section"},
                       {"CLASSNAME", "classname"},
                       {"DIV", "div"},
                       {"SRTCODE", "srtcode"},
                       {"DB_KEY", "db_key"}});
    grid_->bind(source_);
    layout->addWidget(grid_, 1);
    auto* status = new QStatusBar(this);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(status);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        status->addPermanentWidget(panels_[i], 1);
    }
    layout->addWidget(status);
    panels_[1]->setText(QStringLiteral("Rec #"));
    panels_[2]->setText(QStringLiteral("Index=Section"));

    previousBeforePost_ = classes.BeforePost;
    previousHidden_ = classes.HideDeletedRecs();
    classes.BeforePost = [this](TTzDbf& posted) {
        upperCaseClassKey(posted);
        if (grid_->isVisible())
            grid_->viewport()->update();
    };
    attached_ = true;
    connect(source_, &DataSource::recordChanged, this, &Tclassform::showRecord);
    connect(source_, &DataSource::stateChanged, this, &Tclassform::showRecord);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), kClassName);
    classes.SetHideDeletedRecs(false);
    HideDeletes1->setText(toQString(deletedClassesCaption(false)));
    selectOrder(0);
    classes.First();
    showRecord();
}

Tclassform::~Tclassform()
{
    detachFromTable();
}

void Tclassform::buildMenus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Exit"), this, &Tclassform::Exit1Click)
        ->setObjectName(QStringLiteral("Exit1"));
    QMenu* index = bar->addMenu(QStringLiteral("Index"));
    auto* group = new QActionGroup(this);
    for (std::size_t i = 0; i < kClassOrders.size(); ++i) {
        QAction* item = index->addAction(QString::fromLatin1(kClassOrders[i].menuCaption));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { selectOrder(static_cast<int>(i)); });
        orderActions_.push_back(item);
    }
    QMenu* view = bar->addMenu(QStringLiteral("View"));
    HideDeletes1 =
        view->addAction(QStringLiteral("Hide Deletes"), this, &Tclassform::HideDeletes1Click);
    HideDeletes1->setObjectName(QStringLiteral("HideDeletes1"));
}

QWidget* Tclassform::buildTopBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    navigator_ = new DbNavigator(bar);
    navigator_->setObjectName(QStringLiteral("DBNavigator1"));
    navigator_->bind(source_);
    row->addWidget(navigator_);
    // The navigator offers no insert, edit, post or cancel buttons; these stand beside it.
    struct Extra {
        const char* name;
        const char* caption;
        const char* hint;
        void (TTzDbf::*run)();
    };
    const Extra extras[] = {{"InsertButton", "+", "Insert record", &TTzDbf::Insert},
                            {"EditButton", "^", "Edit record", &TTzDbf::Edit},
                            {"PostButton", "\xE2\x9C\x93", "Post edit", &TTzDbf::Post},
                            {"CancelButton", "x", "Cancel edit", &TTzDbf::Cancel}};
    for (const Extra& extra : extras) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(extra.name));
        button->setText(QString::fromUtf8(extra.caption));
        button->setToolTip(QString::fromLatin1(extra.hint));
        button->setAccessibleName(QString::fromLatin1(extra.hint));
        connect(button, &QToolButton::clicked, this, [this, run = extra.run] {
            TTzDbf& classes = dmod_.ShowClasses;
            const bool editing = source_->editing();
            if ((run == &TTzDbf::Post || run == &TTzDbf::Cancel) != editing)
                return;
            if (run == &TTzDbf::Edit && (classes.RecNo() == 0 || classes.Eof()))
                return;
            (classes.*run)();
        });
        row->addWidget(button);
    }
    row->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), bar);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &Tclassform::CloseButtonClick);
    row->addWidget(close);
    return bar;
}

QAction* Tclassform::orderAction(int index) const
{
    return index >= 0 && index < static_cast<int>(orderActions_.size())
               ? orderActions_[static_cast<std::size_t>(index)]
               : nullptr;
}

QString Tclassform::statusText(int panel) const
{
    return panel >= 0 && panel < static_cast<int>(panels_.size())
               ? panels_[static_cast<std::size_t>(panel)]->text()
               : QString();
}

void Tclassform::selectOrder(int index)
{
    const ClassOrder& order = kClassOrders.at(static_cast<std::size_t>(index));
    dmod_.ShowClasses.SetOrderToTag(order.tag);
    orderActions_[static_cast<std::size_t>(index)]->setChecked(true);
    panels_[2]->setText(QString::fromLatin1(order.statusText));
    showRecord();
}

void Tclassform::showRecord()
{
    TTzDbf& classes = dmod_.ShowClasses;
    if (classes.Active())
        panels_[1]->setText(
            toQString(shortRecordPositionText(classes.RecNo(), classes.RecordCount())));
}

void Tclassform::HideDeletes1Click()
{
    TTzDbf& classes = dmod_.ShowClasses;
    const bool hide = !classes.HideDeletedRecs();
    classes.SetHideDeletedRecs(hide);
    HideDeletes1->setText(toQString(deletedClassesCaption(hide)));
    classes.Refresh();
    showRecord();
}

void Tclassform::Exit1Click()
{
    reject();
}

void Tclassform::CloseButtonClick()
{
    reject();
}

void Tclassform::detachFromTable()
{
    if (!attached_)
        return;
    attached_ = false;
    TTzDbf& classes = dmod_.ShowClasses;
    classes.BeforePost = previousBeforePost_;
    // Other windows read the class table as they found it.
    if (classes.Active() && classes.State() == DataSetState::Browse)
        classes.SetHideDeletedRecs(previousHidden_);
}

void Tclassform::done(int result)
{
    if (source_->editing())
        dmod_.ShowClasses.Cancel();
    detachFromTable();
    QDialog::done(result);
}

}  // namespace vardel
