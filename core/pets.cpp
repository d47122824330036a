/*
 * Turns a pet's affinity into a level and that level into strike damage. The overloads on `Parser`
 * read the save, then hand over to those that take plain values, so a level or damage can also be
 * worked out for figures that are not saved.
 */
#include "core/pets.h"

#include "core/keys.h"
#include "core/parser.h"
#include "core/whole.h"

namespace core {
namespace {

// Multiplies before it divides, so 50 at 30 per cent is 1500 / 100 = 15.
Whole per_cent_of(Whole amount, int per_cent) {
    return amount * per_cent / 100;
}

}  // namespace

int effective_affinity(const Row& pet, int affinity) {
    return saturated(per_cent_of(pet.number("Affinity_Start"), pet.number("Affinity_Factor")) +
                     affinity);
}

int affinity_to_leave(const Table& pet_levels, const Row& pet, int level) {
    return saturated(
        per_cent_of(pet_levels[level].number("NeedAffinity"), pet.number("Affinity_Factor")));
}

int pet_level(const Table& pet_levels, const Row& pet, int affinity) {
    const int reached = effective_affinity(pet, affinity);
    int level = 0;
    // The bound is tested first, so the highest level reads no threshold. With thresholds of 10,
    // 30 and 60, an affinity of 30 stops at level 2.
    while (level < highest_pet_level && affinity_to_leave(pet_levels, pet, level) <= reached) {
        ++level;
    }
    return level;
}

int pet_level(const Parser& tables, std::string_view pet_id) {
    return pet_level(tables.Pet_Table, tables.pet(pet_id),
                     tables.engine().save().get(keys::owned(pet_id)));
}

int pet_damage(const Parser& tables, std::string_view pet_id, int step) {
    const int level_attack = tables.Pet_Table[pet_level(tables, pet_id) - 1].number("AttackPower");
    const Whole attack = per_cent_of(level_attack, tables.pet(pet_id).number("AttackFactor"));
    return saturated(per_cent_of(attack, tables.Smelting_List[step].number("PetStatus")));
}

int pet_damage(const Parser& tables, std::string_view pet_id) {
    return pet_damage(tables, pet_id, tables.engine().save().get(keys::smelting(pet_id)));
}

}  // namespace core
