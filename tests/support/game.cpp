/*
 * Sets up a whole game for a test: the test's files are written to a scratch folder first, and the
 * driver is then built with that folder as an overlay. The constructor that takes objects also
 * writes a scene made from them, names it as the first scene and passes everything on to the other
 * constructor. On destruction, failures that the test has not taken turn into test failures.
 */
#include "support/game.h"

#include <algorithm>

namespace test {

using platform::fail;
using platform::Object;
using playtest::Options;

namespace {

constexpr std::string_view own_scene = "Fixture";

Options with_fixture(Options options, const std::filesystem::path& folder) {
    // Goes in front, so the test's files come before any overlay the caller passed.
    options.overlays.insert(options.overlays.begin(), folder);
    options.print_log = false;
    return options;
}

Options in_own_scene(Options options) {
    options.first_scene = own_scene;
    return options;
}

Files with_own_scene(Files files, std::string_view objects) {
    files.emplace_back(fmt::format("scenes/{}.xml", own_scene),
                       fmt::format("<Scene>{}</Scene>", objects));
    return files;
}

}  // namespace

detail::Fixture::Fixture(const Files& files) {
    for (const auto& [path, content] : files) {
        fixture_folder.write(path, content);
    }
}

Game::Game(Options options, const Files& files)
    : Fixture(files), Driver(with_fixture(std::move(options), fixture_folder.path())) {}

Game::Game(std::string_view objects, Options options, Files files)
    : Game(in_own_scene(std::move(options)), with_own_scene(std::move(files), objects)) {
    frame();
}

Game::~Game() {
    for (const std::string& failure : failures()) {
        ADD_FAILURE() << "the game logged: " << failure;
    }
}

void Game::boot() {
    wait_for_scene("Title");
}

void Game::leave_for(std::chrono::seconds absence) {
    // Read before the restart, because the name is needed afterwards to load the same scene.
    const std::string left = scene();
    clock(static_cast<double>(absence.count()));
    restart();
    load(left);
}

bool Game::shows(std::string_view text_or_term) const {
    return std::ranges::any_of(labels(), [&](const playtest::ShownLabel& label) {
        return label.text == text_or_term || label.term == text_or_term;
    });
}

Object& Game::object(std::string_view name) const {
    if (Object* shown = engine().find(name)) {
        return *shown;
    }
    // Reached only when the engine's own search finds nothing; the first match in root order wins.
    for (Object* root : engine().roots()) {
        if (Object* hidden = root->name() == name ? root : root->find_below(name)) {
            return *hidden;
        }
    }
    fail("the scene \"{}\" has no object \"{}\"", scene(), name);
}

}  // namespace test
