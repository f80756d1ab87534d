#pragma once

#include <QDialog>

#include <array>
#include <string>

class QPushButton;

namespace vardel {

class DataSource;
class DbLineEdit;
class Tdmod;

// "Junior Name Edit": the name of a junior handler not yet in the juniors table. The caller
// starts the new record (beginNewJunior) and shows the dialog modally; "Save" closes with OK and
// stores the record, "Cancel" closes with Cancel and drops it. The secretary may correct the id:
// after OK, juniorId() is the id stored, and the juniors table stands on the stored record.
class TJrNameForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TJrNameForm1(Tdmod& dmod, QWidget* parent = nullptr);
    ~TJrNameForm1() override;

    void SaveButtonClick();
    void CancelButtonClick();

    // The id (`jrnum`, trailing blanks removed) of the junior stored by Save, as it stood in the
    // window when Save was pressed; empty before Save and after Cancel.
    const std::string& juniorId() const { return juniorId_; }

    // Editors of jrnum, jrfirst and jrlast, and the buttons, for the window's tests.
    DbLineEdit* editor(int index) const { return editors_.at(static_cast<std::size_t>(index)); }
    QPushButton* saveButton() const { return SaveButton; }
    QPushButton* cancelButton() const { return CancelButton; }

protected:
    void done(int result) override;

private:
    Tdmod& dmod_;
    DataSource* source_ = nullptr;
    std::array<DbLineEdit*, 3> editors_{};
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    std::string juniorId_;
};

}  // namespace vardel
