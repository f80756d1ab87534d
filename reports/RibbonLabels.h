#pragma once

#include "ClassCodes.h"
#include "LabelPrinter.h"
#include "Notes.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The ribbon labels of the class loaded in a score window: one label per qualifying dog (two
// for a placed dog when asked), on the 30-label sheet. Rows carry the ribbon label work table's
// fields: showdate, trial, fullclass, reg, dog, score, sct_act, runtime, judge, place, clubname,
// achpts, arm, owner, yards.

struct RibbonChoices {
    bool twoPerPlacement = false;
    bool armbandOrder = false;  // else placement order, then the other qualifiers
};

struct RibbonClass {
    Section section = Section::Agility;
    std::string day;    // "1" or "2"
    std::string trial;  // "1" or "2"
    std::string dbKey;
};

struct RibbonLabels {
    std::vector<ReportRow> rows;
    Notes notes;  // lookups that found nothing
};

// The labels of the class from the show's results, deleted rows left out. Leaves the results in
// the order used. REQUIRES: a show is open with its results and the class table.
RibbonLabels ribbonLabelRows(Tdmod& dmod, const RibbonClass& ribbonClass,
                             const RibbonChoices& choices, const std::string& clubName,
                             bool useCallName);

// "achpts = 10" to "achpts = 0" for the scores of Agility I-B and II-B, one blank for any other
// class.
std::string achPoints(const std::string& dbKey, const std::string& score);

// The agility layout (agility and rally; the course time, yards and points only for agility)
// or the obedience layout (obedience and family obedience).
LabelTemplate ribbonTemplate(Section section);

}  // namespace vardel
