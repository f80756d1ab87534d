#pragma once

#include "TMasterForm.h"

#include <string>

class QComboBox;
class QLineEdit;
class QMenu;

namespace vardel {

class DbCheckBox;
class DbComboBox;
class DbGrid;
class DbLabel;
class DbLineEdit;

// "Dog Master Database": browse and maintain the dog master, pick a dog's owner from the owner
// table and see the owner's address, phone and e-mail. Opened on a registration number (may be
// blank).
class TDogForm : public TMasterForm {
    Q_OBJECT

public:
    TDogForm(Tdmod& dmod, const std::string& registration, QWidget* parent = nullptr);
    ~TDogForm() override;

    void AddButtonClick() override;
    void EditButtonClick() override;
    void SaveButtonClick() override;
    void CancelButtonClick() override;
    // Leaving the owner pick list.
    void OwnerPickExit();
    // Entering the "Deep Chest" or "Giant Breed" check box.
    void CheckBoxEnter();

    // Controls, for the window's tests.
    QComboBox* ownerPick() const { return ownerPick_; }
    DbComboBox* breedPick() const { return breed_; }
    QLabel* addressLabel() const { return address_; }
    QLineEdit* phoneDisplay() const { return phone_; }
    QLineEdit* emailDisplay() const { return email_; }
    DbLineEdit* editor(const std::string& field) const;
    DbCheckBox* deepChestBox() const { return deepChest_; }
    DbCheckBox* giantBox() const { return giant_; }
    QMenu* popupMenu() const { return popup_; }
    DbGrid* grid() const { return grid_; }

protected:
    void recordChanged() override;
    void positionAtStart() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static MasterSetup dogSetup();
    void buildEditors();
    void buildDisplays(QWidget* panel);
    void buildGrid();
    void buildPopup();
    void fillOwnerPicks();
    void fillBreedPicks();
    void showOwner();
    void selectOwnerItem();
    void clearOwnerDisplays();
    void setOwnerPickShown(bool shown);

    std::string registration_;
    std::string rememberedOwnerId_;
    std::vector<DbLineEdit*> editors_;
    DbComboBox* breed_ = nullptr;
    DbLabel* ownerId_ = nullptr;
    DbLabel* lastDate_ = nullptr;
    DbCheckBox* deepChest_ = nullptr;
    DbCheckBox* giant_ = nullptr;
    QLabel* address_ = nullptr;
    QLineEdit* phone_ = nullptr;
    QLineEdit* email_ = nullptr;
    QComboBox* ownerPick_ = nullptr;
    DbGrid* grid_ = nullptr;
    QMenu* popup_ = nullptr;
    std::vector<QAction*> popupOrders_;
};

}  // namespace vardel
