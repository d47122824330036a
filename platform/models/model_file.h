#pragma once

#include "platform/models/clip.h"
#include "platform/models/mesh.h"

namespace platform {

class ModelElement;

/// A piece of a model that moves as one.
struct ModelPart {
    std::string name;
    /// An earlier index into `ModelData::parts`; -1 for the root.
    int parent = -1;
    PartPose rest;
    /// In the part's own space. Empty for a joint or a marker.
    MeshData mesh;
    /// Not shown, nor its children, until something shows it: a muzzle flash.
    bool hidden = false;
};

/// A tree of named parts and the clips that move them.
struct ModelData {
    /// Parents come before their children. The first is the root, which has no name and rests at
    /// the origin; the other names are unique.
    std::vector<ModelPart> parts;
    std::vector<Clip> clips;

    /// The part's index, or -1.
    int find_part(std::string_view name) const;
    const Clip* find_clip(std::string_view name) const;

    /// Each part's matrix in the model's space, at rest or `time` into a clip.
    std::vector<Matrix> pose(const Clip* clip = nullptr, float time = 0) const;

    std::size_t triangle_count() const;
};

/// Reads "models/PATH.xml", as docs/models.md describes it, or what the bake made of it. A failure
/// names the file and line.
ModelData load_model(const Resources& resources, std::string_view path);

/// Builds a model from its file's elements (`load_model_elements`).
ModelData read_model(const ModelElement& source);

}  // namespace platform
