#pragma once

#include "ReadinessProblem.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vardel {

class Tdmod;
class WindowPlaceKeeper;

// Tasks / "Check Show Readiness": every problem of the open show at once, each with the window
// that mends it. Shown without blocking, so the secretary can mend one problem after another;
// double-clicking a problem (or Enter on it) opens its window and checks again afterwards.
class TReadinessForm : public QDialog {
    Q_OBJECT

public:
    // Opens the window that mends a problem (and puts the entry panel on its entry).
    using Mend = std::function<void(const ReadinessProblem&)>;

    TReadinessForm(Tdmod& dmod, const std::filesystem::path& programFolder, Mend mend,
                   QWidget* parent = nullptr);
    ~TReadinessForm() override;

    // Checks the open show again and lists what it finds.
    void recheck();
    // Mends the problem of that row, as a double-click on it does.
    void mendRow(int row);

    const std::vector<ReadinessProblem>& problems() const { return problems_; }
    QTreeWidget* list() const { return list_; }
    QLabel* summary() const { return summary_; }
    QPushButton* checkAgainButton() const { return checkAgain_; }
    QPushButton* closeButton() const { return close_; }

private:
    Tdmod& dmod_;
    Mend mend_;
    std::vector<ReadinessProblem> problems_;
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* checkAgain_ = nullptr;
    QPushButton* close_ = nullptr;
    WindowPlaceKeeper* place_ = nullptr;
};

}  // namespace vardel
