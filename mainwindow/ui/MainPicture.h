#pragma once

#include <QPixmap>

namespace vardel {

// The picture the main window shows while no show is open.
QPixmap mainPicture();

}  // namespace vardel
