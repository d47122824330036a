#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace playtest {

/// Work in a copy of this process, whose death can be watched or caused. No save may be open when
/// it is made.
class ChildProcess {
public:
    /// A number that the child keeps up to date and that outlives it.
    using Progress = std::atomic<std::int64_t>;

    explicit ChildProcess(const std::function<void(Progress&)>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::int64_t progress() const { return *progress_; }
    bool is_running();
    /// Waits for its end, and says what went wrong: nothing when the work returned.
    std::optional<std::string> wait();
    /// Ends it at once, with no chance to tidy up.
    void kill();

private:
    Progress* progress_;
    int id_;
    std::optional<int> status_;
};

}  // namespace playtest
