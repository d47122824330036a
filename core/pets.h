#pragma once

#include <string_view>

namespace core {

class Parser;
class Row;
class Table;

inline constexpr int highest_pet_level = 40;

/// A pet's affinity with its head start. `pet` is its row of the pets' table.
int effective_affinity(const Row& pet, int affinity);
/// The effective affinity that takes a pet beyond `level`.
int affinity_to_leave(const Table& pet_levels, const Row& pet, int level);
/// The number of thresholds that the affinity meets, up to the highest level.
int pet_level(const Table& pet_levels, const Row& pet, int affinity);

/// By the saved affinity.
int pet_level(const Parser& tables, std::string_view pet_id);
/// The damage of its strike, at its saved affinity and the given evolution step.
int pet_damage(const Parser& tables, std::string_view pet_id, int step);
/// At its saved step.
int pet_damage(const Parser& tables, std::string_view pet_id);

}  // namespace core
