#pragma once

#include "LabelPrinter.h"

namespace vardel {

class Tdmod;

// The labels of the weight pull judge's book: three per dog, one for each page of the book.
constexpr int kJudgeBookLabelsPerDog = 3;

enum class JudgeBookOrder { owner, weightClass };

// Builds the weight pull label table for `day` (1, 2), with `dayOfShowOnly` only the day-of-show
// entries, orders it by OWNER or WCLASS and goes to its first row. Answers the number of dogs.
// REQUIRES: a show open.
int prepareJudgeBookLabels(Tdmod& dmod, int day, bool dayOfShowOnly, JudgeBookOrder order);

// The label: dog, call name, QRB #, handler, breed, class section and weight class, body weight
// and the owner as first name + " " + last name.
LabelTemplate judgeBookLabelTemplate();

}  // namespace vardel
