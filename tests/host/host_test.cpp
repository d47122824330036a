#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "platform/host/device.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/describe.h"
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
    if (std::system("(command -v Xvfb && command -v xdotool) >/dev/null") != 0) {
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    }
    static const VirtualDisplay display;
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
