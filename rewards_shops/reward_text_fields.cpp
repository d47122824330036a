/*
 * Lists the fields and methods of `Reward_Text` in its type description, in the same groups as the
 * class. It holds no behaviour of its own. The entries are the members' own names, so renaming one
 * in the class means renaming it here as well.
 */
#include "core/parser.h"
#include "core/status_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/scene/describe.h"
#include "rewards_shops/reward_fx.h"
#include "rewards_shops/reward_text.h"

namespace rewards_shops {

void Reward_Text::describe(Description<Reward_Text> type) {
    // The base class adds its own members first; without this call they would be missing from the
    // description.
    CenterMessage::describe(type);
    // `on_start` looks up the first four of these itself. It leaves the backdrop, the flash image
    // and the audio fields alone, so those must be set by other means before an overlay opens.
    DECLARE(type, Parser, StatusManager, RewardFX, GlobalFunctionZorv, BackGroundButton, Whitening,
            audiosource, audioclip);
    // The two lists, the count and `MainUI_Here` are working state that `Open_RandomBox`
    // overwrites for each box.
    DECLARE(type, ChoiceItemName, ChoiceItemNumber, ProNu, OpenCount, MainUI_Here, Randombox_Ob,
            Button_Randombox, OpenNext, Confirm_Ob);
    // `OpenItem_inGrid` is rebuilt for each box, whereas `Open_Ob` and `Cover_Ob` are the
    // templates that its entries and covers are copied from.
    DECLARE(type, Open_Ob, OpenItemBack, OpenItemIcon, StarGrid_Templet, CombatType, ItemNameInGrid,
            Open_Parent, Open_Ob_Parent, OpenItem_inGrid, Cover_Ob, Cover_Parent);
    DECLARE(type, OpenItemImage, OpenItemName, Star, StarGrid, CombatType_inCenter, Resource_Count,
            Randombox_Frame, Forward_Sprite);
    DECLARE(type, TextOb_CharacterGet, Whitening_CharacterGet, CharacterGet_Image,
            CharacterName_Get, CharacterAccumulate_Get, Star_CharacterGet);
    DECLARE(type, TextOb_CharacterSmelting, CharacterImage_Smeting, CharacterName_Smelting,
            CharacterLv_SmeltingLevel, HP, HP_UP, DPS, DPS_UP, Accuracy, Accuracy_UP, PotionHeal,
            PotionHeal_UP, TextOb_CharacterSmelting_Fail, CharacterImage_Smeting_Fail,
            CharacterName_Smelting_Fail);
    DECLARE(type, TextOb_Weapon, WeaponSmelting_Part, WeaponGet_Part, WeaponImage, WeaponName,
            WeaponSmeltingLevel, WeaponSkillLevel, WeaponLv, WeaponDamage, WeaponDamageUP,
            AttackSpeed_Smelting, AttackSpeed_Smelting_UP, TextOb_Weapon_Fail, WeaponImage_Fail,
            WeaponName_Fail);
    DECLARE(type, TextOb_PetEvolution, PetName, PetSkillName_1, PetSkillName_2,
            PetEvolutionLevel_Cur, PetEvolutionLevel_UP, PetSkillBeforeLevel_1, PetSkillCurLevel_1,
            PetSkillBeforeLevel_2, PetSkillCurLevel_2, PetSkillBeforeAP, PetSkillCurAP,
            TextOb_PetEvolution_Fail, PetName_Fail);

    // Each method listed takes at most one argument. Those that take two, such as `Open_RandomBox`
    // and `On_WeaponSmelting`, are left out and are called directly from code. `Open_Button_C` is
    // also started and stopped by its name as a string, so that string has to change along with
    // the method.
    DECLARE(type, Open_Button, Open_Button_C, Close_BuyButton, On_Character_Get,
            Close_Character_Get, On_Character_Smelting_Fail, Close_Character_Smelting,
            On_WeaponSmelting_Fail, Close_WeaponSmelting, On_PetEvolution_Fail, Close_PetEvolution,
            Close_Weapon_Get, DeleteAllchilds);
}

}  // namespace rewards_shops
