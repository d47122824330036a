#pragma once

#include <memory>
#include <string>

#include "lobby/vocabulary.h"

namespace lobby {

/// Loads the title in the background behind a progress bar, and holds it back. No shipped scene
/// carries one.
class Title_Loading : public Behaviour {
public:
    static void describe(Description<Title_Loading> type);

    Ref<platform::Bar> slider;
    /// Set once a load has been begun.
    bool IsDone = false;

    Routine StartLoad(std::string scene);

private:
    void on_start() override;

    std::shared_ptr<platform::SceneLoad> load_;
};

}  // namespace lobby
