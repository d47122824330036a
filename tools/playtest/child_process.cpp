/*
 * Runs work in a forked copy of the process and reports how it ended. The child writes its
 * progress to a shared mapping, and its exit status is collected once, by is_running() or wait(),
 * and kept in status_ for later calls.
 */
#include "playtest/child_process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/failure.h"
#include "platform/log.h"

namespace playtest {

ChildProcess::ChildProcess(const std::function<void(Progress&)>& work) {
    // Shared, so the parent sees the child's writes, and still readable after the child has died.
    void* shared =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        platform::fail("cannot share memory with a process");
    }
    progress_ = new (shared) Progress{0};
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) {
        munmap(shared, sizeof(Progress));
        platform::fail("cannot start a process");
    }
    if (id_ == 0) {
        // Has the kernel kill the child when the parent goes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // It never returns, since whatever stands on the stack is the parent's to tidy up.
        try {
            work(*progress_);
        } catch (const std::exception& failure) {
            platform::log_line("{}", failure.what());
            // Skips exit handlers and static destructors, unlike std::exit() below.
            _exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);  // which lets the leak sanitizer have its say
    }
}

ChildProcess::~ChildProcess() {
    kill();
    munmap(progress_, sizeof(Progress));
}

bool ChildProcess::is_running() {
    // A child can be collected only once, so a known status is never asked for again. With WNOHANG
    // a child that still runs gives 0.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = status;
    }
    return !status_;
}

std::optional<std::string> ChildProcess::wait() {
    if (!status_) {
        waitpid(id_, &status_.emplace(), 0);
    }
    // Asked first, because an exit status means something only after a normal exit.
    if (WIFSIGNALED(*status_)) {
        return strsignal(WTERMSIG(*status_));
    }
    if (WEXITSTATUS(*status_) != EXIT_SUCCESS) {
        return fmt::format("exit status {}", WEXITSTATUS(*status_));
    }
    return std::nullopt;
}

void ChildProcess::kill() {
    // Sends no signal once the child has been collected, when its id may belong to another
    // process.
    if (is_running()) {
        ::kill(id_, SIGKILL);
        // Collects the killed child, which would otherwise remain as a zombie.
        wait();
    }
}

}  // namespace playtest
