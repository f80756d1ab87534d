/*
 * Opens an existing show file or creates the files of a new one, leaving the data module with the
 * current show number, date and entry table set. Opening refuses before anything changes: an older
 * file version, or a file name whose number is below 1 or is not in the show dates table, leaves
 * the current show as it was.
 */
#include "ShowLifecycle.h"

#include "DataModuleError.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"
#include "ShowFiles.h"
#include "ShowOfferings.h"
#include "Tdmod.h"

#include <stdexcept>

namespace vardel {

const char* const kEmptyShowMessage = "         This is a New (Empty) show.;;      Click the ADD "
                                      "button to begin entering data.;;Be sure to click "
                                      "the SAVE button after the data is inputted.";

const GuardMessage kOldShowVersionMessage{
    "Opening Existing Show", 'H',
    "SORRY!!!  I CANNOT open a Show file from a previous Version.;;Use your old version of the "
    "program.;;If you want to use this version for processing, then you;will need to create a New "
    "Show and re-input all the entries."};

OpenShowResult openShowFile(Tdmod& dmod, ProgramSettings& settings,
                            const std::filesystem::path& file)
{
    // The version check runs before the name is parsed, so an unreadable file also gets the
    // old-version message.
    if (showFileVersion(file) != ShowFileVersion::Current)
        return {OpenShowOutcome::OldVersion, kOldShowVersionMessage};
    int showNumber = showNumberFromFileName(file.filename().string());
    // positionOnShow also leaves the show dates table on this show's row, which the date read next
    // depends on.
    if (showNumber < 1 || !positionOnShow(dmod, showNumber))
        return {
            OpenShowOutcome::NoSuchShow,
            {std::string(), 0, "This file does not contain a valid Show #.  Please try again."}};
    dmod.currentShowNumber = showNumber;
    dmod.currentShowDate = dmod.ShowDates.GetFieldDate("show_date");
    try {
        settings.setLastOpenedShow(file.string());
    } catch (const std::runtime_error&) {
        // Only the open dialog's proposal next time is lost; the show opens all the same.
    }
    dmod.openShowTable(file);
    // Deleted entries stay visible in the opened entry table.
    dmod.TzDbf1.SetHideDeletedRecs(false);
    dmod.TzDbf1.First();
    return {};
}

std::filesystem::path createShowFiles(Tdmod& dmod, int showNumber, const std::string& dateText)
{
    const ProgramFolders& folders = dmod.folders();
    // The folders are made before the existence check, so they remain even when the throw below
    // stops the creation.
    folders.createStartFolders();
    folders.makeShowDataFolder(showNumber);
    std::filesystem::path file = folders.shows() / showFileName(showNumber, dateText);
    // Never write over another show's entries.
    if (std::filesystem::exists(file))
        throw EDataModuleError("A show file already exists: " + file.generic_string());
    if (!dmod.Show.Active())
        dmod.Show.Open();
    // The template is opened if needed, its structure copied to the new file and then closed, so
    // the new entry table starts empty.
    dmod.Show.CopyStruTo(file.string());
    dmod.Show.Close();
    dmod.currentShowNumber = showNumber;
    dmod.currentShowDate = DbfDate::fromText(dateText);
    dmod.openShowTable(file);
    dmod.TzDbf1.First();
    return file;
}

}  // namespace vardel
