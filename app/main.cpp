/*
 * Turns the command line into Choices and plays the game with them. Parsing writes straight into
 * the fields, so a flag that is left out keeps its field's default. play() then fills in what
 * depends on the device and the clock, and starts the engine beside the window. What is thrown on
 * the way reaches app::run_program, which makes an exit status of it.
 */
#include <memory>

#include "app/command_line.h"
#include "app/game.h"
#include "app/scene_entry.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "platform/resources/settings.h"
#include "platform/services/services.h"

namespace {

using namespace platform;

const std::string title = "Prismbound";

struct Choices {
    // Has to stay above `scene`, whose default reads this list: members are initialised in the
    // order of their declaration.
    EngineOptions engine = app::engine_options();
    std::string scene = engine.scenes.front();
    std::optional<std::string> time_server;
    bool offline = false;
};

void play(Choices choices) {
    if (choices.engine.save_folder.empty()) {
        choices.engine.save_folder = user_data_folder(title);
    }
    choices.engine.system_language = device_language();
    choices.engine.seed = std::chrono::system_clock::now().time_since_epoch().count();

    // Declared before the engine, so that the engine is destroyed first and the host outlives it.
    std::unique_ptr<Host> host;
    const std::unique_ptr<Engine> engine = app::start_beside_window(
        choices.engine, choices.scene,
        [&](Engine& made) {
            // This runs on the second thread before a scene is entered, so both settings already
            // hold during the boot scene.
            made.services().network().set_reachable(!choices.offline);
            if (choices.time_server) {
                made.settings().set("time_server", *choices.time_server);
            }
        },
        [&] { host = std::make_unique<Host>(title); });
    host->prepare(*engine);
    host->run(*engine);
}

void run(CLI::App& flags, int count, char** arguments) {
    flags.description("Prismbound: a game of hero cards, weapons and pets.");
    Choices choices;
    flags
        .add_option("--scene", choices.scene, "Starts in this scene; \"Menu\" is the slot machine")
        ->type_name("NAME");
    flags.add_option("--save", choices.engine.save_folder, "Keeps the save in this folder")
        ->type_name("DIR");
    flags.add_flag("--offline", choices.offline, "Plays as if there were no network");
    flags.add_option("--time-server", choices.time_server, "Takes the date from this HTTP server")
        ->type_name("URL");
    flags.add_flag("--developer", choices.engine.developer, "Offers the developer's buttons");
    // Comes after the flags are declared, and throws on a mistake or a request for help, so that
    // nothing is played then.
    flags.parse(count, arguments);
    play(choices);
}

}  // namespace

int main(int count, char** arguments) {
    return app::run_program("prismbound", [&](CLI::App& flags) { run(flags, count, arguments); });
}
