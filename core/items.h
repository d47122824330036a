#pragma once

// What follows from an item's identifier: its kind, its words and its pictures.

#include <string>
#include <string_view>

namespace core {

inline constexpr int deck_size = 4;
/// A card has from one to this many stars.
inline constexpr int highest_grade = 7;

/// Stands for an empty deck position, no pet or no skill.
inline constexpr char none[] = "None";

enum class ItemKind { Character, Weapon, Pet, Currency };

/// By the identifier's beginning. Anything else is a currency, saved under that very name.
ItemKind kind_of(std::string_view id);

/// The term of the name of a card, weapon, pet or skill.
std::string name_term(std::string_view id);
std::string description_term(std::string_view id);
/// The term for a weapon's "CounterType".
std::string_view weapon_type_term(std::string_view counter_type);

std::string face_picture(std::string_view character_id);
std::string body_picture(std::string_view character_id);
/// Of a weapon, a pet or a currency.
std::string icon_picture(std::string_view id);
std::string skill_picture(std::string_view skill_id);
/// For a card's "CombatType".
std::string combat_type_picture(std::string_view combat_type);
/// The frame behind a face, for a card's "Rarity".
std::string rarity_picture(std::string_view rarity);

/// The identifier of the pet in that row of its table.
std::string pet_id(int row);
/// The path of the template of that pet's model.
std::string pet_model(int row);

/// The characters from "Character_3001" on are the monsters to tame, one for each row of the pets'
/// table in order.
inline constexpr int first_pet_monster = 3001;
/// The N of "Character_N"; a failure for any other name.
int character_number(std::string_view character_id);

}  // namespace core
