#pragma once

#include <gmock/gmock.h>

#include <chrono>

#include "platform/failure.h"
#include "platform/storage/save_store.h"
#include "playtest/driver.h"
#include "support/temporary_folder.h"

namespace test {

/// Files by their path below `data/`, each with its content.
using Files = std::vector<std::pair<std::string, std::string>>;

namespace detail {

/// A base of `Game`, so that the files are there before the driver looks for them.
struct Fixture {
    explicit Fixture(const Files& files);
    TemporaryFolder fixture_folder;
};

}  // namespace detail

/// The real game, for a test to play. Any failure that is logged, and not taken with `failures()`,
/// fails the test.
///
///     test::Game game;
///     game.boot();
///     game.set(keys::Gold, 500);
///     game.load("Shop");
///     game.press("Shop.Buy");
///     EXPECT_EQ(game.saved(keys::Gold), 0);
class Game : private detail::Fixture, public playtest::Driver {
public:
    /// Nothing has started yet. `files` hide their namesakes in the shipped data.
    explicit Game(playtest::Options options = {}, const Files& files = {});
    /// Starts in a scene of the test's own: `objects` is what its <Scene> holds.
    explicit Game(std::string_view objects, playtest::Options options = {}, Files files = {});
    ~Game();

    /// Runs until the title has started, which on a first run writes every default of the save.
    void boot();
    /// Quits, lets the time pass, starts again and returns to the same scene.
    void leave_for(std::chrono::seconds absence);

    template <class T>
    T saved(const platform::Key<T>& key) const {
        return engine().save().get(key);
    }
    template <class T>
    void set(const platform::Key<T>& key, typename platform::Key<T>::Value value) {
        engine().save().set(key, std::move(value));
    }
    using Driver::set;

    /// Whether a label on screen has this text or this term.
    bool shows(std::string_view text_or_term) const;

    /// The first object of that name; a shown one comes before any hidden one.
    platform::Object& object(std::string_view name) const;

    /// Every `T` on a shown object, or on a hidden one, in hierarchy order.
    template <class T>
    std::vector<T*> find_all(bool shown = true) const {
        std::vector<T*> found;
        for (const platform::Object* root : engine().roots()) {
            for (T* component : root->find_all<T>()) {
                if (component->is_shown() == shown) {
                    found.push_back(component);
                }
            }
        }
        return found;
    }

    /// The first `T`; a shown one comes before any hidden one. None at all ends the test.
    template <class T>
    T& find() const {
        for (const bool shown : {true, false}) {
            if (const auto found = find_all<T>(shown); !found.empty()) {
                return *found.front();
            }
        }
        platform::fail("the scene \"{}\" has no {}", scene(), typeid(T).name());
    }

    template <class T>
    T& find(std::string_view object_name) const {
        return object(object_name).get<T>();
    }
};

}  // namespace test
