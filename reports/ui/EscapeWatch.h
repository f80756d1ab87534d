#pragma once

#include <QObject>

namespace vardel {

// A printer-drawn paper's window shares this: while the paper is drawn, Escape stops it (the
// preview is not shown and "Printing aborted" is said); Escape at any other time is the
// window's own.
class EscapeWatch : public QObject {
public:
    // Watches the application's key presses until destroyed.
    EscapeWatch();
    ~EscapeWatch() override;
    // Lets waiting events through now and then; true once Escape was pressed.
    bool stopRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed_ = false;
    int asked_ = 0;
};

}  // namespace vardel
