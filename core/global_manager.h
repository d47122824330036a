#pragma once

#include "core/vocabulary.h"

namespace core {

/// Creates the five persistent services, once per engine. It stands first in the title scene,
/// whose other behaviours need them as they are created.
class GlobalManager : public Behaviour {
public:
    static void describe(Description<GlobalManager> type);

    /// The services exist, whichever manager made them.
    bool Make_Ob = false;

    void Make_Global_Ins();

private:
    void on_create() override;
};

}  // namespace core
