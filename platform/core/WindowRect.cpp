/*
 * Loads and saves a WindowRect as four integer keys in the section named by className, with -1 as
 * every read default and all writes inside one batch.
 */
#include "WindowRect.h"

#include "SettingsFile.h"

namespace vardel {

WindowRect readWindowPlace(const SettingsFile& settings, const std::string& className)
{
    WindowRect place;
    place.top = settings.ReadInteger(className, "Top", -1);
    // The other three stay -1 here.
    if (place.centred())
        return place;
    place.left = settings.ReadInteger(className, "Left", -1);
    place.height = settings.ReadInteger(className, "Height", -1);
    place.width = settings.ReadInteger(className, "Width", -1);
    return place;
}

void writeWindowPlace(SettingsFile& settings, const std::string& className, const WindowRect& place)
{
    // The writes only edit the batch's lines; the file is rewritten once at commit, or not at all
    // if commit is never reached.
    SettingsFile::Batch batch(settings);
    settings.WriteInteger(className, "Top", place.top);
    settings.WriteInteger(className, "Left", place.left);
    settings.WriteInteger(className, "Height", place.height);
    settings.WriteInteger(className, "Width", place.width);
    batch.commit();
}

}  // namespace vardel
