/*
 * Merges a part and the shown parts below it by recursion, so a hidden part drops its whole
 * branch.
 */
#include "bake/models/posed_mesh.h"

namespace bake {

platform::MeshData posed_mesh(const platform::ModelData& model,
                              const std::vector<platform::Matrix>& matrices, int top) {
    platform::MeshData mesh;
    mesh.append(model.parts[top].mesh, matrices[top]);
    // Relies on parents standing before their children in the list.
    for (int child = top + 1; child < std::ssize(model.parts); ++child) {
        if (model.parts[child].parent == top && !model.parts[child].hidden) {
            mesh.append(posed_mesh(model, matrices, child));
        }
    }
    return mesh;
}

}  // namespace bake
