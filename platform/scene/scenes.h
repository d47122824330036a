#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/blueprint.h"
#include "platform/scene/engine.h"

namespace platform {

/// Keeps the active scene, the load that will replace it, and the templates.
class Scenes {
public:
    enum class Pace { AtOnce, Background };

    Scenes(Engine& engine, std::vector<std::string> build_order);

    /// An unknown scene is a failure here; a malformed one when it is read.
    std::shared_ptr<SceneLoad> request(std::string_view name, Pace pace);

    /// Takes the requested load a step further, or all the way. When it fails the old scene stays.
    void advance_load();

    const std::string& active_name() const { return active_name_; }
    int active_index() const;
    const std::string& name_at(int build_index) const;
    bool has_started() const { return started_; }
    void note_started() { started_ = true; }

    Object& load_template(std::string_view path);

private:
    struct Request {
        std::string name;
        Pace pace;
        std::shared_ptr<SceneLoad> state;
        std::optional<Blueprint> blueprint;
    };

    Engine& engine_;
    BlueprintReader reader_;
    std::vector<std::string> build_order_;
    std::string active_name_;
    bool started_ = true;
    std::optional<Request> request_;
    std::map<std::string, Object*> templates_;  // by address; null while it is being built
};

}  // namespace platform
