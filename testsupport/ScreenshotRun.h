#pragma once

// What the programs that picture the windows for the README share: a fresh program folder with
// installation data, a fixed date, and windows saved as PNG files.

#include "Clock.h"
#include "InstallationData.h"
#include "TableError.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <filesystem>

namespace vardel::screenshots {

class ScreenshotRun {
public:
    // Checks the output folder argument and makes an empty program folder named `folderName` in
    // the temporary directory.
    ScreenshotRun(int argc, char* argv[], const char* program, const char* folderName)
        : root_(std::filesystem::temp_directory_path() / folderName)
    {
        if (argc < 2) {
            std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", program);
            return;
        }
        output_ = argv[1];
        setTableErrorReporting(false);
        Clock::setToday(DbfDate::fromYmd(2025, 3, 7));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        writeInstallationData(root_ / "pgmdata");
    }
    ~ScreenshotRun() { std::filesystem::remove_all(root_); }
    ScreenshotRun(const ScreenshotRun&) = delete;
    ScreenshotRun& operator=(const ScreenshotRun&) = delete;

    bool usable() const { return !output_.empty(); }
    const std::filesystem::path& root() const { return root_; }

    // Shows the window and saves its picture as `fileName` in the output folder.
    bool save(QWidget& window, const char* fileName) const
    {
        window.show();
        QApplication::processEvents();
        return window.grab().save(QString::fromStdString((output_ / fileName).string()));
    }

private:
    std::filesystem::path root_;
    std::filesystem::path output_;
};

}  // namespace vardel::screenshots
