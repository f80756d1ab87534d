/*
 * Each function builds its label window on the stack under `parent` and runs it with exec(), so it
 * returns only after the window closes.
 */
#include "WeightPullLabelWindows.h"

#include "TWpJudgeLabsForm1.h"
#include "TWpRibbonLabelsForm.h"

namespace vardel {

void showJudgeBookLabels(QWidget* parent, Tdmod& dmod)
{
    TWpJudgeLabelsPrintForm labels(dmod, parent);
    labels.exec();
}

void showWeightPullRibbonLabels(QWidget* parent, Tdmod& dmod)
{
    TWpRibbonLabelsForm labels(dmod, parent);
    labels.exec();
}

}  // namespace vardel
