/*
 * Works from the text or number it is given, without a table or the save. Terms and paths are
 * built by putting a fixed beginning before it, and kinds are told by how an identifier begins. A
 * misspelled identifier therefore still yields a term or a path, while reading a character's
 * number from it can fail.
 */
#include "core/items.h"

#include <fmt/core.h>

#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/resources/resources.h"

namespace core {

// The case of letters matters. "None" comes out as a currency too, so the result does not tell an
// empty position apart.
ItemKind kind_of(std::string_view id) {
    if (id.starts_with("Character")) {
        return ItemKind::Character;
    }
    if (id.starts_with("Weapon")) {
        return ItemKind::Weapon;
    }
    return id.starts_with("Pet") ? ItemKind::Pet : ItemKind::Currency;
}

std::string name_term(std::string_view id) {
    return fmt::format("_{}", id);
}

std::string description_term(std::string_view id) {
    return fmt::format("_Description_{}", id);
}

std::string_view weapon_type_term(std::string_view counter_type) {
    if (counter_type == "God") {
        return "AgainstGod";
    }
    // Any type but "God" and "Hero" ends up with the last term.
    return counter_type == "Hero" ? "HeroKiller" : "LegendMurder";
}

std::string face_picture(std::string_view character_id) {
    return fmt::format("Character_Face_Icon/{}", character_id);
}

std::string body_picture(std::string_view character_id) {
    return fmt::format("Character_Body_Icon/{}", character_id);
}

std::string icon_picture(std::string_view id) {
    return fmt::format("Icon/{}", id);
}

std::string skill_picture(std::string_view skill_id) {
    return fmt::format("Skill_Icon/{}", skill_id);
}

std::string combat_type_picture(std::string_view combat_type) {
    return fmt::format("CombatType_{}", combat_type);
}

std::string rarity_picture(std::string_view rarity) {
    return "card_" + platform::lower_case(rarity);
}

std::string pet_id(int row) {
    return fmt::format("Pet_{}", row);
}

std::string pet_model(int row) {
    // Row 4 gives "Character_Model/Character_3005".
    return fmt::format("Character_Model/Character_{}", first_pet_monster + row);
}

int character_number(std::string_view character_id) {
    // The underscore belongs to the prefix, so "Character_12" leaves "12" to be read. A name
    // without the prefix counts as having no number.
    constexpr std::string_view prefix = "Character_";
    const auto number = character_id.starts_with(prefix)
                            ? platform::number_spelled<int>(character_id.substr(prefix.size()))
                            : std::nullopt;
    if (!number) {
        // Reading the optional below relies on this call not returning.
        platform::fail("the character \"{}\" has no number", character_id);
    }
    return *number;
}

}  // namespace core
