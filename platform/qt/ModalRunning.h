#pragma once

#include <QDialog>

#include <functional>
#include <utility>

namespace vardel {

// How a window runs the child windows it opens: modally, unless a test has put in its own runner
// to look at the child instead.
class ModalRunning {
public:
    using ModalRunner = std::function<void(QDialog& window)>;
    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }

protected:
    ~ModalRunning() = default;

    void runModal(QDialog& window)
    {
        if (modalRunner_)
            modalRunner_(window);
        else
            window.exec();
    }

private:
    ModalRunner modalRunner_;
};

}  // namespace vardel
