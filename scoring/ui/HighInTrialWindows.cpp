/*
 * Builds the agility, obedience and rally High In Trial windows by handing the shared
 * THighInTrialForm a section setup. Each setup holds the window class name, title, grid columns,
 * transfer button caption, empty-list message and a final flag. The three form classes only
 * forward their setup, and makeHighInTrialWindow picks one by section.
 */
#include "HighInTrialWindows.h"

namespace vardel {

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight;

// Columns are left-aligned unless kRight is passed; the other two values are the same for every
// column.
TableColumn column(const char* field, const char* title, Qt::Alignment align = Qt::AlignLeft)
{
    return {field, title, 0, align, true};
}

// Only agility shows the SCT/ACT column, right-aligned next to Delta, and only it sets the final
// flag to true.
HitWindowSetup agilitySetup()
{
    return {Section::Agility,
            "TAgilHITForm1",
            "Agility High In Trial scores for Current Show",
            {column("breed", "Breed"), column("reg", "QRB #"), column("junior", "JR"),
             column("class", "Class"), column("div", "Div"), column("armband", "Arm"),
             column("tie", "Tie"), column("score", "Score"), column("runtime", "RunTime"),
             column("sct_act", "SCT/ACT", kRight), column("srt_time", "Delta", kRight)},
            "Transfer Displayed Record to HIT Database",
            "No Entries found for this Day & Trial",
            true};
}

HitWindowSetup obedienceSetup()
{
    return {Section::Obedience,
            "TObedHITForm1",
            "Obedience High In Trial scores for Current Show",
            {column("breed", "Breed"), column("reg", "QRB #"), column("junior", "JR"),
             column("class", "Class"), column("div", "Div"), column("armband", "Arm"),
             column("tie", "Tie"), column("score", "Score")},
            "Transfer Current record to HIT database",
            "No Entries found for this Day & Trial",
            false};
}

// Rally keeps RunTime and Delta but has no Div or SCT/ACT column, and its empty-list message names
// only the trial.
HitWindowSetup rallySetup()
{
    return {Section::Rally,
            "TRallyHITForm1",
            "Rally High In Trial scores for Current Show",
            {column("breed", "Breed"), column("reg", "QRB #"), column("junior", "JR"),
             column("class", "Class"), column("armband", "Arm"), column("tie", "Tie"),
             column("score", "Score"), column("runtime", "RunTime"),
             column("srt_time", "Delta", kRight)},
            "Transfer Displayed Record to HIT Database",
            "No Entries found for this Trial",
            false};
}

}  // namespace

TAgilHITForm1::TAgilHITForm1(Tdmod& dmod, QWidget* parent)
    : THighInTrialForm(dmod, agilitySetup(), parent)
{
}

TObedHITForm1::TObedHITForm1(Tdmod& dmod, QWidget* parent)
    : THighInTrialForm(dmod, obedienceSetup(), parent)
{
}

TRallyHITForm1::TRallyHITForm1(Tdmod& dmod, QWidget* parent)
    : THighInTrialForm(dmod, rallySetup(), parent)
{
}

std::unique_ptr<QDialog> makeHighInTrialWindow(Tdmod& dmod, Section section, QWidget* parent)
{
    // FamObed breaks out of the switch to the null return, as would any value outside the four
    // cases.
    switch (section) {
    case Section::Agility: return std::make_unique<TAgilHITForm1>(dmod, parent);
    case Section::Obedience: return std::make_unique<TObedHITForm1>(dmod, parent);
    case Section::Rally: return std::make_unique<TRallyHITForm1>(dmod, parent);
    case Section::FamObed: break;
    }
    return nullptr;
}

}  // namespace vardel
