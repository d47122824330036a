/*
 * Loads each scene outside parts/ and each template that the resources list into one engine, with
 * every load run through the engine's guard under its own name.
 */
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "platform/scene/builder.h"
#include "support/sandbox.h"

namespace test {
namespace {

TEST(ShippedFiles, EverySceneAndTemplateLoads) {
    Sandbox sandbox{""};
    platform::Engine& engine = sandbox.engine();
    const platform::Resources& resources = engine.resources();
    platform::BlueprintReader reader{resources};

    for (const std::string& name : resources.list("scenes", ".xml")) {
        // Scene names come relative to their folder and without the extension, so both are put
        // back for require; a template's path is passed on as listed.
        if (!name.starts_with("parts/")) {
            engine.guard(nullptr, name, [&] {
                build_objects(engine,
                              reader.read(resources.require("scenes/" + name + ".xml"), "Scene"));
            });
        }
    }
    for (const std::string& path : resources.list("templates", ".xml")) {
        engine.guard(nullptr, path, [&] { engine.load_template(path); });
    }
}

}  // namespace
}  // namespace test
