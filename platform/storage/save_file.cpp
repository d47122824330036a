/*
 * Keeps the saved values in one SQLite table and locks a file beside it, so that a second copy of
 * the game is turned away. The constructor takes the lock, then `open` checks the structure and
 * each row's checksum before it writes anything. Damage makes `set_aside` rename the file, after
 * which `open` starts an empty one; other errors end in `fail`. Later, `write` stores each batch
 * of changes in one transaction. Errors from SQLite travel as `DatabaseError` inside this code and
 * leave it as a failure with a message.
 */
#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/failure.h"
#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct DatabaseError {
    int code;

    /// Whether the content is at fault, and not the disk or our permissions.
    bool is_damage() const {
        // `SQLITE_ERROR` counts because a sound database without the `saved` table, or without one
        // of its columns, fails with it when the query is prepared.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }
};

void check(int code) {
    if (code != SQLITE_OK) {
        throw DatabaseError{code};
    }
}

void execute(sqlite3* database, const char* commands) {
    check(sqlite3_exec(database, commands, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* command) {
        check(sqlite3_prepare_v2(database, command, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Arguments>
    void run(const Arguments&... arguments) {
        // SQLite numbers parameters from 1, and the fold binds them from left to right. The reset
        // afterwards lets the same statement run again with new values.
        int position = 0;
        (bind(++position, arguments), ...);
        next_row();
        sqlite3_reset(statement_);
    }

    bool next_row() {
        const int code = sqlite3_step(statement_);
        if (code != SQLITE_ROW && code != SQLITE_DONE) {
            throw DatabaseError{code};
        }
        return code == SQLITE_ROW;
    }

    std::int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string text(int column) const {
        const auto* letters = sqlite3_column_text(statement_, column);
        // Taking the length from SQLite keeps zero bytes inside the text. A NULL column gives
        // length 0 and so an empty text.
        return {letters, letters + sqlite3_column_bytes(statement_, column)};
    }

private:
    void bind(int position, std::int64_t number) {
        check(sqlite3_bind_int64(statement_, position, number));
    }
    void bind(int position, const std::string& text) {
        // `SQLITE_STATIC` means that SQLite does not copy the text, so it must live until the step
        // is done. In `run` the arguments do, and the next run binds new ones before it steps.
        check(sqlite3_bind_text64(statement_, position, text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }

    sqlite3_stmt* statement_ = nullptr;
};

/// A value as the table holds it.
struct Row {
    std::string name;
    std::int64_t type = 0;
    std::int64_t number = 0;
    std::string text;

    static Row of(const std::string& name, const SavedValue& value) {
        // The type is stored as the position of the alternative in `SavedValue`, so reordering the
        // alternatives would make existing rows read as other types.
        Row row{name, static_cast<std::int64_t>(value.index())};
        std::visit([&](const auto& typed) { row.hold(typed); }, value);
        return row;
    }
    void hold(std::int64_t value) { number = value; }
    void hold(const std::string& value) { text = value; }
    void hold(DateTime value) { number = value.ticks().count(); }

    SavedValue value() const {
        // Builds the value in each possible type and lets `type` pick one, so the order must match
        // that of `SavedValue`. A type outside the list counts as damage.
        const SavedValue readings[std::variant_size_v<SavedValue>] = {
            static_cast<int>(number), number, number != 0, text,
            DateTime::from_ticks(Ticks{number})};
        if (type < 0 || type >= std::ssize(readings)) {
            throw DatabaseError{SQLITE_CORRUPT};
        }
        return readings[type];
    }

    /// FNV-1a. The database checks its own structure, but would not notice a changed value.
    std::int64_t checksum() const {
        std::uint32_t hash = 2166136261u;
        // An int named "Prism" that holds 5 is hashed as "Prism|0|5|". Any change to this layout
        // would make the rows of existing saves look damaged.
        for (const char letter : fmt::format("{}|{}|{}|{}", name, type, number, text)) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        }
        return hash;
    }
};

SavedValues read_values(sqlite3* database) {
    // The 1 stops the check at the first problem; a sound database answers with the single row
    // "ok".
    Statement structure{database, "PRAGMA quick_check(1)"};
    if (!structure.next_row() || structure.text(0) != "ok") {
        throw DatabaseError{SQLITE_CORRUPT};
    }
    SavedValues values;
    Statement rows{database, "SELECT name, type, number, text, checksum FROM saved"};
    while (rows.next_row()) {
        const Row row{rows.text(0), rows.number(1), rows.number(2), rows.text(3)};
        // One wrong row condemns the whole file, so a save is never loaded in part.
        if (row.checksum() != rows.number(4)) {
            throw DatabaseError{SQLITE_CORRUPT};
        }
        values.emplace(row.name, row.value());
    }
    return values;
}

}  // namespace

SaveFile::Lock::Lock(const fs::path& file) {
    std::error_code reported_below;
    fs::create_directories(file.parent_path(), reported_below);
    // The lock has a file of its own, so `set_aside` can rename the database while the lock stays
    // held.
    descriptor_ = ::open((file.native() + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        fail("the save {} cannot be opened: {}", file.native(), std::strerror(errno));
    }
    // Does not wait for the holder. Only `EWOULDBLOCK` means that there is one; another error from
    // `flock` does not stop the save from opening.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(descriptor_);
        fail("the save {} is in use by another copy of the game; close that one first",
             file.native());
    }
}

SaveFile::Lock::~Lock() {
    close(descriptor_);
}

// The lock is declared before the database, so it is taken first and lifted last, after the
// database has closed.
SaveFile::SaveFile(fs::path path, SavedValues& values)
    : path_(std::move(path)), lock_(path_), database_(nullptr, sqlite3_close) {
    while (true) {
        try {
            values = open();
            return;
        } catch (const DatabaseError& error) {
            // Only one replacement is tried: damage reported again after `set_aside` fails, which
            // also keeps the loop from running forever.
            if (!error.is_damage() || replaced_damaged_file_) {
                fail("the save {} cannot be opened: {}", path_.native(),
                     sqlite3_errstr(error.code));
            }
            set_aside();
        }
    }
}

SavedValues SaveFile::open() {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(fs::absolute(path_).c_str(), &database);
    // SQLite usually hands out a connection even when opening fails, and it must be closed too, so
    // it gets its owner before the check.
    database_.reset(database);
    check(opened);

    // Nothing may be written, not even on closing, until the file has proved sound.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Set before the first access, this makes SQLite keep the index of its write-ahead log in
    // memory and not in a `-shm` file, which `set_aside` would otherwise have to move.
    execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    // This is the first real read, so a file that is no database fails here. A new or empty file
    // has no schema rows, and its missing table must not be taken for damage.
    const bool is_new = !Statement{database, "SELECT 1 FROM sqlite_schema"}.next_row();
    SavedValues values = is_new ? SavedValues{} : read_values(database);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS saved (name TEXT PRIMARY KEY, type INTEGER,"
            " number INTEGER, text TEXT, checksum INTEGER) WITHOUT ROWID");
    return values;
}

void SaveFile::set_aside() {
    // The file is closed before it is renamed. If reading found the damage, checkpoints are still
    // off, and closing does not merge the log into the damaged file.
    database_.reset();
    std::string refuge;
    int number = 0;
    do {
        refuge = fmt::format("{}.damaged-{}", path_.native(), ++number);
    } while (fs::exists(refuge));

    // The log goes first: if the game stops between the two renames, no old log is left beside a
    // new database. A missing log is normal after an orderly close.
    for (const char* suffix : {"-wal", ""}) {
        std::error_code error;
        fs::rename(path_.native() + suffix, refuge + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            fail("the save {} is damaged and cannot be set aside: {}", path_.native(),
                 error.message());
        }
    }
    log_line("the save {} is damaged and was kept as {}", path_.native(), refuge);
    replaced_damaged_file_ = true;
}

void SaveFile::write(const std::set<std::string>& names, const SavedValues& values) {
    sqlite3* database = database_.get();
    try {
        execute(database, "BEGIN IMMEDIATE");
        Statement store{database, "INSERT OR REPLACE INTO saved VALUES (?, ?, ?, ?, ?)"};
        Statement drop{database, "DELETE FROM saved WHERE name = ?"};
        for (const std::string& name : names) {
            // `values` decides what happens to a name: present means store, absent means delete.
            // Deleting a name that never reached the disk does nothing.
            if (const auto entry = values.find(name); entry != values.end()) {
                const Row row = Row::of(name, entry->second);
                store.run(row.name, row.type, row.number, row.text, row.checksum());
            } else {
                drop.run(name);
            }
        }
        execute(database, "COMMIT");
    } catch (const DatabaseError& error) {
        // The result is ignored, because `BEGIN` may be what failed or SQLite may have rolled back
        // already. Either way the table keeps its state from before the call.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        fail("the save {} could not be written: {}", path_.native(), sqlite3_errstr(error.code));
    }
}

}  // namespace platform
