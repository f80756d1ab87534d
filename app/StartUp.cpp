/*
 * Starts the data module and sends table notices to the user. createDataModule builds the module
 * and loads its preferences, and turns a data module error into text for the caller.
 * installTableNoticeBox routes the table store's notices to a warning box.
 */
#include "StartUp.h"

#include "CodePage.h"
#include "DataModuleError.h"
#include "ProgramSettings.h"
#include "TTzDbf.h"
#include "Tdmod.h"

#include <QMessageBox>
#include <QString>

namespace vardel {

namespace {

void showNotice(const std::string& message)
{
    QMessageBox::warning(nullptr, QStringLiteral("Vardel 5.0"),
                         QString::fromStdString(ansiToUtf8(message)));
}

}  // namespace

DataModuleStart createDataModule(const std::filesystem::path& programFolder)
{
    DataModuleStart start;
    start.module = std::make_unique<Tdmod>(programFolder);
    try {
        start.module->dmodCreate();
        start.module->preferences.load(ProgramSettings(programFolder));
    } catch (const EDataModuleError& error) {
        // The module is dropped so that the caller finds a null module exactly when the error text
        // is set.
        start.module.reset();
        start.error = error.what();
    }
    return start;
}

void installTableNoticeBox()
{
    setTableNoticeHandler(&showNotice);
}

}  // namespace vardel
