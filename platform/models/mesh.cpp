#include "platform/models/mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

void MeshBounds::add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void MeshData::append(const MeshData& other, const Matrix& matrix) {
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
    const auto turned = [&](Vec3 normal) {
        const float length = glm::length(normal);
        return length > 0 ? glm::normalize(normal_matrix * normal) * length : normal;
    };
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * glm::vec4{vertex.position, 1};
        vertex.normal = turned(vertex.normal);
        vertex.outline_normal = turned(vertex.outline_normal);
        bounds.add(vertex.position);
        vertices.push_back(vertex);
    }
    const bool mirrored = glm::determinant(normal_matrix) < 0;
    for (std::size_t triangle = 0; triangle < other.indices.size(); triangle += 3) {
        for (const int corner : {0, 1, 2}) {
            indices.push_back(first + other.indices[triangle + (mirrored ? 2 - corner : corner)]);
        }
    }
}

void MeshData::find_shading() {
    constexpr std::uint32_t shortest_flat_run = 3 * 16;
    constexpr float same_normal = 1e-5f;
    runs.clear();
    constexpr float same_plane = 1e-4f;
    const auto is_flat = [this](std::size_t first) {
        const auto corner = [&](std::size_t index) -> const MeshVertex& {
            return vertices[indices[first + index]];
        };
        const Vec3 across = glm::cross(corner(1).position - corner(0).position,
                                       corner(2).position - corner(0).position);
        const Vec3& normal = corner(0).normal;
        return glm::distance(normal, corner(1).normal) < same_normal &&
               glm::distance(normal, corner(2).normal) < same_normal && glm::length(across) > 0 &&
               glm::distance(normal, glm::normalize(across)) < same_plane;
    };
    const auto add = [this](FaceRun run) {
        if (!runs.empty() && runs.back().flat == run.flat) {
            runs.back().count += run.count;
        } else {
            runs.push_back(run);
        }
    };
    FaceRun run;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const bool flat = is_flat(first);
        if (run.count > 0 && flat != run.flat) {
            run.flat = run.flat && run.count >= shortest_flat_run;
            add(run);
            run = {static_cast<std::uint32_t>(first), 0, {}, flat};
        }
        run.flat = flat;
        run.count += 3;
    }
    if (run.count > 0) {
        run.flat = run.flat && run.count >= shortest_flat_run;
        add(run);
    }
    // Lamps reach a few metres.
    constexpr float widest_run = 4;
    std::vector<FaceRun> narrow;
    for (const FaceRun& whole : runs) {
        FaceRun part{whole.first, 0, {}, whole.flat};
        for (std::uint32_t first = whole.first; first < whole.first + whole.count; first += 3) {
            MeshBounds grown = part.bounds;
            for (const std::uint32_t corner : {0, 1, 2}) {
                grown.add(vertices[indices[first + corner]].position);
            }
            const Vec3 size = grown.size();
            if (part.count > 0 && std::max({size.x, size.y, size.z}) > widest_run) {
                narrow.push_back(part);
                part = {first, 0, {}, whole.flat};
                for (const std::uint32_t corner : {0, 1, 2}) {
                    part.bounds.add(vertices[indices[first + corner]].position);
                }
            } else {
                part.bounds = grown;
            }
            part.count += 3;
        }
        narrow.push_back(part);
    }
    runs = std::move(narrow);
    plain = std::ranges::all_of(
        vertices, [](const MeshVertex& at) { return at.glow == 0 && at.rgba[3] == 255; });
}

std::array<std::uint8_t, 4> vertex_color(Color color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace platform
