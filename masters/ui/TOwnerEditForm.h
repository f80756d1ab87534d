#pragma once

#include "OwnerEditors.h"
#include "TMasterForm.h"

#include <QDialog>

#include <string>

class QKeyEvent;
class QPushButton;

namespace vardel {

class AutoCapitals;
class DataSource;
class Tdmod;

// "Owner Information": creates or corrects the owner of the entry being edited. The caller
// positions the owner table (existing owner) or sets `newOwner` and `ownerName`, then runs the
// dialog; afterwards `result` tells Save from Cancel and the data module's currentOwnerId holds
// the saved owner's id (cleared when a new owner is cancelled).
class TOwnerEditForm : public QDialog {
    Q_OBJECT

public:
    explicit TOwnerEditForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TOwnerEditForm() override;

    // Shared with the entry window.
    bool newOwner = false;
    std::string ownerName;
    bool result = false;

    // Activation (also run by showEvent): preferences, then edit or a blank new owner.
    void FormActivate();
    void SaveButtonClick();
    void CancelButtonClick();
    void StateExit();
    void CountryExit();
    bool handleKey(QKeyEvent* event);

    const OwnerEditors& editors() const { return editors_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }
    const KeyPreferences& keys() const { return keys_; }
    bool autoCaps() const { return autoCaps_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    Tdmod& dmod_;
    DataSource* source_ = nullptr;
    OwnerEditors editors_;
    AutoCapitals* capitals_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    KeyPreferences keys_;
    bool autoCaps_ = false;
    bool closing_ = false;
};

}  // namespace vardel
