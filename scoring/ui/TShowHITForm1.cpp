/*
 * Edits the High In Trial winners table on the master window base. The table is opened in the base
 * initializer, before any editor binds to it. The constructor builds a row of show fields, then
 * two day tabs of two trial panels, registering each field editor in editors_ by field name. Only
 * after that does it call start(). recordChanged and stateChanged both end in showOwnerNames,
 * which swaps a read-only joined owner name for editable first and last name editors while
 * editing. Both the start position and Find seek a five-character show key in tag SECT.
 */
#include "TShowHITForm1.h"

#include "AnsiText.h"
#include "DbLabel.h"
#include "DbLineEdit.h"
#include "Dialogs.h"
#include "NumberText.h"
#include "RecordSearch.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Field prefix per day (first index) and trial (second index); "d2t1" is day 2, trial 1.
constexpr const char* kPrefixes[2][2] = {{"d1t1", "d1t2"}, {"d2t1", "d2t2"}};

struct TrialField {
    const char* suffix;  // after the day and trial prefix; empty: the owner's name
    const char* caption;
};

// Every suffix is a read-only editor, except the empty one, which builds the joined owner name and
// the editable first and last name editors.
constexpr TrialField kTrialFields[] = {
    {"judge", "Judge's Name"}, {"dog", "Dog's Name"}, {"class", "Class"},    {"score", "Score"},
    {"breed", "Breed"},        {"", "Owner's Name"},  {"handlr", "Handler"},
};

// The show number as the SECT tag begins: right-aligned in five characters.
std::string showKey(const std::string& number)
{
    // "42" becomes "   42" (three spaces added); five or more characters are returned unchanged.
    return number.size() < 5 ? std::string(5 - number.size(), ' ') + number : number;
}

}  // namespace

TShowHITForm1::TShowHITForm1(Tdmod& dmod, QWidget* parent)
    : TMasterForm(dmod, openedWinners(dmod), winnersSetup(), parent)
{
    auto* layout = new QVBoxLayout(editorPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildShowFields());
    dayPages_ = new QTabWidget(editorPanel());
    dayPages_->setObjectName(QStringLiteral("DayPages"));
    dayPages_->setAccessibleName(QStringLiteral("Days"));
    for (const auto& day : kPrefixes) {
        auto* page = new QWidget(dayPages_);
        auto* row = new QHBoxLayout(page);
        row->addWidget(buildTrialPanel(day[0], "High In Trial #1"));
        row->addWidget(buildTrialPanel(day[1], "High In Trial #2"));
        // The tab text starts empty; recordChanged fills it with the day and date.
        dayPages_->addTab(page, QString());
    }
    layout->addWidget(dayPages_);
    start();
}

TShowHITForm1::~TShowHITForm1() = default;

TTzDbf& TShowHITForm1::openedWinners(Tdmod& dmod)
{
    dmod.openHitWinners();
    return dmod.HIT;
}

MasterSetup TShowHITForm1::winnersSetup()
{
    MasterSetup setup;
    setup.className = "TShowHITForm1";
    setup.caption = "High In Trial Winners";
    setup.buttons[static_cast<std::size_t>(MasterButtonId::Find)] = {"Find Show",
                                                                     "Find a Show by its number"};
    setup.buttons[static_cast<std::size_t>(MasterButtonId::Edit)] = {"Edit",
                                                                     "Edit the owner's name"};
    setup.buttonOrder = {MasterButtonId::Find, MasterButtonId::Edit, MasterButtonId::Save,
                         MasterButtonId::Cancel, MasterButtonId::Close};
    setup.showNumberPanel = true;
    // Clearing packItem leaves the base window without its pack command, as far as the master form
    // uses that text.
    setup.packItem.clear();
    setup.removeAllItem = "Remove All Records From Database";
    setup.removeAllQuestion = "Are you sure you want to permanently remove all High In Trial Info?";
    return setup;
}

// Four fields across columns 0 to 3, captions in row 0 and controls in row 1, with Location given
// three times the stretch. The date is a DbLabel outside editors_, so editor("showdate") returns
// null. The other three are read-only editors.
QWidget* TShowHITForm1::buildShowFields()
{
    auto* box = new QWidget(editorPanel());
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> fields[] = {{"show", "Show #"},
                                                          {"showdate", "Show Date"},
                                                          {"location", "Location"},
                                                          {"section", "Section"}};
    int column = 0;
    for (const auto& [field, caption] : fields) {
        QWidget* shown = nullptr;
        if (field == std::string("showdate")) {
            // A date reads wider than its stored eight characters, which an editor would cut.
            auto* date = new DbLabel(box);
            date->setObjectName(QStringLiteral("showdate"));
            date->bind(dataSource(), field);
            date->setFrameShape(QFrame::StyledPanel);
            shown = date;
        } else {
            shown = addEditor(field, false);
        }
        auto* label = new QLabel(QString::fromLatin1(caption), box);
        label->setBuddy(shown);
        grid->addWidget(label, 0, column);
        grid->addWidget(shown, 1, column);
        grid->setColumnStretch(column, field == std::string("location") ? 3 : 1);
        ++column;
    }
    return box;
}

// Each trial field gets one grid row. In the owner row, the joined field spans columns 1 and 2,
// while the first and last name editors sit in those same cells. showOwnerNames keeps only one of
// the two sets visible.
QWidget* TShowHITForm1::buildTrialPanel(const std::string& prefix, const char* title)
{
    auto* panel = new QGroupBox(QString::fromLatin1(title), editorPanel());
    panel->setObjectName(toQString("Panel" + prefix));
    auto* grid = new QGridLayout(panel);
    int row = 0;
    for (const TrialField& f : kTrialFields) {
        auto* label = new QLabel(QString::fromLatin1(f.caption), panel);
        grid->addWidget(label, row, 0);
        if (*f.suffix) {
            DbLineEdit* editor = addEditor(prefix + f.suffix, false);
            label->setBuddy(editor);
            grid->addWidget(editor, row, 1, 1, 2);
        } else {
            auto* joined = new QLineEdit(panel);
            joined->setObjectName(toQString(prefix + "owner"));
            joined->setReadOnly(true);
            label->setBuddy(joined);
            ownerNames_[prefix] = joined;
            grid->addWidget(joined, row, 1, 1, 2);
            DbLineEdit* first = addEditor(prefix + "first", true);
            DbLineEdit* last = addEditor(prefix + "last", true);
            first->setAccessibleName(QStringLiteral("Owner's First Name"));
            last->setAccessibleName(QStringLiteral("Owner's Last Name"));
            grid->addWidget(first, row, 1);
            grid->addWidget(last, row, 2);
        }
        ++row;
    }
    return panel;
}

DbLineEdit* TShowHITForm1::addEditor(const std::string& field, bool editable)
{
    auto* editor = new DbLineEdit(editorPanel());
    editor->setObjectName(toQString(field));
    editor->bind(dataSource(), field);
    editor->setFieldReadOnly(!editable);
    addTextEditor(editor);
    editors_[field] = editor;
    return editor;
}

DbLineEdit* TShowHITForm1::editor(const std::string& field) const
{
    const auto found = editors_.find(field);
    return found == editors_.end() ? nullptr : found->second;
}

QLineEdit* TShowHITForm1::ownerName(const std::string& prefix) const
{
    const auto found = ownerNames_.find(prefix);
    return found == ownerNames_.end() ? nullptr : found->second;
}

// With an open show number above 0 found in tag SECT, the window starts on that row. Otherwise the
// base form's start position is used.
void TShowHITForm1::positionAtStart()
{
    TTzDbf& winners = table();
    winners.SetOrderToTag("SECT");
    const int show = dmod().currentShowNumber;
    if (show > 0 && winners.Find(formatNumber(show, 5, 0)))
        return;
    TMasterForm::positionAtStart();
}

void TShowHITForm1::FindButtonClick()
{
    const std::string typed =
        trimmed(dialogs().inputBox("Find Show Number", "Enter the Show # to find: ", "    "));
    if (typed.empty())
        return;
    TTzDbf& winners = table();
    // Taken before the order changes; Go works by record number, so the same row is restored under
    // the new tag.
    const uint32_t before = winners.RecNo();
    winners.SetOrderToTag("SECT");
    if (winners.Find(showKey(typed)))
        return;
    // A stale or zero record number falls back to the first row. The order stays SECT either way.
    if (before >= 1 && before <= winners.RecordCount())
        winners.Go(before);
    else
        winners.First();
    showMessage({"", 'I', couldNotFindText("Show #", typed), ""});
}

void TShowHITForm1::recordChanged()
{
    TTzDbf& winners = table();
    // Off a row, the show shows as number 0 and both tabs get an empty date.
    const bool onRow = winners.Active() && winners.RecNo() >= 1 && !winners.Eof();
    const int show = onRow ? winners.GetFieldInteger("show") : 0;
    if (auto* panel = findChild<QLabel*>(QStringLiteral("Panel1")))
        panel->setText(QStringLiteral("Show # ") + toQString(formatNumber(show, 5, 0)));
    const DbfDate first = onRow ? winners.GetFieldDate("showdate") : DbfDate();
    for (int day = 0; day < 2; ++day) {
        const DbfDate date = first.addDays(day);
        dayPages_->setTabText(day, toQString("Day " + std::to_string(day + 1) + " - " +
                                             std::string(date.dayName()) + "  " +
                                             (date.isEmpty() ? std::string() : date.toText())));
    }
    // The second day's tab appears only for a show of two or more days.
    dayPages_->setTabVisible(1, onRow && winners.GetFieldInteger("days") >= 2);
    showOwnerNames();
}

void TShowHITForm1::stateChanged()
{
    showOwnerNames();
}

// Joins "first last" from the fields, or empty text off a row. editors_.at finds both names for
// every prefix, because buildTrialPanel registers first and last alongside each joined field.
void TShowHITForm1::showOwnerNames()
{
    const bool edits = editing();
    TTzDbf& winners = table();
    const bool onRow = winners.Active() && winners.RecNo() >= 1 && !winners.Eof();
    for (const auto& [prefix, joined] : ownerNames_) {
        joined->setVisible(!edits);
        editors_.at(prefix + "first")->setVisible(edits);
        editors_.at(prefix + "last")->setVisible(edits);
        joined->setText(onRow ? toQString(winners.GetFieldString(prefix + "first") + " " +
                                          winners.GetFieldString(prefix + "last"))
                              : QString());
    }
}

}  // namespace vardel
