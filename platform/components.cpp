/*
 * Fills a registry with the platform's component types: render, widget and service screen types
 * through functions of their own, animation, audio and physics types directly.
 */
#include "platform/components.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/motion.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_capsule.h"
#include "platform/physics/navigation.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/components.h"
#include "platform/scene/registry.h"
#include "platform/services/screens/service_screens.h"
#include "platform/widgets/components.h"

namespace platform {

void register_components(Registry& registry) {
    register_render_components(registry);
    register_widget_components(registry);
    register_service_screens(registry);
    // A type named here needs its full header above, as add takes the type itself as a template
    // argument.
    registry.add<Animator, ClipPlayer, Motion>();
    registry.add<AudioSource>();
    registry.add<CharacterCapsule, NavAgent, NavSurface, RigidBody, Solid>();
}

}  // namespace platform
