#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/picture.h"
#include "platform/render/text.h"
#include "platform/scene/engine.h"

namespace platform {

struct ModelData;

/// An engine's pictures, fonts and models. None of it needs a graphics context.
class Art : public System {
public:
    explicit Art(Engine& engine) : pictures(engine.resources()), resources_(engine.resources()) {}

    const Pictures pictures;
    Typesetter typesetter;

    /// Reads "models/PATH.xml", once for all who use it at the same time.
    std::shared_ptr<const ModelData> model(std::string_view path);

    /// Rises whenever it is time to let go of textures that have fallen out of use.
    int clear_outs() const { return clear_outs_; }

    void on_scene_change() override { release_unused_assets(); }
    void release_unused_assets() override;

private:
    const Resources& resources_;
    std::map<std::string, std::shared_ptr<const ModelData>> models_;  // by lower-case path
    int clear_outs_ = 0;
};

}  // namespace platform
