#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "platform/host/device.h"
#include "platform/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/describe.h"
#include "playtest/scratch_folder.h"
#include "support/sandbox.h"

namespace platform {
namespace {

/// An X server that shows nothing. It outlives the test, since the process keeps its connection.
class VirtualDisplay {
public:
    VirtualDisplay()
        : server_(popen("echo $$; exec timeout 120 Xvfb -displayfd 1 -screen 0 1000x700x24", "r")) {
        int number = 0;
        if (server_ != nullptr && std::fscanf(server_, "%d %d", &process_, &number) == 2) {
            setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
        }
    }
    ~VirtualDisplay() {
        if (process_ > 0) {
            kill(process_, SIGTERM);
            pclose(server_);
        }
    }

private:
    std::FILE* server_;
    int process_ = 0;
};

/// Opens the display once for the whole process, or leaves the test skipped.
bool open_virtual_display() {
    if (std::system("(command -v Xvfb && command -v xdotool) >/dev/null") != 0) {
        return false;
    }
    static const VirtualDisplay display;
    return true;
}

/// Ends the game when it is told to, or else after a long wait.
class Exit : public Behaviour {
public:
    static void describe(Description<Exit> type) { DECLARE(type, take); }

    bool taken = false;

    void take() { taken = true; }

private:
    void on_frame() override {
        if (taken || engine().time() > 30) {
            engine().quit();
        }
    }
};

TEST(Host, AResizedWindowAnswersARealClick) {
    if (!open_virtual_display()) {
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    }
    Host host{"Clicked"};
    test::Sandbox scene{
        R"(<Exit name="Exit" at="300 -600"><Button size="20 20" click="Exit.take"/></Exit>)",
        {},
        [](Registry& registry) { registry.add<Exit>(); }};
    host.prepare(scene.engine());

    // The canvas is then at half size, between bars of 220.
    std::FILE* player = popen(
        "timeout 30 xdotool search --sync --onlyvisible --name Clicked "
        "windowsize --sync %1 800 640 sleep 0.2 "
        "mousemove --window %1 550 620 click 1",
        "r");
    host.run(scene.engine());
    pclose(player);

    EXPECT_TRUE(scene.get<Exit>("Exit").taken);
    EXPECT_EQ(scene.engine().system<Input>().screen_size(), (Vec2{360, 640}));
}

using RealTime = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Notes when each frame runs, and ends the game a second after the first long pause, or else
/// after a long wait.
class Pacer : public Behaviour {
public:
    static void describe(Description<Pacer>) {}

    std::vector<RealTime::time_point> frames;

private:
    void on_frame() override {
        const RealTime::time_point now = RealTime::now();
        if (!frames.empty() && now - frames.back() > 0.5s) {
            paused_until_ = now;
        }
        frames.push_back(now);
        if ((paused_until_ && now - *paused_until_ > 1s) || now - frames.front() > 20s) {
            engine().quit();
        }
    }

    std::optional<RealTime::time_point> paused_until_;
};

// A virtual display has no vertical sync to hold the frames back, so only the game's own pacing
// keeps them to 60 a second.
TEST(Host, KeepsToSixtyFramesASecondAndSleepsWhileHidden) {
    if (!open_virtual_display()) {
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    }
    Host host{"Paced"};
    test::Sandbox scene{
        R"(<Pacer name="Pacer"/>)", {}, [](Registry& registry) { registry.add<Pacer>(); }};
    host.prepare(scene.engine());
    std::FILE* player = popen(
        "timeout 30 xdotool search --sync --onlyvisible --name Paced "
        "sleep 2 windowunmap --sync %1 sleep 1.5 windowmap --sync %1",
        "r");
    host.run(scene.engine());
    pclose(player);

    const std::vector<RealTime::time_point>& frames = scene.get<Pacer>("Pacer").frames;
    ASSERT_GE(frames.size(), 60);
    std::vector<std::chrono::duration<double>> gaps;
    for (std::size_t frame = 1; frame < frames.size(); ++frame) {
        gaps.push_back(frames[frame] - frames[frame - 1]);
    }
    const auto longest = std::ranges::max_element(gaps);
    EXPECT_GT(longest->count(), 1.2) << "no frame may run while the window is hidden";
    EXPECT_GE(gaps.end() - longest, 30) << "the frames go on when it is shown again";

    std::ranges::nth_element(gaps, gaps.begin() + gaps.size() / 2);
    EXPECT_NEAR(gaps[gaps.size() / 2].count(), 1.0 / 60, 0.0015);
    std::size_t most_in_a_second = 0;
    for (auto first = frames.begin(); first != frames.end(); ++first) {
        const auto next = std::ranges::upper_bound(first, frames.end(), *first + 1s);
        most_in_a_second = std::max<std::size_t>(most_in_a_second, next - first);
    }
    EXPECT_LE(most_in_a_second, 62);
}

// The video and the sound are searched for on two threads at once when the game starts.
TEST(Device, QuietSearchesOnTwoThreadsLeaveStandardErrorOpen) {
    const playtest::ScratchFolder folder;
    const std::filesystem::path caught = folder.path() / "errors.txt";
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int file = open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);

    const auto complain = [] {
        std::this_thread::sleep_for(30ms);
        std::fputs("a driver's complaint\n", stderr);
        return true;
    };
    auto other = std::async(std::launch::async, [&] { return search_quietly(complain); });
    EXPECT_TRUE(search_quietly(complain));
    EXPECT_TRUE(other.get());
    std::fputs("the player's line\n", stderr);
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);

    std::ifstream written{caught};
    const std::string text{std::istreambuf_iterator<char>{written}, {}};
    EXPECT_EQ(text, "the player's line\n");
}

// The sound is searched for beside the engine's making, which may log meanwhile.
TEST(Device, TheGamesLogGoesOnDuringAQuietSearch) {
    const playtest::ScratchFolder folder;
    const std::filesystem::path caught = folder.path() / "log.txt";
    const int log = fileno(log_stream());
    ASSERT_NE(log, STDERR_FILENO);
    const int kept = dup(log);
    const int file = open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, log);
    close(file);

    EXPECT_TRUE(search_quietly([] {
        std::fputs("a driver's complaint\n", stderr);
        log_line("the game's line");
        return true;
    }));
    dup2(kept, log);
    close(kept);

    std::ifstream written{caught};
    const std::string text{std::istreambuf_iterator<char>{written}, {}};
    EXPECT_EQ(text, "the game's line\n");
}

TEST(Device, NamesTheLanguageOfALocale) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pt", "BR", "Portuguese"},
        {"zh", "CN", "Chinese"},
        {"zh", "HK", "ChineseTraditional"},
        {"fi", "", ""}};
    for (const auto& [code, country, name] : cases) {
        EXPECT_EQ(language_of_locale(code, country), name);
    }
}

}  // namespace
}  // namespace platform
