/*
 * Starts the desktop program: it sets up Qt and the fatal-error and notice handlers, registers the
 * dialog and mail services, builds the data module from the executable's folder, and runs the main
 * window's event loop.
 */
#include "AnsiText.h"
#include "DesktopMail.h"
#include "FatalErrorBox.h"
#include "QtDialogs.h"
#include "StartUp.h"
#include "TMainForm.h"
#include "Tdmod.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardel"));
    QApplication::setApplicationVersion(QStringLiteral("5.0"));
    vardel::installFatalErrorHandler();
    vardel::installTableNoticeBox();
    vardel::QtDialogs qtDialogs;
    vardel::setDialogs(&qtDialogs);
    vardel::DesktopMail desktopMail;
    vardel::setMail(&desktopMail);

    // The program folder is the executable's: the data folders live beside it.
    std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    vardel::DataModuleStart start = vardel::createDataModule(programFolder);
    // A failed start is shown in a box and ends with status 1 before any window opens.
    if (!start.module) {
        QMessageBox::critical(nullptr, QStringLiteral("Vardel 5.0"),
                              vardel::toQString(start.error));
        return 1;
    }

    vardel::TMainForm mainForm(*start.module);
    mainForm.show();
    int result = QApplication::exec();
    // The services are unregistered before the local objects they point to are destroyed at
    // return.
    vardel::setMail(nullptr);
    vardel::setDialogs(nullptr);
    return result;
}
