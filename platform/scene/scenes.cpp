/*
 * Loads scenes in steps and builds templates on demand. A new scene is built in full before the
 * old one is destroyed, so a failure while reading or building leaves the old scene standing.
 * Templates are built at first use and kept by the address of their file.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/resources/resources.h"
#include "platform/scene/builder.h"
#include "platform/scene/world.h"

namespace platform {

namespace {

constexpr float progress_when_read = 0.9f;

const ResourceFile& scene_file(const Engine& engine, std::string_view name) {
    return engine.resources().require(fmt::format("scenes/{}.xml", name));
}

}  // namespace

Scenes::Scenes(Engine& engine, std::vector<std::string> build_order)
    : engine_(engine), reader_(engine.resources()), build_order_(std::move(build_order)) {}

std::shared_ptr<SceneLoad> Scenes::request(std::string_view name, Pace pace) {
    // The file's own spelling, since the request may differ from it in case.
    request_ = {scene_file(engine_, name).path.stem(), pace, std::make_shared<SceneLoad>()};
    return request_->state;
}

void Scenes::advance_load() {
    if (!request_ || (request_->blueprint && request_->state->held_back)) {
        return;
    }
    // Taken out first, so that a throw from reading or building leaves nothing pending to be tried
    // again.
    Request request = std::move(*request_);
    request_.reset();
    if (!request.blueprint) {
        request.blueprint = reader_.read(scene_file(engine_, request.name), "Scene");
        request.state->progress = progress_when_read;
        // A background load ends its first step here; a later call builds it, unless its state is
        // held back.
        if (request.pace == Pace::Background) {
            request_ = std::move(request);
            return;
        }
    }

    const std::vector<Object*> roots = build_objects(engine_, *request.blueprint);
    engine_.world().destroy_scene();
    active_name_ = request.name;
    started_ = false;
    *request.state = {.progress = 1, .done = true};
    // Comes after the old objects are gone and before the new ones are placed, so on_create and
    // on_enable in the new scene run once the systems have been told.
    engine_.tell_systems("changing the scene", &System::on_scene_change);
    engine_.world().place(roots, nullptr);
}

int Scenes::active_index() const {
    const auto found = std::ranges::find(build_order_, active_name_);
    return found == build_order_.end() ? -1 : static_cast<int>(found - build_order_.begin());
}

const std::string& Scenes::name_at(int build_index) const {
    if (build_index < 0 || build_index >= std::ssize(build_order_)) {
        fail("no scene has the build index {}", build_index);
    }
    return build_order_[build_index];
}

Object& Scenes::load_template(std::string_view path) {
    const ResourceFile& file = engine_.resources().require(fmt::format("templates/{}.xml", path));
    // Null marks a template under construction: if it contains itself, the inner call finds the
    // null and fails below instead of recursing without end.
    const auto [entry, is_new] = templates_.try_emplace(file.address, nullptr);
    if (is_new) {
        try {
            const Blueprint blueprint = reader_.read(file, "Template");
            if (blueprint.size() != 1) {
                fail("{}: a template holds exactly one object", file.address);
            }
            entry->second = build_objects(engine_, blueprint).front();
        } catch (...) {
            // Otherwise the null would stay and later calls would report a self-reference.
            templates_.erase(entry);
            throw;
        }
    }
    if (entry->second == nullptr) {
        fail("{} refers to itself", file.address);
    }
    return *entry->second;
}

}  // namespace platform
