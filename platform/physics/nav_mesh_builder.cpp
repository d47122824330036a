/*
 * Builds a Detour navigation mesh from solids with Recast. A Builder holds the cells, polygons and
 * heights between its three steps, which must run in order because each reads what the one before
 * left. Every solid counts as a box, whatever its shape. Areas are shifted up by one on the way
 * in, and each polygon's flag is derived by shifting back.
 */
#include "platform/physics/nav_mesh_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "platform/failure.h"
#include "platform/models/shapes.h"
#include "platform/physics/solid.h"

namespace platform {

namespace {

// The solids are cut into cells, whose tops are joined into regions and then into polygons.
constexpr float cell_width = 0.2f;
constexpr float cell_height = 0.02f;
// Isolated regions smaller than this are dropped: 16 cells cover 0.64 square units.
constexpr int smallest_region_cells = 16;
// Regions smaller than this are merged into a neighbour where possible.
constexpr int merged_region_cells = 400;
// How far a simplified edge may stray from the cells, here 0.26 units.
constexpr float edge_error_cells = 1.3f;
constexpr int longest_edge_cells = 60;
/// Beyond this the cells would be too many to count or to hold.
constexpr float longest_side = 2000 * cell_width;
constexpr float height_sample_spacing = 6 * cell_width;

/// Recast keeps area 0 for what cannot be walked on.
constexpr int first_walkable_area = 1;

// Recast objects must be freed by the function that matches their allocator, so the deleter is
// given along with the pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool done) {
    if (!done) {
        fail("no navigation mesh can be made of these solids");
    }
}

// Keeps the object's turn and scale but moves the origin to the solid's centre, since
// shapes::box() is built around its own middle.
MeshData box_of(const Solid& solid) {
    Matrix placing = solid.object().world_matrix();
    placing[3] = {solid.object().to_world(solid.centre), 1};
    MeshData box;
    box.append(shapes::box(solid.size), placing);
    return box;
}

// Rounds up, so a length of 0.5 in cells of 0.2 gives 3.
int in_cells(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell));
}

/// Takes the steps from solids to polygons, in order.
class Builder {
public:
    explicit Builder(const WalkerSize& walker) : walker_(walker) {}

    void cut_into_cells(std::span<Solid* const> solids) {
        // All boxes are gathered first because the grid needs its bounds before anything can be
        // drawn into it.
        MeshData all;
        for (const Solid* solid : solids) {
            all.append(box_of(*solid));
        }
        require(!all.empty());
        const Vec3 min = all.bounds.min;
        // Leaves room for a walker to stand on the highest top.
        const Vec3 max = all.bounds.max + Vec3{0, walker_.height, 0};
        const Vec3 extent = max - min;
        require(extent.x <= longest_side && extent.y <= longest_side && extent.z <= longest_side);
        require(rcCreateHeightfield(&context_, *cells_, in_cells(max.x - min.x, cell_width),
                                    in_cells(max.z - min.z, cell_width), glm::value_ptr(min),
                                    glm::value_ptr(max), cell_width, cell_height));
        for (const Solid* solid : solids) {
            add_cells(*solid);
        }
        // This filter makes low obstacles walkable again, so it has to run before the ledge
        // filter, whose work it would otherwise undo.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *cells_);
        rcFilterLedgeSpans(&context_, height_, climb_, *cells_);
        rcFilterWalkableLowHeightSpans(&context_, height_, *cells_);
    }

    void join_into_polygons() {
        // Needed only between these steps and freed on return, while polygons_ and heights_ stay
        // for finish().
        const Owned<rcCompactHeightfield> tops{rcAllocCompactHeightfield(),
                                               rcFreeCompactHeightfield};
        const Owned<rcContourSet> edges{rcAllocContourSet(), rcFreeContourSet};
        require(rcBuildCompactHeightfield(&context_, height_, climb_, *cells_, *tops));
        // Draws the walkable ground back from walls and edges by the walker's radius, so that a
        // path can treat the walker as a point.
        require(rcErodeWalkableArea(&context_, in_cells(walker_.radius, cell_width), *tops));
        require(rcBuildDistanceField(&context_, *tops));
        require(rcBuildRegions(&context_, *tops, 0, smallest_region_cells, merged_region_cells));
        require(rcBuildContours(&context_, *tops, edge_error_cells, longest_edge_cells, *edges));
        require(rcBuildPolyMesh(&context_, *edges, DT_VERTS_PER_POLYGON, *polygons_));
        require(rcBuildPolyMeshDetail(&context_, *polygons_, *tops, height_sample_spacing,
                                      cell_height, *heights_));
        for (int index = 0; index < polygons_->npolys; ++index) {
            // Gives each area a bit of its own: a solid's area 2 is stored as 3 and gets the flag
            // 4.
            polygons_->flags[index] = 1 << (polygons_->areas[index] - first_walkable_area);
        }
    }

    std::shared_ptr<dtNavMesh> finish() const {
        // Only borrows the arrays of polygons_ and heights_. The walker's sizes go in as world
        // units here, not as cells.
        dtNavMeshCreateParams plan{.verts = polygons_->verts,
                                   .vertCount = polygons_->nverts,
                                   .polys = polygons_->polys,
                                   .polyFlags = polygons_->flags,
                                   .polyAreas = polygons_->areas,
                                   .polyCount = polygons_->npolys,
                                   .nvp = polygons_->nvp,
                                   .detailMeshes = heights_->meshes,
                                   .detailVerts = heights_->verts,
                                   .detailVertsCount = heights_->nverts,
                                   .detailTris = heights_->tris,
                                   .detailTriCount = heights_->ntris,
                                   .walkableHeight = walker_.height,
                                   .walkableRadius = walker_.radius,
                                   .walkableClimb = walker_.climb,
                                   .cs = cell_width,
                                   .ch = cell_height,
                                   .buildBvTree = true};
        rcVcopy(plan.bmin, polygons_->bmin);
        rcVcopy(plan.bmax, polygons_->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        require(dtCreateNavMeshData(&plan, &data, &size));
        std::shared_ptr<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};
        // With this flag the mesh takes over the data and frees it when it is itself freed.
        require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
        return mesh;
    }

private:
    void add_cells(const Solid& solid) {
        if (solid.area < 0 || solid.area >= nav_area_count) {
            fail("\"{}\" is in area {}, which does not exist", solid.object().path(), solid.area);
        }
        const MeshData box = box_of(solid);
        for (std::size_t first = 0; first < box.indices.size(); first += 3) {
            const auto corner = [&](int which) -> const MeshVertex& {
                return box.vertices[box.indices[first + which]];
            };
            // The faces of a box do not blend their normals, so one corner speaks for the whole
            // triangle. Undersides and steep sides fail the test, but are still drawn in as
            // obstacles.
            const bool walkable = corner(0).normal.y >= std::cos(glm::radians(walker_.slope_limit));
            require(rcRasterizeTriangle(
                &context_, &corner(0).position.x, &corner(1).position.x, &corner(2).position.x,
                walkable ? solid.area + first_walkable_area : RC_NULL_AREA, *cells_, climb_));
        }
    }

    WalkerSize walker_;
    // These two are worked out from walker_, so it must stay declared above them.
    int height_ = in_cells(walker_.height, cell_height);
    int climb_ = in_cells(walker_.climb, cell_height);
    // False turns off Recast's logging and timing.
    rcContext context_{false};
    Owned<rcHeightfield> cells_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::shared_ptr<dtNavMesh> build_nav_mesh(std::span<Solid* const> solids,
                                          const WalkerSize& walker) {
    Builder builder{walker};
    builder.cut_into_cells(solids);
    builder.join_into_polygons();
    return builder.finish();
}

}  // namespace platform
