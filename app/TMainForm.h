#pragma once

#include <QMainWindow>

namespace vardel {

// The program's home window.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);

private:
    void FileExit();
};

}  // namespace vardel
