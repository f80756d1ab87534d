#include "FatalErrorBox.h"
#include "TMainForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardel"));
    QApplication::setApplicationVersion(QStringLiteral("5.0"));
    vardel::installFatalErrorHandler();

    vardel::TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
