#pragma once

#include "ModalRunning.h"
#include "TMasterForm.h"

#include <map>
#include <string>

class QAction;

namespace vardel {

class DbLineEdit;

// "Judges Data Base": the judges table on the master window pattern, with its list and address
// labels reports. Opens the judges table when it is closed.
class Tjudgeform : public TMasterForm, public ModalRunning {
    Q_OBJECT

public:
    explicit Tjudgeform(Tdmod& dmod, QWidget* parent = nullptr);
    ~Tjudgeform() override;

    void AddButtonClick() override;
    void SaveButtonClick() override;
    void CancelButtonClick() override;
    void ListbyCurrentIndex1Click();
    void AddressLabels1Click();

    // True between Add and Save or Cancel.
    bool adding() const { return adding_; }
    // The editor of a judges field ("first", "phone", ...), or null.
    DbLineEdit* editor(const std::string& field) const;
    QAction* listAction() const { return ListbyCurrentIndex1; }
    QAction* addressLabelsAction() const { return AddressLabels1; }

protected:
    void done(int result) override;
    // The window always opens on the first judge.
    void positionAtStart() override;

private:
    static MasterSetup judgeSetup();
    static TTzDbf& openedJudges(Tdmod& dmod);
    void buildEditors();
    void buildReportsMenu();

    std::map<std::string, DbLineEdit*> editors_;
    QAction* ListbyCurrentIndex1 = nullptr;
    QAction* AddressLabels1 = nullptr;
    bool adding_ = false;
};

}  // namespace vardel
