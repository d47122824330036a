#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace platform {

/// Keeps on screen whatever the local services and the save have to show, from the templates in
/// `data/templates/services/`. These screens lie over the game's and outlast its scenes.
class ServiceScreens : public System {
public:
    explicit ServiceScreens(Engine& engine) : engine_(engine) {}

    void advance() override;

private:
    Object& open(std::string_view name);
    void keep_open_while(bool wanted, Ref<Object>& screen, std::string_view name);
    void show_next_notice();

    Engine& engine_;
    Ref<Object> leaderboards_;
    Ref<Object> achievements_;
    Ref<Object> offers_;
    Ref<Object> advert_;
    Ref<Object> notice_;
};

void register_service_screens(Registry& registry);

}  // namespace platform
