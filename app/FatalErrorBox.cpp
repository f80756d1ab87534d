#include "FatalErrorBox.h"

#include "CodePage.h"
#include "TableError.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace vardel {

namespace {

[[noreturn]] void showFatalError(const ETableError& error)
{
    // Also on stderr, so a run without a screen still tells why it ended.
    std::fprintf(stderr, "Program halted.\n%s\n", error.what());
    if (QApplication::instance() != nullptr) {
        // The message is program text, held in the memory code page.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Program halted."),
                        QString::fromStdString(ansiToUtf8(error.what())), QMessageBox::Ok);
        box.exec();
    }
    std::exit(error.code());
}

}  // namespace

void installFatalErrorHandler()
{
    setTableErrorHandler(&showFatalError);
}

}  // namespace vardel
