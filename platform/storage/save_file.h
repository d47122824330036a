#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "platform/storage/saved_value.h"
#include "platform/text_map.h"

struct sqlite3;

namespace platform {

using SavedValues = TextMap<SavedValue>;

/// The database behind a `SaveStore`, which one process has to itself while it is open.
class SaveFile {
public:
    /// Opens or creates the file and reads all it holds into `values`.
    SaveFile(std::filesystem::path path, SavedValues& values);

    /// Whether the file could not be read, and was renamed to make room for an empty one.
    bool replaced_damaged_file() const { return replaced_damaged_file_; }

    /// Stores the named values, and drops the names that `values` lacks, in one transaction.
    void write(const std::set<std::string>& names, const SavedValues& values);

private:
    /// Keeps other copies of the game away. The system lifts it when the process dies.
    class Lock {
    public:
        explicit Lock(const std::filesystem::path& file);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        int descriptor_;
    };

    SavedValues open();
    void set_aside();

    std::filesystem::path path_;
    Lock lock_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    bool replaced_damaged_file_ = false;
};

}  // namespace platform
