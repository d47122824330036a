#pragma once

#include <memory>
#include <span>

class dtNavMesh;

namespace platform {

class Solid;

/// Whom a navigation mesh is made for.
struct WalkerSize {
    float radius = 0.5f;
    float height = 2;
    /// The tallest step that it takes.
    float climb = 0.3f;
    /// In degrees.
    float slope_limit = 45;
};

/// Each polygon carries the flag of its area.
inline constexpr int nav_area_count = 16;

/// The ground that such a walker can stand on among the solids, each taken as its box. A failure
/// when there is none.
std::shared_ptr<dtNavMesh> build_nav_mesh(std::span<Solid* const> solids, const WalkerSize& walker);

}  // namespace platform
