#pragma once

#include "core/vocabulary.h"

namespace core {

class Parser;
class Row;

/// Writes the defaults of the save: for a new game, for table rows that an older save lacks, and
/// for the developer's set-up. Keys that it does not name are left as they are.
class UserData : public Behaviour {
public:
    static void describe(Description<UserData> type);

    Ref<core::Parser> Parser;
    /// Gets the message "Go_Lobby" at the end of `Continue` and `TEST`.
    Ref<Object> Title;

    /// A new game.
    void Initialization();
    /// Tops up a returning player's save.
    void Continue();
    /// Everything owned and cleared, and plenty to spend.
    void TEST();

    void Around_Default();
    void Setting_ini();
    void AddCharacterList_Ini();
    void AddWeaponList_Ini();
    void AddPetList_Ini();
    void AddStageList_Ini();
    void AddSkillList();

    void AddCharacterList_ReLogin();
    void AddWeaponList_ReLogin();
    void AddPetList_ReLogin();

    void Setting_Test();
    void AddCharacterList_Testing();
    void AddWeaponList_Testing();
    void AddPetList_Testing();
    void AddStageList_Test();

private:
    struct Supplies;
    struct CardState;

    void on_create() override;

    void write_supplies(const Supplies& supplies);
    void write_character(const Row& row, const CardState& state);
    void write_weapon(const Row& row, bool owned);
    void write_pet(const Row& row, bool owned);
    void write_progress(int stage, int cleared_stage, int floor, int cleared_floor);
    void empty_deck();
    bool is_new(const Row& row, std::string_view id_column) const;
};

}  // namespace core
