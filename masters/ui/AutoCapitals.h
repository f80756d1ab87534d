#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

namespace vardel {

// Automatic capitals on one-line editors: a lower-case letter typed where the owner rules ask
// for a capital is typed as its capital instead (so the editor and its field see the capital).
class AutoCapitals : public QObject {
    Q_OBJECT

public:
    // `enabled` is asked on every key, so a changed preference takes effect at once.
    explicit AutoCapitals(std::function<bool()> enabled, QObject* parent = nullptr);

    void watch(QLineEdit* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> enabled_;
    bool resending_ = false;
};

}  // namespace vardel
