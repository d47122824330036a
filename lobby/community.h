#pragma once

#include "lobby/vocabulary.h"

namespace lobby {

/// Opens the game's social page. Its object is hidden while the settings name no such page.
class Community : public Behaviour {
public:
    static void describe(Description<Community> type);

    void Open_Google() { open_page(); }
    void Open_FaceBook() { open_page(); }
    void Open_Wiki() { open_page(); }
    void Open_Naver() { open_page(); }

private:
    void on_start() override { set_shown(!address().empty()); }

    const std::string& address() const;
    void open_page() const;
};

}  // namespace lobby
