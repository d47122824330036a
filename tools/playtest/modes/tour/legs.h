#pragma once

// The legs of the tour. Each begins at the title of a new save.

#include "playtest/modes/tour/visitor.h"

namespace playtest::tour {

// In lobby_legs.cpp.
void title(Visitor& game);
void lobby(Visitor& game);
void lobby_popups(Visitor& game);
void lobby_rewards(Visitor& game);
void options(Visitor& game);
void achievements(Visitor& game);
void developer(Visitor& game);

// In battle_legs.cpp.
void first_minutes(Visitor& game);
void battle(Visitor& game);
void realms(Visitor& game);
void bosses(Visitor& game);
void taming(Visitor& game);
void defeats(Visitor& game);
void tower(Visitor& game);
void dungeon(Visitor& game);

// In collection_legs.cpp.
void heroes(Visitor& game);
void weapons(Visitor& game);
void pets(Visitor& game);

// In shop_legs.cpp.
void shop(Visitor& game);
void field(Visitor& game);
void gamble(Visitor& game);

// In extra_legs.cpp.
void slot_machine(Visitor& game);
void samples(Visitor& game);

}  // namespace playtest::tour
