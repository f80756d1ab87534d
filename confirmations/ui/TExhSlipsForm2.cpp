/*
 * Dialog built on TLabelForm that prints exhibitor slips for the whole show, for one owner or for
 * one dog. The constructor saves the entries and owners tags, builds a radio group and a panel
 * whose grid, navigator and Find button share one DataSource on the entries table, then selects
 * the All choice. WhichSlipsClick sets the table order, the grid columns and the panel text for a
 * choice. makeJob takes the owner id or reg of the highlighted record, builds the rows with
 * slipRows and puts the cursor back. done restores both saved tags before closing.
 */
#include "TExhSlipsForm2.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "RecordSearch.h"
#include "Tdmod.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

LabelWindowSetup slipsSetup()
{
    LabelWindowSetup setup;
    setup.className = "TExhSlipsForm2";
    setup.caption = "Print Exhibitor Slips";
    setup.sheet = &kSlipSheet;
    setup.chooseStart = false;
    setup.printCaption = "Print ";
    setup.closeCaption = "Close";
    setup.abortCaption = "Abort Printing";
    return setup;
}

// The index of each caption is cast to SlipsFor and used by choice() to index choices_, so this
// order must match the enum's.
constexpr const char* kChoiceCaptions[] = {"All Entries for the Show", "Entries for One Owner",
                                           "One Dog"};

// What the grid shows and what Find asks for in each choice.
struct ChoiceView {
    const char* order;
    const char* select;
    const char* hint;
    const char* findWhat;
    std::vector<const char*> columns;
};

// Dog browses by REGNUM. Owner, and All whose panel is hidden, browse by NAME.
ChoiceView viewOf(SlipsFor which)
{
    if (which == SlipsFor::Dog)
        return {"REGNUM",
                "Select Dog",
                "Highlight the Dog Name Cell",
                "QRB #",
                {"reg", "dog", "last", "first"}};
    return {"NAME",
            "Select Owner",
            "Highlight the Last Name Cell",
            "Last Name",
            {"last", "first", "reg", "dog"}};
}

}  // namespace

TExhSlipsForm2::TExhSlipsForm2(Tdmod& dmod, QWidget* parent)
    : TLabelForm(dmod, slipsSetup(), parent)
{
    openingEntryOrder_ = dmod.TzDbf1.CurrentTag();
    openingOwnerOrder_ = dmod.Owners.CurrentTag();
    bodyLayout()->addWidget(buildChoicePanel(), 1);
    resize(760, 520);
    // Must follow buildChoicePanel, because WhichSlipsClick uses choices_, panel_, selectLabel_,
    // hintLabel_ and grid_.
    WhichSlipsClick(SlipsFor::All);
}

TExhSlipsForm2::~TExhSlipsForm2() = default;

QWidget* TExhSlipsForm2::buildChoicePanel()
{
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    auto* group = new QGroupBox(QStringLiteral("Which Slips"), holder);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QVBoxLayout(group);
    for (std::size_t i = 0; i < std::size(kChoiceCaptions); ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(kChoiceCaptions[i]), group);
        radio->setObjectName(QStringLiteral("WhichSlips%1").arg(i));
        const auto which = static_cast<SlipsFor>(i);
        connect(radio, &QRadioButton::clicked, this, [this, which] { WhichSlipsClick(which); });
        radios->addWidget(radio);
        choices_.push_back(radio);
    }
    layout->addWidget(group);

    panel_ = new QWidget(holder);
    panel_->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QVBoxLayout(panel_);
    panel->setContentsMargins(0, 0, 0, 0);
    selectLabel_ = new QLabel(panel_);
    selectLabel_->setObjectName(QStringLiteral("SelectLabel"));
    selectLabel_->setStyleSheet(QStringLiteral("font-weight: bold"));
    hintLabel_ = new QLabel(panel_);
    hintLabel_->setObjectName(QStringLiteral("HintLabel"));
    source_ = new DataSource(&dmod().TzDbf1, this);
    grid_ = new DbGrid(panel_);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(QStringLiteral("Show entries"));
    grid_->setReadOnly(true);
    grid_->bind(source_);
    navigator_ = new DbNavigator(panel_);
    navigator_->setObjectName(QStringLiteral("DBNavigator1"));
    navigator_->setVisibleButtons({DbNavigator::Button::First, DbNavigator::Button::Prior,
                                   DbNavigator::Button::Next, DbNavigator::Button::Last});
    navigator_->bind(source_);
    auto* find = new QPushButton(QStringLiteral("Find"), panel_);
    find->setObjectName(QStringLiteral("FindButton"));
    find->setAutoDefault(false);
    connect(find, &QPushButton::clicked, this, &TExhSlipsForm2::FindButtonClick);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator_);
    bottom->addWidget(find);
    bottom->addStretch(1);
    panel->addWidget(selectLabel_);
    panel->addWidget(hintLabel_);
    panel->addWidget(grid_, 1);
    panel->addLayout(bottom);
    layout->addWidget(panel_, 1);
    return holder;
}

QRadioButton* TExhSlipsForm2::choice(SlipsFor which) const
{
    return choices_[static_cast<std::size_t>(which)];
}

void TExhSlipsForm2::WhichSlipsClick(SlipsFor which)
{
    which_ = which;
    // Checks the radio button so a call made from the constructor also shows the choice.
    choice(which)->setChecked(true);
    const ChoiceView view = viewOf(which);
    TTzDbf& entries = dmod().TzDbf1;
    entries.SetOrderToTag(view.order);
    // Starts each new order at the first record, so the highlight never sits on a row from the old
    // order.
    entries.First();
    panel_->setVisible(which != SlipsFor::All);
    selectLabel_->setText(QString::fromLatin1(view.select));
    hintLabel_->setText(QString::fromLatin1(view.hint));
    std::vector<TableColumn> columns;
    for (const char* field : view.columns)
        columns.push_back(TableColumn{field, {}, 0, Qt::AlignLeft, true});
    grid_->setColumns(columns);
}

void TExhSlipsForm2::FindButtonClick()
{
    const ChoiceView view = viewOf(which_);
    const std::string what = view.findWhat;
    // The last search text is offered again as the default the next time Find is used.
    lastSearch_ = dialogs().inputBox("Find", "Enter " + what + " to find: ", lastSearch_);
    // Searches the entries table in its current order, shows any message findTyped returns, and
    // hands focus back to the grid.
    const FindOutcome outcome = findTyped(dmod().TzDbf1, searchText(lastSearch_), {what});
    if (outcome.message)
        showMessage(*outcome.message);
    grid_->setFocus();
}

std::optional<LabelJob> TExhSlipsForm2::makeJob()
{
    TTzDbf& entries = dmod().TzDbf1;
    SlipChoice chosen{which_, {}, {}};
    // The owner or dog highlighted when printing starts.
    if (which_ == SlipsFor::Owner)
        chosen.ownerId = entries.GetFieldString("owner_id");
    else if (which_ == SlipsFor::Dog)
        chosen.reg = entries.GetFieldString("reg");
    // slipRows walks the entries table, so the record number is saved and restored afterwards. The
    // code falls back to First when the saved number is outside 1 to RecordCount.
    const uint32_t highlighted = entries.RecNo();
    LabelJob job;
    job.layout = slipTemplate();
    job.rows =
        slipRows(dmod(), chosen, senderInfo(ProgramSettings(dmod().folders().root())), job.notes);
    if (highlighted >= 1 && highlighted <= entries.RecordCount())
        entries.Go(highlighted);
    else
        entries.First();
    return job;
}

void TExhSlipsForm2::done(int result)
{
    TTzDbf& entries = dmod().TzDbf1;
    // Runs on every close, accepted or not: both tables go back to the tags they had when the form
    // opened, each positioned on its first record.
    entries.SetOrderToTag(openingEntryOrder_);
    entries.First();
    dmod().Owners.SetOrderToTag(openingOwnerOrder_);
    dmod().Owners.First();
    TLabelForm::done(result);
}

}  // namespace vardel
