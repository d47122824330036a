/*
 * Adds the sample behaviours to the registry, leaving the first-person ones to their own function.
 */
#include "samples/behaviours.h"

#include "platform/scene/registry.h"
#include "samples/effects/colours_and_lights.h"
#include "samples/effects/effect_browser.h"
#include "samples/effects/movers.h"
#include "samples/effects/switches.h"
#include "samples/first_person/behaviours.h"
#include "samples/panels/panels.h"
#include "samples/tools/developer_tools.h"

namespace samples {

// Scene files can use a behaviour only if it is registered, so a new sample class needs its header
// included above and its name in one of these lists.
void register_behaviours(platform::Registry& registry) {
    register_first_person(registry);
    registry.add<GuiPanelCampaign, GuiPanelConvert, GuiPanelGameMenu, GuiProgressBar, GuiRadioBtn,
                 UiButtonList>();
    // ColorSlider is left out, as it only serves as the base of the two sliders.
    registry.add<Colorizer, EmisionColorSlider, FlickeringLightsDimer, LightDimer,
                 MaterialColorSlider>();
    registry.add<CameraZoom, Camera_Size, Floating, PingPonf_Rotate, RotateObjects, RotateOnce,
                 RotatePerFrame, RotatePerPoint>();
    registry.add<ObjectSetActive, change_model, sceneController>();
    registry.add<FTMC01_ClickToSpawn, FTMC01_DeadTime, ParticleSystemScaler, Projectile>();
    registry.add<GrayScale, TestAnimation, TestAnimation_a>();
}

}  // namespace samples
