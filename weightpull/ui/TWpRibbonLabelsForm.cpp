/*
 * Prints ribbon labels for the weight pull class in two stages. First the options panel picks one
 * or two labels per placement and whether qualifying labels are added. Then Begin fills the ribbon
 * table through fillWeightPullRibbons with those choices, the club name and the show date, copies
 * its rows and swaps the options for the count lines. Print lays out the copied rows with the
 * weight pull ribbon template.
 */
#include "TWpRibbonLabelsForm.h"

#include "LabelSheet.h"
#include "OptionControls.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WeightPullRibbons.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

LabelWindowSetup ribbonSetup()
{
    LabelWindowSetup setup;
    setup.className = "TWpRibbonLabelsForm";
    setup.caption = "Ribbon Labels For Weight Pull";
    setup.beginCaption = "&Begin";
    setup.optionsCloseCaption = "&Close";
    setup.printCaption = "Print ";
    setup.closeCaption = "Cancel ";
    return setup;
}

}  // namespace

TWpRibbonLabelsForm::TWpRibbonLabelsForm(Tdmod& dmod, QWidget* parent)
    : TLabelForm(dmod, ribbonSetup(), parent)
{
    options_ = new QWidget(this);
    options_->setObjectName(QStringLiteral("Options"));
    auto* column = new QVBoxLayout(options_);
    column->setContentsMargins(0, 0, 0, 0);
    addText(column, options_,
            "This will print Ribbon labels for this Weight Pull Class. Labels will be printed in "
            "the Placement order.");
    auto* row = new QHBoxLayout;
    perPlacement_ =
        addChoice(row, options_, "How Many Placement Labels?  ",
                  {"Print only One label for each Placement", "Print Two labels per Placement"});
    which_ = addChoice(row, options_, "Select Which Labels to Print  ",
                       {"Placement Labels ONLY", "Placements && Q Labels for ALL Weights Pulled"});
    column->addLayout(row);
    addText(column, options_,
            "Select PRINT TWO Labels if you want to put a label on both the Placement Ribbon and "
            "the Qualifying Ribbon");
    bodyLayout()->addWidget(options_);
}

TWpRibbonLabelsForm::~TWpRibbonLabelsForm() = default;

bool TWpRibbonLabelsForm::beginJob()
{
    const ProgramSettings settings(dmod().folders().root());
    WeightPullRibbonChoices choices;
    // Button id 1 is the second choice of each group, so the default id 0 means one label per
    // placement and placement labels only.
    choices.twoPerPlacement = perPlacement_->checkedId() == 1;
    choices.qualifyingToo = which_->checkedId() == 1;
    const int count = fillWeightPullRibbons(dmod(), choices, settings.clubName(),
                                            dmod().ShowDates.GetFieldDate("show_date"));
    // The rows are copied here and the table cursor is rewound, so makeJob prints exactly what
    // Begin built.
    rows_ = readReportRows(dmod().vWpRibbons);
    dmod().vWpRibbons.First();
    // The options are hidden once the table is filled, so the choices cannot change after Begin.
    options_->hide();
    std::vector<std::string> lines{"You have " + std::to_string(count) + " Labels to print"};
    for (std::string& line : sheetCountLines(count, kSheet30.perSheet(), "You will need "))
        lines.push_back(std::move(line));
    const std::vector<std::string> closing{
        "Insert the labels in your printer then Click Print below", "Avery Labels #  5160",
        "3 - Across -- 30 labels per page"};
    lines.insert(lines.end(), closing.begin(), closing.end());
    setInfoTexts(lines);
    chooser()->reset();
    return true;
}

std::optional<LabelJob> TWpRibbonLabelsForm::makeJob()
{
    LabelJob job;
    job.layout = weightPullRibbonTemplate();
    job.rows = rows_;
    return job;
}

}  // namespace vardel
