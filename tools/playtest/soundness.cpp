/*
 * Inspects a game through its Driver and passes what it finds wrong to fail, with the offending
 * value in the message. The checks read the save by key and look up scene objects by name,
 * skipping whatever is absent. Separately, contents_of copies a save into an ordered map.
 */
#include "playtest/soundness.h"

#include "core/keys.h"
#include "core/parser.h"
#include "lobby/cloud_mirror.h"
#include "platform/failure.h"
#include "platform/scene/object.h"
#include "slot_machine/slot_machine.h"

namespace playtest {

namespace keys = core::keys;
using platform::fail;

SaveContents contents_of(const platform::SaveStore& save) {
    SaveContents contents;
    for (const std::string& name : save.names()) {
        // The end hint saves a search when names arrive sorted; in another order the map is still
        // correct.
        contents.emplace_hint(contents.end(), name, *save.find(name));
    }
    return contents;
}

void require_no_failures(Driver& game) {
    if (const std::vector<std::string> failures = game.failures(); !failures.empty()) {
        fail("a failure was logged: {}", failures.front());
    }
}

void require_no_debts(Driver& game) {
    for (const auto& key :
         {keys::Gold, keys::Iron, keys::Prism, keys::Potion, keys::StageClearTrophy, keys::Stamina,
          keys::StoryStamina, keys::DailyDungeonStamina, keys::TowerStamina}) {
        // A missing key counts as 0 and passes.
        if (const int amount = game.engine().save().get_or(key, 0); amount < 0) {
            fail("\"{}\" is {}", key.name(), amount);
        }
    }
    if (const platform::Object* machine = game.engine().find("SlotMachine")) {
        if (const int money = machine->get<slot_machine::SlotMachine>().money; money < 0) {
            fail("the slot machine's money is {}", money);
        }
    }
}

void require_restorable_save(Driver& game) {
    const platform::Object* parser = game.engine().find("Parser");
    // The key ranges come from the parser, so without one there is nothing to compare.
    if (parser == nullptr || !game.engine().save().has(keys::Check_Start)) {
        return;
    }
    for (const lobby::MirroredKey& key : lobby::mirrored_keys(parser->get<core::Parser>())) {
        // get_if gives null for a null pointer or a non-int value, so such keys are skipped. Both
        // bounds are allowed: for 0 to 5, 5 passes and 6 fails.
        const int* number = std::get_if<int>(game.engine().save().find(key.name));
        if (number && (*number < key.lowest || *number > key.highest)) {
            fail("\"{}\" is {}, outside {} to {}", key.name, *number, key.lowest, key.highest);
        }
    }
}

}  // namespace playtest
