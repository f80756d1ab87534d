#pragma once

class QWidget;

namespace vardel {

class Tdmod;

// The label windows other weight pull windows open, shown modally.

// "Print Weight Pull Judge's Book Labels" for the weight pull label table as the caller built
// and ordered it.
void showJudgeBookLabels(QWidget* parent, Tdmod& dmod);

// "Ribbon Labels For Weight Pull" for the class loaded in the results table (its filter and
// order as the results window left them).
void showWeightPullRibbonLabels(QWidget* parent, Tdmod& dmod);

}  // namespace vardel
