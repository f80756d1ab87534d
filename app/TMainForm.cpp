/*
 * The home window opens at a fixed size, centred on the primary screen, with a File menu whose
 * Exit action closes it.
 */
#include "TMainForm.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace vardel {

namespace {
constexpr int kFormWidth = 731;
constexpr int kFormHeight = 484;
}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Vardel 5.0"));
    resize(kFormWidth, kFormHeight);
    // The offset is the centre of the available area minus the window's centre. On a 1920x1040
    // area this puts the top-left corner at (594, 278).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->addAction(QStringLiteral("E&xit"), this, &TMainForm::FileExit);
}

void TMainForm::FileExit()
{
    close();
}

}  // namespace vardel
