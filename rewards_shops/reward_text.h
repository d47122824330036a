#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/center_message.h"
#include "core/items.h"
#include "platform/audio/sound.h"
#include "rewards_shops/random_box.h"
#include "rewards_shops/vocabulary.h"

namespace core {
class Parser;
class StatusManager;
}  // namespace core

namespace rewards_shops {

class Reward_FX;

/// The reward overlays, on the persistent object "Reward_Text": a random box's reveal, a new card
/// and the results of upgrades.
///
/// A screen saves its own change and then runs an overlay's routine itself:
/// `start(Reward_Text->On_WeaponSmelting(id, step))`. Closing the overlay sends a named message to
/// the object that has to react, when the scene has one.
class Reward_Text : public core::CenterMessage {
public:
    static void describe(Description<Reward_Text> type);

    using Image = platform::Image;
    using Label = platform::Label;
    using Stars = std::array<Ref<Object>, core::highest_grade>;

    // Random boxes.

    /// Ask this before taking a box's price. When its table is missing, empty or malformed, the
    /// cause is logged, the player is told and the answer is false.
    [[nodiscard]] bool can_open_box(std::string_view RandomboxID, BoxKind kind = BoxKind::Rolled);
    /// Draws and grants the prizes at once, then hides `MainUI` until the last has been revealed.
    void Open_RandomBox(std::string_view RandomboxID, Ref<Object> MainUI);
    /// Reveals the next prize, or closes the window after the last.
    void Open_Button();
    Routine Open_Button_C();
    /// Hides the box window and its backdrop, and nothing more: the screen it hid stays hidden.
    void Close_BuyButton();

    // A new card.

    /// Grants one copy of the card and shows it.
    Routine On_Character_Get(std::string CharacterID);
    /// Sends "Clear_Stage" to "GameManager".
    void Close_Character_Get();

    // Upgrade results. `UPLevel` is the step just saved. A card's or weapon's gains are measured
    // from what the figure store holds, so it must still hold that item as it was before.

    Routine On_Character_Smelting(std::string CharacterID, int UPLevel);
    Routine On_Character_Smelting_Fail(std::string CharacterID);
    /// Sends "Set_Status" to "PopUp_CharacterInfo".
    void Close_Character_Smelting();

    Routine On_WeaponSmelting(std::string WeaponID, int UPLevel);
    Routine On_WeaponSmelting_Fail(std::string WeaponID);
    /// Sends "Rebuild_List" to "Weapon_Inven".
    void Close_WeaponSmelting();

    Routine On_PetEvolution(std::string PetID, int UPLevel);
    Routine On_PetEvolution_Fail(std::string PetID);
    /// Sends "Rebuild_List" to "Pet_Root".
    void Close_PetEvolution();

    Routine On_Weapon_Get(std::string WeaponID, int Level);
    void Close_Weapon_Get();

    void DeleteAllchilds(Ref<Object> pObj);

    // Shared by all overlays.
    Ref<core::Parser> Parser;
    Ref<core::StatusManager> StatusManager;
    Ref<Reward_FX> RewardFX;
    Ref<Object> GlobalFunctionZorv;
    /// Dims and blocks the screen behind an overlay.
    Ref<Object> BackGroundButton;
    /// The flash of the upgrade results.
    Ref<Image> Whitening;
    Ref<platform::AudioSource> audiosource;
    /// For a new card, and for a box's reveal.
    std::vector<platform::Sound> audioclip;

    // The box window: what was drawn, and how much of it has been revealed.
    std::vector<std::string> ChoiceItemName;
    std::vector<int> ChoiceItemNumber;
    /// The weight of the group that is being drawn.
    int ProNu = 0;
    int OpenCount = 0;
    Ref<Object> MainUI_Here;
    Ref<Object> Randombox_Ob;
    Ref<Object> Button_Randombox;
    Ref<Object> OpenNext;
    Ref<Object> Confirm_Ob;

    // Its tray. `Open_Ob` is filled in and copied for each prize, over a copy of `Cover_Ob`.
    Ref<Object> Open_Ob;
    Ref<Image> OpenItemBack;
    Ref<Image> OpenItemIcon;
    Ref<Object> StarGrid_Templet;
    Ref<Image> CombatType;
    Ref<Label> ItemNameInGrid;
    Ref<Object> Open_Parent;
    Ref<Object> Open_Ob_Parent;
    std::vector<Ref<Object>> OpenItem_inGrid;
    Ref<Object> Cover_Ob;
    Ref<Object> Cover_Parent;

    // Its large view of one prize.
    Ref<Image> OpenItemImage;
    Ref<Label> OpenItemName;
    Stars Star;
    Ref<Object> StarGrid;
    Ref<Image> CombatType_inCenter;
    Ref<Label> Resource_Count;
    Ref<Object> Randombox_Frame;
    Ref<Image> Forward_Sprite;

    // A new card.
    Ref<Object> TextOb_CharacterGet;
    Ref<Image> Whitening_CharacterGet;
    Ref<Image> CharacterGet_Image;
    Ref<Label> CharacterName_Get;
    Ref<Label> CharacterAccumulate_Get;
    Stars Star_CharacterGet;

    // A card's upgrade. Here and below, "UP" is what a figure gained.
    Ref<Object> TextOb_CharacterSmelting;
    Ref<Image> CharacterImage_Smeting;
    Ref<Label> CharacterName_Smelting;
    Ref<Label> CharacterLv_SmeltingLevel;
    Ref<Label> HP;
    Ref<Label> HP_UP;
    Ref<Label> DPS;
    Ref<Label> DPS_UP;
    Ref<Label> Accuracy;
    Ref<Label> Accuracy_UP;
    Ref<Label> PotionHeal;
    Ref<Label> PotionHeal_UP;
    Ref<Object> TextOb_CharacterSmelting_Fail;
    Ref<Image> CharacterImage_Smeting_Fail;
    Ref<Label> CharacterName_Smelting_Fail;

    // A weapon's upgrade and a new weapon, which share a panel and each have a part of it.
    Ref<Object> TextOb_Weapon;
    Ref<Object> WeaponSmelting_Part;
    Ref<Object> WeaponGet_Part;
    Ref<Image> WeaponImage;
    Ref<Label> WeaponName;
    Ref<Label> WeaponSmeltingLevel;
    Ref<Label> WeaponSkillLevel;
    Ref<Label> WeaponLv;
    Ref<Label> WeaponDamage;
    Ref<Label> WeaponDamageUP;
    Ref<Label> AttackSpeed_Smelting;
    Ref<Label> AttackSpeed_Smelting_UP;
    Ref<Object> TextOb_Weapon_Fail;
    Ref<Image> WeaponImage_Fail;
    Ref<Label> WeaponName_Fail;

    // A pet's evolution. Of the skill labels, "Before" is the new figure and "Cur" the gain.
    Ref<Object> TextOb_PetEvolution;
    Ref<Label> PetName;
    Ref<Label> PetSkillName_1;
    Ref<Label> PetSkillName_2;
    Ref<Label> PetEvolutionLevel_Cur;
    Ref<Label> PetEvolutionLevel_UP;
    Ref<Label> PetSkillBeforeLevel_1;
    Ref<Label> PetSkillCurLevel_1;
    Ref<Label> PetSkillBeforeLevel_2;
    Ref<Label> PetSkillCurLevel_2;
    Ref<Label> PetSkillBeforeAP;
    Ref<Label> PetSkillCurAP;
    Ref<Object> TextOb_PetEvolution_Fail;
    Ref<Label> PetName_Fail;

private:
    void on_start() override;

    void open(Object& panel);
    /// As `open`, in front of the effects' stage.
    void open_on_stage(Object& panel);
    /// Empties the anchor and hides the stage, the panel and the backdrop.
    void close_stage(Object& anchor, Object& panel);
    void tell(std::string_view object_name, std::string_view message) const;
    void play_clip(std::size_t clip);

    void build_tray();
    void show_prize(const std::string& id, int amount);
    void close_box();

    void show_weapon(std::string_view weapon_id, bool is_new);
    Object& place_pet(std::string_view pet_id);
};

}  // namespace rewards_shops
