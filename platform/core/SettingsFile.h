#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vardel {

// A sectioned key=value text file. Every call reads the file afresh and every write replaces it
// through a temporary file and a rename, so a crash mid-write never leaves half a file. Section and
// key names compare without case; a missing file, section or key reads the caller's default; the
// file is created on the first write. Lines that are neither "[section]" nor "key=value" are kept
// as they are and otherwise ignored. When a section or key appears twice, the first one counts
// (for reading and writing), as the platform's own settings calls do.
//
// A window that saves many keys at once opens a Batch, so the whole save costs one rewrite.
class SettingsFile {
public:
    // Several writes in one rewrite. While a batch is open, reads and writes work on the lines
    // read when it opened; commit() writes them with one rewrite. A batch left without commit()
    // leaves the file as it was. Batches nest: only the outermost one writes.
    class Batch {
    public:
        explicit Batch(SettingsFile& file);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Throws std::runtime_error with the path when the file cannot be written.
        void commit();

    private:
        SettingsFile& file_;
        bool outermost_;
    };

    explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    // "1" and "0" as written; also true/false, yes/no, on/off; anything else reads the default.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    bool SectionExists(const std::string& section) const;

    // Throws std::runtime_error with the path when the file cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // How many times this process has replaced a settings file.
    static std::uint64_t rewrites();

private:
    std::vector<std::string> readLines() const;
    // The open batch's lines, or the file's read into `scratch`.
    const std::vector<std::string>& currentLines(std::vector<std::string>& scratch) const;
    void writeLines(const std::vector<std::string>& lines);
    std::filesystem::path path_;
    std::optional<std::vector<std::string>> batch_;
    bool batchChanged_ = false;
};

}  // namespace vardel
