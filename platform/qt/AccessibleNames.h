#pragma once

#include <QStringList>

class QWidget;

namespace vardel {

// The controls of `window` that a user can reach (buttons, check boxes, editors, lists, grids,
// tab bars) and that have no accessible name, each as "ClassName objectName". Screen readers and
// the accessibility tools announce a control by that name; the window tests keep the list empty.
// Parts Qt builds inside another control (the editor of a combo box, scroll bars) are skipped.
QStringList unnamedControls(const QWidget& window);

}  // namespace vardel
