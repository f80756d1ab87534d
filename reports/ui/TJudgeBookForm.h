#pragma once

#include "JudgeBookKind.h"
#include "TReportForm.h"

class QRadioButton;

namespace vardel {

// "Preview && Print Agility Judge's Book" and its obedience, rally and family obedience
// siblings: the classes of a day and trial, the class counts and results options.
class TJudgeBookForm : public TReportForm {
    Q_OBJECT

public:
    TJudgeBookForm(Tdmod& dmod, BookKind kind, QWidget* parent = nullptr);
    ~TJudgeBookForm() override;

    BookKind kind() const { return kind_; }
    // The "Yes" buttons of "Include Class Counts?  " and "Include Results?  ".
    QRadioButton* countsYes() const { return countsYes_; }
    QRadioButton* resultsYes() const { return resultsYes_; }

protected:
    ReportDocument buildReport(const ReportSelection& selection, Notes& notes) override;
    void closeTables() override;

private:
    BookKind kind_;
    QRadioButton* countsYes_ = nullptr;
    QRadioButton* resultsYes_ = nullptr;
};

// A "Yes" / "No" option group, "Yes" or "No" chosen; returns its "Yes" button. The buttons'
// accessible names carry the group's title, so each is told apart from the other groups'.
QRadioButton* addYesNoGroup(QWidget* parent, QLayout* layout, const char* objectName,
                            const std::string& title, bool yes);

}  // namespace vardel
