#pragma once

#include "ExhibitorIndex.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QPushButton;

namespace vardel {

class Tdmod;

// "Exhibitor Index": the options of the index, each a group of choices, and "Print", which
// draws the index of the show's owners and shows it in the preview.
class TExhibitorIndexForm : public QDialog {
    Q_OBJECT

public:
    explicit TExhibitorIndexForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TExhibitorIndexForm() override;

    void PrintButtonClick();
    void CancelButtonClick();

    // The options as the groups stand.
    ExhibitorIndexOptions options() const;
    // The groups in the order they show, for the window's tests: the choice at `index`.
    int groupCount() const { return static_cast<int>(groups_.size()); }
    void choose(int group, int index);
    QPushButton* printButton() const { return PrintButton; }
    QPushButton* cancelButton() const { return CancelButton; }

private:
    QButtonGroup* addGroup(const char* name, const char* title, std::vector<const char*> items,
                           int chosen);
    int chosen(int group) const;

    Tdmod& dmod_;
    std::vector<QButtonGroup*> groups_;
    QPushButton* PrintButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

}  // namespace vardel
