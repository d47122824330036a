#pragma once

#include "platform/storage/save_store.h"

namespace platform {

/// Lets per-frame code that shows saved values skip the frames in which none changed.
class SaveWatch {
public:
    /// True the first time, and then whenever the save has changed since the last time.
    bool sees_change(const SaveStore& save) {
        const bool changed = seen_ != save.revision();
        seen_ = save.revision();
        return changed;
    }

private:
    std::uint64_t seen_ = 0;
};

}  // namespace platform
