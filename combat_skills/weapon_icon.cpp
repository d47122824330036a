/*
 * Fills in one icon of the weapon bar and keeps it up to date. `WeaponManager` copies the icon
 * from a template and writes its row and position, which `on_start` then uses to read the weapon's
 * uses and level. From there `on_frame` follows the count of uses, and `Set_Weapon` hands the
 * icon's position back to the manager, which does the scrolling.
 */
#include "combat_skills/weapon_icon.h"

#include "combat/enemy.h"
#include "combat_skills/weapon_manager.h"
#include "core/captions.h"
#include "core/game_mode.h"
#include "core/keys.h"
#include "core/parser.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"

namespace combat_skills {

constexpr Color spent_color = Color::bytes(60, 60, 60);

void WeaponIconCombatScene::describe(Description<WeaponIconCombatScene> type) {
    DECLARE(type, Parser, WeaponManager, Enemy, WeaponIconCombatScene_WeaponIndex,
            WeaponScroll_Index, CurAmmo, MaxAmmo, GameMode, WeaponImage, Ammo_Label, Level,
            WeaponIcon_CounterText);
    DECLARE(type, Set_Weapon);
}

void WeaponIconCombatScene::on_create() {
    Parser = find<core::Parser>("Parser");
}

void WeaponIconCombatScene::on_start() {
    const core::Row& weapon = Parser->Weapon_Base_List[WeaponIconCombatScene_WeaponIndex];
    CurAmmo = MaxAmmo = weapon.number("DurabilityMax");
    core::show_level(*Level, save().get(core::keys::level(weapon.text("WeaponID"))));
    GameMode = save().get(core::keys::GameMode);
}

void WeaponIconCombatScene::on_frame() {
    WeaponIcon_CounterText->set_shown(core::parse_mode(GameMode) == core::GameMode::Tower &&
                                      Enemy->is_countered_by(WeaponIconCombatScene_WeaponIndex));
    // `uses_shown_` starts empty, which differs from any number, so the first frame writes the
    // label even for 0 uses.
    if (uses_shown_ != CurAmmo) {
        uses_shown_ = CurAmmo;
        Ammo_Label->set_text(std::to_string(CurAmmo));
        if (CurAmmo <= 0) {
            WeaponImage->color = spent_color;
        }
    }
}

void WeaponIconCombatScene::Set_Weapon() {
    // The direction is set before the scroll starts: position 4 with 2 current gives true, 1 gives
    // false, and 2 itself leaves it as it was.
    if (WeaponScroll_Index != WeaponManager->CurrentWeaponIndex) {
        WeaponManager->Foward_Right = WeaponScroll_Index > WeaponManager->CurrentWeaponIndex;
    }
    WeaponManager->ChangeWeaponIcon(WeaponScroll_Index);
}

}  // namespace combat_skills
