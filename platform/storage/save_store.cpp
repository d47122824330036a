/*
 * Keeps the saved values in memory, where reads and changes take effect at once, and hands the
 * changes to `SaveFile` on `commit`. A change adds its name to `unwritten` and raises `revision_`;
 * a successful write empties the set, while a refused one keeps it and delays the next attempt.
 * With an empty path there is no file, and the rest works the same. Problems that the player
 * should hear of queue in `notices` until `take_notice` fetches them.
 */
#include "platform/storage/save_store.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "platform/failure.h"
#include "platform/log.h"
#include "platform/storage/save_file.h"

namespace platform {

namespace {

// In the order of the alternatives in `SavedValue`, since `refuse_read` looks names up by index.
// The assertion compares only the counts.
constexpr std::array type_names{"a whole number", "a 64-bit number", "a boolean", "a text",
                                "a date"};
static_assert(type_names.size() == std::variant_size_v<SavedValue>);

// Pauses between attempts to write to a disk that refuses, in commits, which is in frames.
constexpr int first_pause = 15;
constexpr int longest_pause = 600;

}  // namespace

struct SaveStore::State {
    SavedValues values;
    std::set<std::string> unwritten;
    std::optional<SaveFile> file;
    std::deque<std::string> notices;
    int commit_count = 0;
    int pause = 0;  // 0 while the disk takes our writes
    int pause_left = 0;
    std::uint64_t revision_at_last_commit = 0;

    void write() {
        try {
            if (file) {
                file->write(unwritten, values);
            }
            unwritten.clear();
            ++commit_count;
            pause = 0;
        } catch (const Failure& failure) {
            // `pause` is 0 only at the first refusal in a row, so a disk that stays full is logged
            // and announced once, until a write succeeds again.
            if (pause == 0) {
                log_line("{}", failure.what());
                notices.emplace_back("Save_WriteFailed");
            }
            // From 0 the pause becomes 15, then 30, 60, 120, 240, 480 and at last 600. After the
            // first refusal, 15 commits count down and the 16th tries again.
            pause = std::clamp(pause * 2, first_pause, longest_pause);
            pause_left = pause;
        }
    }
};

SaveStore::SaveStore(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    // Opening fills `values` directly. A failure to open passes on to whoever creates the store.
    if (!file.empty() && state_->file.emplace(file, state_->values).replaced_damaged_file()) {
        state_->notices.emplace_back("Save_Damaged");
    }
}

SaveStore::~SaveStore() {
    // A last try for frames that the disk refused, unless an unfinished frame is mixed in.
    if (!state_->unwritten.empty() && state_->revision_at_last_commit == revision_) {
        // Tries even when a pause is still running. A refusal is caught inside `write`, so it does
        // not escape the destructor.
        state_->write();
    }
}

const SavedValue* SaveStore::find(std::string_view name) const {
    const auto entry = state_->values.find(name);
    return entry == state_->values.end() ? nullptr : &entry->second;
}

void SaveStore::set_value(std::string_view name, SavedValue value) {
    // Setting an equal value costs no disk write. The comparison includes the type, so replacing
    // the int 1 with a 64-bit 1 is a change.
    if (const SavedValue* old = find(name); old && *old == value) {
        return;
    }
    state_->unwritten.emplace(name);
    state_->values.insert_or_assign(std::string{name}, std::move(value));
    ++revision_;
}

void SaveStore::erase(std::string_view name) {
    if (const auto entry = state_->values.find(name); entry != state_->values.end()) {
        // The name is copied before the entry goes, since `name` may be a view of the key stored
        // in it.
        state_->unwritten.emplace(name);
        state_->values.erase(entry);
        ++revision_;
    }
}

std::vector<std::string> SaveStore::names() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : state_->values) {
        names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

void SaveStore::commit() {
    // Noted even during a pause, so the destructor can tell whether changes came after the last
    // finished frame. Frames that pass meanwhile gather in `unwritten` and go out in one write
    // with their newest values.
    state_->revision_at_last_commit = revision_;
    if (state_->pause_left > 0) {
        --state_->pause_left;
    } else if (!state_->unwritten.empty()) {
        state_->write();
    }
}

int SaveStore::commit_count() const {
    return state_->commit_count;
}

std::optional<std::string> SaveStore::take_notice() {
    if (state_->notices.empty()) {
        return std::nullopt;
    }
    std::string term = std::move(state_->notices.front());
    state_->notices.pop_front();
    return term;
}

// Only the type that `wanted` holds matters here, not its value.
void SaveStore::refuse_read(std::string_view name, const SavedValue* found,
                            const SavedValue& wanted) {
    if (!found) {
        fail("the save has no key \"{}\"", name);
    }
    fail("the saved key \"{}\" holds {}, expected {}", name, type_names[found->index()],
         type_names[wanted.index()]);
}

}  // namespace platform
