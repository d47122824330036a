#pragma once

#include "lobby/vocabulary.h"

namespace lobby {

/// Lets a fairy flit through the lobby now and then. Catching her opens a window.
class EventManager : public Behaviour {
public:
    static void describe(Description<EventManager> type);

    Ref<Object> Fairy;
    Ref<Object> FairyWindow;

    void Pressed_Fairy();
    void Close_FairyWindow() { FairyWindow->hide(); }
    /// All of her visits.
    Routine Depart_Fairy();
    /// One visit.
    Routine Start_Fairy();

private:
    /// A box window hides the lobby, which ends the routines, so they begin again here.
    void on_enable() override;
};

/// Keeps its object turned toward a target.
class Fairy : public Behaviour {
public:
    static void describe(Description<Fairy> type);

    Ref<Object> Look_Target;

private:
    void on_frame() override;
};

}  // namespace lobby
