#pragma once

#include "JudgeBookLabels.h"
#include "ModalRunning.h"
#include "TLabelForm.h"

#include <QDialog>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace vardel {

// "Print Weight Pull Judge's Book Labels": three labels for every row of the weight pull label
// table in its current order, from the chosen start; "A&bort Printing" stops the job.
class TWpJudgeLabelsPrintForm : public TLabelForm {
    Q_OBJECT

public:
    explicit TWpJudgeLabelsPrintForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TWpJudgeLabelsPrintForm() override;

    int entries() const { return static_cast<int>(rows_.size()); }

protected:
    std::optional<LabelJob> makeJob() override;

private:
    std::vector<ReportRow> rows_;
};

// "Weight Pull Judge's Book Labels": the day and the order; "Get Data" builds the label table
// and opens the printing window.
class TWpJudgeLabsForm1 : public QDialog, public ModalRunning {
    Q_OBJECT

public:
    TWpJudgeLabsForm1(Tdmod& dmod, bool dayOfShowOnly, QWidget* parent = nullptr);
    ~TWpJudgeLabsForm1() override;

    void DayClick(int day);
    void OwnerIndexClick();
    void ClassIndexClick();
    void GetDataClick();

    QCheckBox* dayBox(int day) const { return day == 1 ? day1_ : day2_; }
    // "Owner's Name" is button 0, "Weight Class" button 1.
    QButtonGroup* order() const { return order_; }
    QAction* ownerIndex() const { return ownerIndex_; }
    QAction* classIndex() const { return classIndex_; }
    QLabel* entriesPanel() const { return entriesPanel_; }
    QLabel* indexPanel() const { return indexPanel_; }
    QLabel* busyNotice() const { return busyNotice_; }
    int day() const { return day_; }

private:
    void setOrder(JudgeBookOrder order);

    Tdmod& dmod_;
    bool dayOfShowOnly_;
    int day_ = 1;
    QCheckBox* day1_ = nullptr;
    QCheckBox* day2_ = nullptr;
    QButtonGroup* order_ = nullptr;
    QAction* ownerIndex_ = nullptr;
    QAction* classIndex_ = nullptr;
    QLabel* entriesPanel_ = nullptr;
    QLabel* indexPanel_ = nullptr;
    QLabel* busyNotice_ = nullptr;
};

}  // namespace vardel
