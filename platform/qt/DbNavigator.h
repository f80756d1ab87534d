#pragma once

#include "DataSource.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QToolButton;

namespace vardel {

// The record navigator: first, prior, next, last, the delete toggle and refresh. The buttons
// are enabled only while the table is open and browsing, and the moves only where they lead
// somewhere. The delete toggle asks before it marks a record deleted and recalls a deleted one
// without asking.
class DbNavigator : public QWidget {
    Q_OBJECT

public:
    enum class Button { First, Prior, Next, Last, Delete, Refresh };
    static constexpr int kButtonCount = 6;

    explicit DbNavigator(QWidget* parent = nullptr);

    void bind(DataSource* source);
    DataSource* dataSource() const { return source_; }

    QToolButton* button(Button which) const { return buttons_[index(which)]; }
    // Shows only these buttons (windows that offer first, prior, next and last alone).
    void setVisibleButtons(const std::vector<Button>& visible);

    // The question asked before marking a record deleted (its first button confirms);
    // setConfirmDelete(false) marks at once.
    void setDeleteQuestion(const std::string& text, const std::string& buttons = "Yes No");
    void setConfirmDelete(bool confirm) { confirmDelete_ = confirm; }

    // What the buttons do; each may also be called by the window itself.
    void first();
    void prior();
    void next();
    void last();
    // True when the deleted mark changed.
    bool toggleDelete();
    void refreshRecord();

    // Sets the enabled state of every button from the table.
    void updateButtons();

signals:
    void deleteToggled();

private:
    static std::size_t index(Button which) { return static_cast<std::size_t>(which); }
    void addButton(Button which, int icon, const QString& name, const QString& hint,
                   void (DbNavigator::*action)());
    void toggleDeleteClicked() { toggleDelete(); }
    TTzDbf* browsingTable() const;

    QPointer<DataSource> source_;
    std::array<QToolButton*, kButtonCount> buttons_{};
    std::array<QMetaObject::Connection, 2> connections_;
    std::string question_ = "Delete record?";
    std::string questionButtons_ = "Yes No";
    bool confirmDelete_ = true;
};

}  // namespace vardel
