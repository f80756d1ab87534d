#include "TShwGridForm1.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbGrid.h"
#include "EntryFind.h"
#include "EntryViews.h"
#include "GridLayoutRules.h"
#include "NumberText.h"
#include "ProgramSettings.h"
#include "SettingsFile.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

Qt::Alignment alignmentOf(char letter)
{
    return letter == 'C' ? Qt::AlignHCenter : letter == 'R' ? Qt::AlignRight : Qt::AlignLeft;
}

char letterOf(Qt::Alignment alignment)
{
    return alignment & Qt::AlignHCenter ? 'C' : alignment & Qt::AlignRight ? 'R' : 'L';
}

}  // namespace

TShwGridForm1::TShwGridForm1(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod),
      settings_(std::make_unique<ProgramSettings>(dmod.folders().root())),
      source_(new DataSource(&dmod.TzDbf1, this)), grid_(new DbGrid(this))
{
    setObjectName(QStringLiteral("TShwGridForm1"));
    setWindowTitle(QStringLiteral("Show Database"));
    resize(682, 371);
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu* file = menu->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    QMenu* index = menu->addMenu(QStringLiteral("&Index"));
    const std::pair<const char*, const char*> orders[] = {{"Ascending Jump Heights", "ajmphts"},
                                                          {"Descending Jump Heights", "djmphts"},
                                                          {"Last Name", "NAME"},
                                                          {"QRB #", "REGNUM"},
                                                          {"Armband #", "ARMBAND"},
                                                          {"Dog's Name", "DOGNAME"},
                                                          {"Input Order", ""}};
    for (const auto& [caption, tag] : orders)
        index->addAction(QString::fromLatin1(caption), this,
                         [this, t = std::string(tag)] { selectOrder(t); });
    QMenu* view = menu->addMenu(QStringLiteral("&View"));
    hideDeletes_ =
        view->addAction(QStringLiteral("Hide Deletes"), this, &TShwGridForm1::HideDeletes1Click);
    view->addAction(QStringLiteral("Reset Grid To Default Order"), this,
                    &TShwGridForm1::ResetToDefaultOrder1Click);
    layout->addWidget(new QLabel(
        QStringLiteral("View the Current Show Records by current index - No Editing Allowed"),
        this));
    layout->addWidget(new QLabel(QStringLiteral("Drag a Column Header left or right to re-arrange "
                                                "the displayed order of fields"),
                                 this));
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    layout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    auto* find = new QPushButton(QStringLiteral("&Find"), this);
    connect(find, &QPushButton::clicked, this, &TShwGridForm1::FindButtonClick);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(find);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    auto* status = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(this);
        status->addWidget(panels_[i]);
    }
    layout->addLayout(status);
    new WindowPlaceKeeper(*this, settings_->file(), "TShwGridForm1");
    FormActivate();
}

TShwGridForm1::~TShwGridForm1()
{
    FormDeactivate();
}

QString TShwGridForm1::statusText(int panel) const
{
    return panel >= 0 && panel < 4 ? panels_[panel]->text() : QString();
}

void TShwGridForm1::refreshRecordStatus()
{
    TTzDbf& entries = dmod_.TzDbf1;
    panels_[2]->setText(QStringLiteral("Rec # ") + toQString(formatNumber(entries.RecNo(), 5, 0)) +
                        QStringLiteral(" / ") +
                        toQString(formatNumber(entries.RecordCount(), 5, 0)));
}

void TShwGridForm1::FormActivate()
{
    if (active_ || !dmod_.TzDbf1.Active())
        return;
    active_ = true;
    scrollObserver_ = dmod_.TzDbf1.AddScrollObserver([this] { refreshRecordStatus(); });
    dmod_.TzDbf1.ReadOnly = true;
    restoreLayout();
    panels_[1]->setText(QStringLiteral("Show # ") +
                        toQString(formatNumber(dmod_.currentShowNumber, 5, 0)));
    hideDeletes_->setText(toQString(hideDeletesCaption(dmod_.TzDbf1)));
    panels_[3]->setText(toQString(gridOrderStatus(dmod_.TzDbf1.CurrentTag())));
    refreshRecordStatus();
}

void TShwGridForm1::FormDeactivate()
{
    if (!active_)
        return;
    active_ = false;
    dmod_.TzDbf1.RemoveObserver(scrollObserver_);
    dmod_.TzDbf1.ReadOnly = false;
    saveLayout();
}

void TShwGridForm1::done(int result)
{
    // The layout's hundreds of keys go to the settings file in one rewrite.
    SettingsFile::Batch batch(settings_->file());
    FormDeactivate();
    try {
        batch.commit();
    } catch (const std::exception&) {
        // A settings file that cannot be written costs only the layout.
    }
    QDialog::done(result);
}

void TShwGridForm1::restoreLayout()
{
    grid_->bind(source_);
    grid_->setReadOnly(true);
    std::vector<TableColumn> columns;
    SettingsFile::Batch oneRead(settings_->file());  // hundreds of keys from one reading
    for (const GridColumnSetting& c : loadGridLayout(settings_->file()))
        columns.push_back({c.field, c.title, c.width, alignmentOf(c.alignment), true});
    grid_->setColumns(columns);
}

void TShwGridForm1::saveLayout()
{
    std::vector<GridColumnSetting> columns;
    for (const TableColumn& c : grid_->shownColumns())
        columns.push_back(
            {c.field, c.title.empty() ? c.field : c.title, c.width, letterOf(c.alignment)});
    try {
        SettingsFile::Batch batch(settings_->file());
        saveGridLayout(settings_->file(), columns);
        batch.commit();
    } catch (const std::exception&) {
        // A settings file that cannot be written costs only the layout.
    }
}

void TShwGridForm1::ResetToDefaultOrder1Click()
{
    grid_->setColumns({});
}

void TShwGridForm1::selectOrder(const std::string& tag)
{
    selectEntryOrder(dmod_.TzDbf1, entryOrderOfTag(tag));
    panels_[3]->setText(toQString(gridOrderStatus(tag)));
}

void TShwGridForm1::HideDeletes1Click()
{
    hideDeletes_->setText(toQString(toggleHideDeletes(dmod_.TzDbf1)));
}

void TShwGridForm1::FindButtonClick()
{
    findText_ = askAndFindEntry(dmod_.TzDbf1, findText_);
}

}  // namespace vardel
