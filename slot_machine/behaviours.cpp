/*
 * Hands the registry the slot game's behaviour classes in one call; a class added to the game has
 * to join this list too, or this call will not register it.
 */
#include "slot_machine/behaviours.h"

#include "platform/scene/registry.h"
#include "slot_machine/cabinet.h"
#include "slot_machine/coin_drop.h"
#include "slot_machine/highlight_line.h"
#include "slot_machine/line.h"
#include "slot_machine/lobby_manager.h"
#include "slot_machine/pay_table.h"
#include "slot_machine/slot_machine.h"
#include "slot_machine/tile.h"
#include "slot_machine/utilities.h"

namespace slot_machine {

void register_behaviours(platform::Registry& registry) {
    registry.add<Cabinet, CoinDrop, DelayDestroy, HighlightLine, Line, LobbyManager, PayItem,
                 PayTable, SetResolution, SlotMachine, Tile>();
}

}  // namespace slot_machine
