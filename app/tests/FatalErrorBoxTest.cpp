#include "FatalErrorBox.h"

#include "TableError.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace vardel {
namespace {

// Closes the box the handler shows and writes what it showed to stderr, for the parent to match.
void reportAndCloseModalBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        std::fprintf(stderr, "no modal box\n");
        return;
    }
    const char* icon = box->icon() == QMessageBox::Critical ? "critical" : "other";
    std::fprintf(stderr, "box [%s] [%s] [%s]\n", qPrintable(box->windowTitle()), icon,
                 qPrintable(box->text()));
    box->accept();
}

TEST(FatalErrorBoxTest, ReportedErrorShowsHaltBoxThenExitsWithCode)
{
    // Runs in a child process: the handler ends it, and only the child's handler is replaced.
    EXPECT_EXIT(
        {
            installFatalErrorHandler();
            setTableErrorReporting(true);
            QTimer::singleShot(0, &reportAndCloseModalBox);
            raiseTableError(err::kAccessDenied, "owners4.dbf");
        },
        ::testing::ExitedWithCode(err::kAccessDenied),
        "box \\[Program halted\\.\\] \\[critical\\] \\[Error # 5 \\(File access "
        "denied\\)\nowners4\\.dbf\\]");
}

}  // namespace
}  // namespace vardel
