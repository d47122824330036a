/*
 * Passes the game's requests on to the engine's services. A saved value is looked up by its key
 * and sent to the cloud in the form its type calls for. Scores and achievements are reported under
 * the identifier that a setting holds, so callers deal in setting names.
 */
#include "core/online.h"

#include "platform/failure.h"
#include "platform/resources/settings.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/storage/save_store.h"

namespace core {
namespace {

/// Sets a saved value of any type in its cloud form.
struct CloudWriter {
    platform::CloudStore& cloud;
    std::string_view key;

    // std::visit picks the overload by the type that is held, and it needs one for every type that
    // a SavedValue can hold.
    void operator()(bool flag) const { cloud.set_bool(key, flag); }
    void operator()(int number) const { cloud.set_number(key, number); }
    void operator()(std::int64_t number) const { cloud.set_number(key, number); }
    void operator()(const std::string& text) const { cloud.set_text(key, text); }
    void operator()(platform::DateTime time) const { cloud.set_text(key, time.general()); }
};

}  // namespace

bool has_network(const platform::Engine& engine) {
    return engine.services().network().reachable();
}

void push_to_cloud(platform::Engine& engine, const platform::KeyName& key) {
    push_to_cloud(engine, key, key.name());
}

void push_to_cloud(platform::Engine& engine, const platform::KeyName& key,
                   std::string_view cloud_key) {
    const platform::SavedValue* value = engine.save().find(key.name());
    if (value == nullptr) {
        // A key with nothing saved is a failure here, not a default value, so a caller has to save
        // before it sends.
        platform::fail("the save has no \"{}\" to send to the cloud", key.name());
    }
    std::visit(CloudWriter{engine.services().cloud(), cloud_key}, *value);
}

void report_score(platform::Engine& engine, std::string_view setting, std::int64_t score) {
    // The setting is a name such as "leaderboard.tower_floors", and the service gets the text
    // stored under it.
    engine.services().game_service().report_score(engine.settings().get(setting), score);
}

void report_achievement(platform::Engine& engine, std::string_view setting, int percent) {
    engine.services().game_service().report_progress(engine.settings().get(setting), percent);
}

}  // namespace core
