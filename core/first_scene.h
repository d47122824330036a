#pragma once

#include "core/vocabulary.h"

namespace core {

/// The boot scene: readies the cloud store and loads the title while a bar shows how far it is.
class FirstScene : public Behaviour {
public:
    static void describe(Description<FirstScene> type);

    Ref<platform::Bar> Bar;
    Ref<Object> Bar_Ob;

    Routine IE_NextLoadLevel();

private:
    void on_start() override;
};

}  // namespace core
