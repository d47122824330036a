#include "lobby/progress.h"

#include <algorithm>

#include "core/keys.h"
#include "core/table.h"

namespace lobby {

int count_owned(const platform::SaveStore& save, const core::Table& table,
                std::string_view id_column) {
    return static_cast<int>(std::ranges::count_if(table, [&](const core::Row& row) {
        return save.get_or(core::keys::owned(row.text(id_column)), 0) > 0;
    }));
}

int count_cleared_dungeons(const platform::SaveStore& save) {
    int cleared = 0;
    for (int row = 0; row < core::daily_dungeon_count; ++row) {
        cleared += save.get(core::keys::daily_dungeon_cleared(row)) ? 1 : 0;
    }
    return cleared;
}

}  // namespace lobby
