// The skill results that raise one of the player's figures by a rate in per mille. All slots share
// a figure's one rate: the strongest raise holds, and any stop ends it.

#include <utility>

#include "combat_skills/skill_manager.h"
#include "core/status_manager.h"
#include "platform/scene/describe.h"

namespace combat_skills {

namespace {

using Figures = core::StatusManager;

// Ties the three handler names of a figure to its rate and to the method that derives the final
// figure from it. Rate and final figure change together through set_rate.
struct RaisedFigure {
    std::string_view trigger_result, timed_result, stop;
    int Figures::*rate;
    void (Figures::*recompute)();

    void set_rate(Figures& figures, int value) const {
        figures.*rate = value;
        (figures.*recompute)();
    }
};

// A new row is enough to add a figure, since describe_raised_figures registers all three names
// from it. The stop name must be the timed name plus "_Stop", because SkillManager::stop_result
// builds it that way.
constexpr RaisedFigure raised_figures[] = {
    {"PC_MaxHP_Trigger_Result", "PC_MaxHP_Time_Result", "PC_MaxHP_Time_Result_Stop",
     &Figures::MaxHP_Buff_RateNuber, &Figures::Make_MaxHP_Final},
    {"PC_Attack_Trigger_Result", "PC_Attack_Time_Result", "PC_Attack_Time_Result_Stop",
     &Figures::WeaponAttackPower_Buff_RateNuber, &Figures::Make_WeaponAttackPower_Final},
    {"WeaponSpeed_Trigger_Result", "WeaponSpeed_Time_Result", "WeaponSpeed_Time_Result_Stop",
     &Figures::WeaponSpeed_Buff_RateNuber, &Figures::Make_WeaponSpeed_Final},
    {"Hero_Attack_Trigger_Result", "Hero_Attack_Time_Result", "Hero_Attack_Time_Result_Stop",
     &Figures::Card_AttackPower_Buff_RateNuber, &Figures::Make_Card_AttackPower_Final},
    {"PotionHeal_Trigger_Result", "PotionHeal_Time_Result", "PotionHeal_Time_Result_Stop",
     &Figures::PotionHeal_Buff_RateNuber, &Figures::Make_PotionHeal_Final},
    {"Accuracy_Trigger_Result", "Accuracy_Time_Result", "Accuracy_Time_Result_Stop",
     &Figures::Accuracy_Buff_RateNuber, &Figures::Make_Accuracy_Final},
    {"GoldPerTap_Trigger_Result", "GoldPerTap_Time_Result", "GoldPerTap_Time_Result_Stop",
     &Figures::GoldPerTap_Buff_RateNuber, &Figures::Make_GoldPerTap_Final},
    {"Luck_Trigger_Result", "Luck_Time_Result", "Luck_Time_Result_Stop",
     &Figures::Luck_Buff_RateNuber, &Figures::Make_Luck_Final},
};

}  // namespace

// Only the final figure is raised, so the next frame's recomputation takes it back.
template <int Row>
void SkillManager::raise_for_one_action(int rate) {
    constexpr RaisedFigure figure = raised_figures[Row];
    // With a lasting rate of 100 and a raise of 300, the final figure is computed at 300 and the
    // rate then goes back to 100 without recomputing. A raise no stronger than the lasting rate
    // changes nothing.
    const int lasting_rate = (*StatusManager).*figure.rate;
    if (lasting_rate < rate) {
        figure.set_rate(*StatusManager, rate);
        (*StatusManager).*figure.rate = lasting_rate;
    }
}

template <int Row>
void SkillManager::raise_until_stopped(int rate) {
    constexpr RaisedFigure figure = raised_figures[Row];
    // A raise of 150 is ignored while 200 is in force. An equal one passes and recomputes the
    // final figure, which matters for passive skills that fire every frame.
    if (rate >= (*StatusManager).*figure.rate) {
        figure.set_rate(*StatusManager, rate);
    }
}

template <int Row>
void SkillManager::stop_raising() {
    // Clears the rate for every slot that shares it. If a weaker passive skill still holds, its
    // next firing raises the figure again to its own rate.
    raised_figures[Row].set_rate(*StatusManager, 0);
}

void SkillManager::stop_raising_all() {
    for (const RaisedFigure& figure : raised_figures) {
        figure.set_rate(*StatusManager, 0);
    }
}

void SkillManager::describe_raised_figures(Description<SkillManager> type) {
    // The handlers take the row as a template argument, so the rows have to be unfolded at compile
    // time. Eight rows, numbered 0 to 7, give 24 declared methods.
    [&]<int... Row>(std::integer_sequence<int, Row...>) {
        (declare(type, raised_figures[Row].trigger_result,
                 &SkillManager::raise_for_one_action<Row>),
         ...);
        (declare(type, raised_figures[Row].timed_result, &SkillManager::raise_until_stopped<Row>),
         ...);
        (declare(type, raised_figures[Row].stop, &SkillManager::stop_raising<Row>), ...);
    }
    (std::make_integer_sequence<int, std::size(raised_figures)>{});
}

}  // namespace combat_skills
