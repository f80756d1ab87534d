/*
 * Reads and writes a window's four integer position keys in the settings section named by the
 * class. Reading stops after "Top" when it is -1, leaving the other three at -1. Writing always
 * stores all four together inside one settings batch.
 */
#include "WindowGeometry.h"

#include "ProgramSettings.h"

namespace vardel {

WindowGeometry readWindowGeometry(const ProgramSettings& settings, const std::string& className)
{
    const SettingsFile& file = settings.file();
    WindowGeometry geometry;
    geometry.top = file.ReadInteger(className, "Top", -1);
    if (geometry.centred())
        return geometry;
    geometry.left = file.ReadInteger(className, "Left", -1);
    geometry.height = file.ReadInteger(className, "Height", -1);
    geometry.width = file.ReadInteger(className, "Width", -1);
    return geometry;
}

void writeWindowGeometry(ProgramSettings& settings, const std::string& className,
                         const WindowGeometry& geometry)
{
    SettingsFile& file = settings.file();
    // The four writes are grouped in one batch that is committed only after all four have been
    // made.
    SettingsFile::Batch batch(file);
    file.WriteInteger(className, "Top", geometry.top);
    file.WriteInteger(className, "Left", geometry.left);
    file.WriteInteger(className, "Height", geometry.height);
    file.WriteInteger(className, "Width", geometry.width);
    batch.commit();
}

}  // namespace vardel
