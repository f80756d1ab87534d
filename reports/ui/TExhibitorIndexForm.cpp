/*
 * Lays out the exhibitor index options as radio groups in a two-column grid, turns the checked
 * buttons into ExhibitorIndexOptions, and passes them to printExhibitorIndex when Print is
 * clicked. The groups_ vector is filled in the order the groups are added, and the Group enum
 * indexes it, so the two orders must match. While the index is drawn, Escape can stop it. A
 * stopped print only shows a message; otherwise the notes and the drawn document go to the
 * preview.
 */
#include "TExhibitorIndexForm.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "EscapeWatch.h"
#include "ProgramSettings.h"
#include "TReportForm.h"
#include "Tdmod.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Indexes into groups_, in the order the constructor adds the groups: the seven entries of
// choices, then the style group.
enum Group {
    kArmbands,
    kPhones,
    kBold,
    kCapitals,
    kClubName,
    kShowDate,
    kClubInfoAt,
    kStyle,
};

}  // namespace

TExhibitorIndexForm::TExhibitorIndexForm(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TExhibitorIndexForm"));
    setWindowTitle(QStringLiteral("Exhibitor Index"));
    auto* grid = new QGridLayout;
    // Button 0 is No and button 1 is Yes, which options() reads as false and true.
    const std::vector<const char*> noYes = {"No", "Yes"};
    struct Choice {
        const char* name;
        const char* title;
        std::vector<const char*> items;
    };
    const Choice choices[] = {
        {"ArmbandGroup", "Include Armband Numbers ?   ", noYes},
        {"PhoneGroup", "Include Phone Numbers ?   ", noYes},
        {"BoldGroup", "Bold Owner's Name?  ", noYes},
        {"CapsGroup", "Owner's Names in CAPS ? ", noYes},
        {"ClubNameGroup", "Print Club Name    ", noYes},
        {"ShowDateGroup", "Print Show Date    ", noYes},
        {"ClubInfoGroup", "Print Club Info at the top of?   ", {"First Page", "Each Page"}},
    };
    // The seven groups fill the grid two per row, left then right; for example, row 5 lands at
    // grid row 2, column 1.
    int row = 0;
    for (const Choice& choice : choices) {
        addGroup(choice.name, choice.title, choice.items, 0);
        // The group box is reached through its first button's parent, because addGroup returns
        // only the button group.
        grid->addWidget(groups_.back()->buttons().front()->parentWidget(), row / 2, row % 2);
        ++row;
    }
    addGroup("StyleGroup", "Format / Style of Output   ",
             {"Show Alpha Letters Separation  ( like   -- A --  before the A names)",
              "Blank Line between Alpha Letters", "No separation between Alpha Letters"},
             0);
    // After the loop row is 7, so the style group goes to grid row 4 and spans both columns, below
    // the half-filled row 3.
    grid->addWidget(groups_.back()->buttons().front()->parentWidget(), (row + 1) / 2, 0, 1, 2);

    PrintButton = new QPushButton(QStringLiteral("Print"), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(PrintButton, &QPushButton::clicked, this, &TExhibitorIndexForm::PrintButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TExhibitorIndexForm::CancelButtonClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PrintButton);
    buttons->addWidget(CancelButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addStretch(1);
    column->addLayout(buttons);
    // Keeps the window's place in the program settings file under the class name.
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TExhibitorIndexForm");
}

TExhibitorIndexForm::~TExhibitorIndexForm() = default;

QButtonGroup* TExhibitorIndexForm::addGroup(const char* name, const char* title,
                                            std::vector<const char*> items, int chosen)
{
    auto* box = new QGroupBox(toQString(title), this);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    // The button group is owned by the box. Each button's id is its index in items, which is what
    // checkedId and choose rely on.
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(toQString(items[i]), box);
        button->setObjectName(QString::fromLatin1(name) + QString::number(i));
        // The choice's own word says little alone: the group's question comes with it.
        button->setAccessibleName(toQString(std::string(title)).trimmed() + QStringLiteral(" ") +
                                  button->text());
        group->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
    }
    // chosen must be a valid index into items; every call here passes 0, so the first choice
    // starts checked.
    group->button(chosen)->setChecked(true);
    groups_.push_back(group);
    return group;
}

int TExhibitorIndexForm::chosen(int group) const
{
    // at throws for a group index out of range; checkedId gives the index of the checked button,
    // set in addGroup or by choose.
    return groups_.at(static_cast<std::size_t>(group))->checkedId();
}

void TExhibitorIndexForm::choose(int group, int index)
{
    // index must name an existing button of the group; checking it unchecks the others in the
    // group.
    groups_.at(static_cast<std::size_t>(group))->button(index)->setChecked(true);
}

ExhibitorIndexOptions TExhibitorIndexForm::options() const
{
    ExhibitorIndexOptions options;
    options.armbands = chosen(kArmbands) == 1;
    options.phones = chosen(kPhones) == 1;
    options.boldNames = chosen(kBold) == 1;
    options.capitals = chosen(kCapitals) == 1;
    options.clubName = chosen(kClubName) == 1;
    options.showDate = chosen(kShowDate) == 1;
    options.clubInfoEachPage = chosen(kClubInfoAt) == 1;
    const int style = chosen(kStyle);
    // Style 0 gives letter headings, 1 a blank line and 2 no separation; any other value also
    // falls to letter headings.
    options.separation = style == 1   ? LetterSeparation::blankLine
                         : style == 2 ? LetterSeparation::none
                                      : LetterSeparation::letters;
    return options;
}

void TExhibitorIndexForm::PrintButtonClick()
{
    // Collects the messages raised while drawing; they are shown together with the preview.
    Notes notes;
    DrawnResult result;
    {
        // Only Escape answers while the index is drawn.
        PrintButton->setEnabled(false);
        CancelButton->setEnabled(false);
        // The wait cursor and the Escape watch last only for this block, so both end before any
        // message or preview appears.
        WaitCursor hourglass;
        EscapeWatch escape;
        // The callback polls the Escape watch so the drawing can stop early, and result.stopped
        // then reports it.
        result =
            printExhibitorIndex(dmod_, options(), notes, [&] { return escape.stopRequested(); });
        PrintButton->setEnabled(true);
        CancelButton->setEnabled(true);
    }
    // A stopped index is reported but not previewed.
    if (result.stopped) {
        dialogs().messageDialog("", 0, "Printing aborted", "");
        return;
    }
    showNotesAndPreview(notes, result.document);
}

void TExhibitorIndexForm::CancelButtonClick()
{
    reject();
}

}  // namespace vardel
