#pragma once

#include <QDialog>

#include <optional>

class QLabel;

namespace vardel {

class Tdmod;

// "Send Email": opened for the show entry table's current entry, it builds the confirmation and
// hands it to the mail program as soon as it shows, asks "Was the Email Sent Ok?" and closes.
// The caller records the answer.
class TSendEmailForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TSendEmailForm1(Tdmod& dmod, QWidget* parent = nullptr);

    // Runs once, on the first activation.
    void FormActivate();
    // Nothing when a check refused the send; else whether the secretary said it was sent.
    std::optional<bool> answer() const { return answer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Tdmod& dmod_;
    QLabel* status_ = nullptr;
    bool activated_ = false;
    std::optional<bool> answer_;
};

}  // namespace vardel
