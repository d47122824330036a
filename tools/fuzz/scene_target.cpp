/*
 * Overwrites scene and template files with damaged text and has a running game load them. The game
 * runs over a scratch copy of the two folders, laid on top as an overlay, and users_ maps each
 * file to a document that reads it, since a fragment cannot be loaded alone. For each input the
 * file is written, its document is built and run, and the sound text is written back.
 */
#include <fstream>
#include <map>
#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/draw_order.h"
#include "platform/resources/resources.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/builder.h"
#include "platform/scene/world.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/scratch_folder.h"
#include "target.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace platform;

/// A damaged scene, fragment or template is refused with its address, or
/// else it loads and runs. It may log failures as it runs.
class SceneTarget : public Target {
public:
    SceneTarget() {
        // Copied because feed() writes to the files in place.
        for (const std::string folder : {"scenes", "templates"}) {
            fs::copy(shipped_folders().front() / folder, copies_.path() / folder,
                     fs::copy_options::recursive);
        }
        // Made here and not in the initializer list, because the driver loads its first scene as
        // it is constructed and the copies must be there by then.
        game_ = std::make_unique<playtest::Driver>(
            playtest::Options{.overlays = {copies_.path()}, .print_log = false});
        set_up(*game_, playtest::Start::LateSave);
        // Scenes go first. emplace() keeps an existing entry, so a fragment used by a scene and a
        // template stays with the scene.
        list_files("scenes", "Scene");
        list_files("templates", "Template");
    }

    std::vector<Input> samples() const override {
        std::vector<Input> samples;
        samples.reserve(users_.size());
        for (const auto& [path, user] : users_) {
            samples.push_back({path, resources().require(path).read()});
        }
        return samples;
    }

    bool feed(const Input& input) override {
        const ResourceFile& file = resources().require(input.name);
        // Must be read before the file is overwritten, as it is the only source for putting it
        // back.
        const std::string sound = file.read();
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // file before load() reads it. Binary mode keeps the newlines as they are.
        std::ofstream{file.path, std::ios::binary} << input.text;
        const bool loaded = load(users_.at(input.name));
        std::ofstream{file.path, std::ios::binary} << sound;
        return loaded;
    }

private:
    /// A scene or a template.
    struct Document {
        std::string path;
        std::string kind;
    };

    const Resources& resources() const { return game_->engine().resources(); }

    Blueprint read(const Document& document) const {
        return BlueprintReader{resources()}.read(resources().require(document.path), document.kind);
    }

    void list_files(const std::string& folder, const std::string& kind) {
        for (const std::string& name : resources().list(folder, ".xml")) {
            // Files under parts/ are not documents of their own. They enter the map through the
            // components that list_fragments() finds in them.
            if (!name.starts_with("parts/")) {
                const Document document{fmt::format("{}/{}.xml", folder, name), kind};
                users_.emplace(document.path, document);
                list_fragments(read(document), document);
            }
        }
    }

    void list_fragments(const Blueprint& objects, const Document& user) {
        for (const ObjectPlan& object : objects) {
            for (const ComponentPlan& component : object.components) {
                const std::string_view address = component.place.file;
                // Drops the address up to its first slash, so "x/scenes/a.xml" becomes
                // "scenes/a.xml", the form the other keys have. An address without a slash stays
                // whole, since npos + 1 is 0.
                users_.emplace(address.substr(address.find('/') + 1), user);
            }
            list_fragments(object.children, user);
        }
    }

    bool load(const Document& document) {
        Engine& engine = game_->engine();
        std::vector<Object*> roots;
        try {
            // Reading and building both count as loading. The old scene is destroyed only after
            // both succeed, so a refusal leaves it in place.
            roots = build_objects(engine, read(document));
        } catch (const Failure& refusal) {
            // A refusal must point into a file, as in "a.xml:12". Exceptions other than Failure
            // are not caught here and reach the caller.
            if (std::string_view{refusal.what()}.find(".xml:") == std::string_view::npos) {
                fail("refused without a file and a line: {}", refusal.what());
            }
            return false;
        }
        engine.world().destroy_scene();
        engine.world().place(roots, nullptr);
        // Runs at least one frame, whatever the frame rate.
        game_->wait(0.1);
        // The result is dropped; the call is there to make the game work out what can be reached
        // in the damaged scene.
        game_->controls();
        DrawList list;
        engine.guard(nullptr, "drawing", [&] { draw_scene(engine, list); });
        // Empties the driver's list, so failures logged by this document do not pile up over many
        // inputs.
        game_->failures();
        return true;
    }

    // Declared before the game so that it is destroyed after it: the folder outlasts the engine
    // that reads from it.
    playtest::ScratchFolder copies_;
    std::unique_ptr<playtest::Driver> game_;
    /// For each file, a document that it is part of.
    std::map<std::string, Document> users_;
};

}  // namespace

std::unique_ptr<Target> make_scene_target() {
    return std::make_unique<SceneTarget>();
}

}  // namespace fuzz
