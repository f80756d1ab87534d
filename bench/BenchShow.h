#pragma once

#include "InstallationData.h"
#include "Tdmod.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

// A fresh program folder in the temporary directory, with its data module started and show 38
// open as the current show; the folder is removed at the end.
class BenchShow {
public:
    explicit BenchShow(const char* name)
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        root_ = pattern;
        vardel::writeInstallationData(root_ / "pgmdata");
        dmod_ = std::make_unique<vardel::Tdmod>(root_);
        dmod_->dmodCreate();
        const std::filesystem::path show = root_ / "shows" / "QRB-00038-03-07-2025.dbf";
        dmod_->Show.CopyStruTo(show.string());
        dmod_->openShowTable(show);
        dmod_->currentShowNumber = 38;
    }
    ~BenchShow()
    {
        dmod_.reset();
        std::error_code ec;
        if (!root_.empty())
            std::filesystem::remove_all(root_, ec);
    }
    BenchShow(const BenchShow&) = delete;
    BenchShow& operator=(const BenchShow&) = delete;

    bool ok() const { return dmod_ != nullptr; }
    vardel::Tdmod& dmod() { return *dmod_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<vardel::Tdmod> dmod_;
};

}  // namespace bench
