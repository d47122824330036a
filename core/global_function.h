#pragma once

#include <string>

#include "core/vocabulary.h"

namespace core {

class Parser;

/// The persistent object "GlobalFunctionZorv", a home for helpers that belong to no screen.
class GlobalFunctionZorv : public Behaviour {
public:
    static void describe(Description<GlobalFunctionZorv> type);

    Ref<core::Parser> Parser;

    /// As `VFX::SkillDescription`, but by the owner's upgrade step, with the end value at step 10.
    std::string SkillDescription(std::string ThisUIText, std::string_view ObjectID,
                                 std::string_view SkillID) const;

private:
    void on_start() override;
};

}  // namespace core
