/*
 * Lists a job for each weapon model and each numbered creature model; a job poses its model, fits
 * the mesh into a square and draws it. Listing reads the sources just to fingerprint them, and a
 * model is loaded when its job is made, through one Resources that the jobs share.
 */
#include "bake/models/icon_step.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

#include "bake/models/posed_mesh.h"
#include "bake/models/toon_painter.h"
#include "platform/failure.h"
#include "platform/resources/resources.h"

namespace bake {
namespace {

using namespace platform;

constexpr int icon_size = 192;
// The PNG has 384 texels a side for the 192 units that the job declares, two texels a unit.
constexpr int icon_texels = 2 * icon_size;
constexpr float outline_texels = 8;
constexpr float margin_texels = 14;
constexpr int first_pet_character = 3001;

/// The part "weapon" without the hand that holds it, laid along the diagonal or as its marker
/// "icon" is placed. A weapon for each hand is shown as a pair.
MeshData weapon_mesh(ModelData model) {
    // The model is a copy, so hiding the part stays local. It must happen before posed_mesh, which
    // skips hidden branches.
    if (const int other_hand = model.find_part("other_hand"); other_hand >= 0) {
        model.parts[other_hand].hidden = true;
    }
    const int weapon = model.find_part("weapon");
    if (weapon < 0) {
        fail("a weapon's model needs a part \"weapon\"");
    }
    const int marker = model.find_part("icon");
    const PartPose diagonal{.rotation = euler({0, 0, -45}) * euler({8, 14, 0})};
    const std::vector<Matrix> matrices = model.pose();
    const MeshData held = posed_mesh(model, matrices, weapon);
    // The inverse undoes the weapon's own matrix in the held pose, so that just the chosen
    // placement is left.
    const Matrix laid = (marker < 0 ? diagonal : model.parts[marker].rest).matrix() *
                        glm::inverse(matrices[weapon]);
    MeshData mesh;
    mesh.append(held, laid);
    if (model.find_part("weapon_2") >= 0) {
        // The pair's second weapon is the same mesh mirrored and set 2 units behind the first, not
        // the mesh of "weapon_2".
        mesh.append(held, PartPose{.position = {0, 0, 2}, .scale = {-1, 1, 1}}.matrix() * laid);
    }
    return mesh;
}

MeshData pet_mesh(const ModelData& model) {
    MeshData mesh;
    mesh.append(posed_mesh(model, model.pose()), PartPose{.rotation = euler({-8, 0, 0})}.matrix());
    return mesh;
}

void write_icon(const MeshData& mesh, const std::filesystem::path& file) {
    const Vec3 size = mesh.bounds.size();
    // The longer side fills 384 - 2 * 14 = 356 texels: a mesh 4 units wide and 2 high gets 89
    // texels a unit. The outline of 8 texels fits in the margin of 14.
    const float scale = (icon_texels - 2 * margin_texels) / std::max(size.x, size.y);
    const Projection fit = [&](Vec3 point) {
        // Rows count downward, hence the flipped y. The half size is added to z as well, which
        // shifts all nearnesses alike and so changes no comparison.
        return (point - mesh.bounds.centre()) * Vec3{scale, -scale, -1} + icon_texels / 2.0f;
    };
    ToonPainter painter{icon_texels, icon_texels};
    painter.draw(mesh, fit, outline_texels / scale, {Vec2{0}, Vec2{icon_texels}});
    painter.write_png(file);
}

}  // namespace

std::vector<Job> model_icon_jobs(const std::filesystem::path& data_folder) {
    const auto resources = std::make_shared<Resources>(std::vector{data_folder});
    // Each icon's fingerprint starts from a copy of this one, so a change to any shared part
    // redoes all icons.
    Fingerprint shared;
    for (const std::string& part : resources->list("models/parts", ".xml")) {
        shared.add(resources->require("models/parts/" + part + ".xml").read());
    }
    std::vector<Job> jobs;
    const auto add = [&](const std::string& model, const std::string& icon, auto mesh_of) {
        const ResourceFile* source = resources->find("models/" + model + ".xml");
        if (source) {
            jobs.push_back({source->path, icon + ".png", Fingerprint{shared}.add(source->read()),
                            PictureSize{icon_size, icon_size},
                            [=](const std::filesystem::path& file) {
                                // The captured shared pointer keeps the resources alive after this
                                // function has returned.
                                write_icon(mesh_of(load_model(*resources, model)), file);
                            }});
        }
        return source != nullptr;
    };
    for (const std::string& weapon : resources->list("models/Weapon", ".xml")) {
        add("Weapon/" + weapon, "Icon/" + weapon, weapon_mesh);
    }
    int pet = 0;
    // Character_3001 becomes Pet_0. The first missing number ends the list, so the characters must
    // be numbered without gaps.
    while (add(fmt::format("Character_Model/Character_{}", first_pet_character + pet),
               fmt::format("Icon/Pet_{}", pet), pet_mesh)) {
        ++pet;
    }
    return jobs;
}

}  // namespace bake
