#pragma once

#include "TMasterForm.h"

#include <map>
#include <string>
#include <vector>

class QLineEdit;
class QTabWidget;

namespace vardel {

class DbLineEdit;

// "High In Trial Winners": the winners table, one row per show and section, on the master window
// pattern. Two day pages of two trial panels each; the owner's name shows joined and is edited
// as first and last name between Edit and Save or Cancel. Opens the table when it is closed and
// starts on the open show's row.
class TShowHITForm1 : public TMasterForm {
    Q_OBJECT

public:
    explicit TShowHITForm1(Tdmod& dmod, QWidget* parent = nullptr);
    ~TShowHITForm1() override;

    // "Find Show": the show number asked for, right-aligned in five, sought in order SECT.
    void FindButtonClick() override;

    QTabWidget* dayPages() const { return dayPages_; }
    // The editor of a winners field ("location", "d1t2dog", ...), or null.
    DbLineEdit* editor(const std::string& field) const;
    // The joined owner's name of a day and trial ("d1t1").
    QLineEdit* ownerName(const std::string& prefix) const;

protected:
    void recordChanged() override;
    void stateChanged() override;
    void positionAtStart() override;

private:
    static MasterSetup winnersSetup();
    static TTzDbf& openedWinners(Tdmod& dmod);
    QWidget* buildShowFields();
    QWidget* buildTrialPanel(const std::string& prefix, const char* title);
    DbLineEdit* addEditor(const std::string& field, bool editable);
    void showOwnerNames();

    QTabWidget* dayPages_ = nullptr;
    std::map<std::string, DbLineEdit*> editors_;
    std::map<std::string, QLineEdit*> ownerNames_;
};

}  // namespace vardel
