// A behaviour acts only where a scene or template places it, so one that none does is lost work.

#include <gmock/gmock.h>

#include <set>

#include "collections/character_icon.h"
#include "platform/render/label.h"
#include "platform/resources/resources.h"
#include "platform/scene/blueprint.h"
#include "support/sandbox.h"

namespace {

using Names = std::set<std::string>;

/// Each has a test of its own, in the file named beside it.
const Names unplaced_by_design{
    // Added by code.
    "Line",  // slot_machine_test.cpp
    // For scenes that want them.
    "Button_Scale",                // core/effects_test.cpp
    "CharaceterIcon_CombatScean",  // below
    "DelayDestroy",                // slot_machine_test.cpp
    "SetResolution",               // slot_machine_test.cpp
    "Title_Loading",               // title_test.cpp
    "Widget",                      // values_test.cpp
};

void strike_off(Names& classes, const std::vector<platform::ObjectPlan>& objects) {
    for (const platform::ObjectPlan& object : objects) {
        for (const platform::ComponentPlan& component : object.components) {
            classes.erase(component.type);
        }
        strike_off(classes, object.children);
    }
}

TEST(Placement, EveryBehaviourStandsInAShippedSceneOrTemplate) {
    test::Sandbox sandbox{""};
    const platform::Resources& resources = sandbox.engine().resources();
    Names unplaced;
    for (const auto& type : sandbox.engine().registry().types()) {
        unplaced.insert(type->name());
    }

    platform::BlueprintReader reader{resources};
    for (const auto& [folder, kind] : {std::pair{"scenes", "Scene"}, {"templates", "Template"}}) {
        for (const std::string& name : resources.list(folder, ".xml")) {
            // A fragment counts only through the files that use it.
            if (!name.starts_with("parts/")) {
                const auto& file = resources.require(fmt::format("{}/{}.xml", folder, name));
                strike_off(unplaced, reader.read(file, kind));
            }
        }
    }
    EXPECT_THAT(unplaced, testing::ContainerEq(unplaced_by_design));
}

TEST(Placement, ACopyOfThePlainCardHoldsItsOwnParts) {
    test::Sandbox sandbox{R"(<Object name="Card"><Label name="Level"/>
        <CharaceterIcon_CombatScean Level_V="@Level" CharacterIndex="7"/></Object>)"};
    const platform::Object& copy = sandbox.object("Card").copy(nullptr);
    const auto& card = copy.get<collections::CharaceterIcon_CombatScean>();
    EXPECT_EQ(card.CharacterIndex, 7);
    EXPECT_EQ(card.Level_V->object().parent(), &copy);
}

}  // namespace
