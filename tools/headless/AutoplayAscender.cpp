#include "headless/AutoplayAscender.h"

#include "core/Data.h"
#include "progression/Ascending.h"
#include "progression/Upgrade.h"

#include <algorithm>
#include <limits>

namespace vellomir {

void AutoplayAscender::BuySkills(Ascending& ascending, PacingTimeline& timeline, PacingTime now) {
    // Cheapest first; each purchase can open the next, so look again after every one.
    for (int purchases = 0; purchases < 500; ++purchases) {
        const SkillEntry* cheapest = nullptr;
        double cheapestPrice = std::numeric_limits<double>::infinity();
        for (const SkillEntry& skill : ascending.Catalogue().skills) {
            if (ascending.SkillState(skill) == AscensionButtonState::enoughElixir &&
                ascending.SkillPrice(skill) < cheapestPrice) {
                cheapest = &skill;
                cheapestPrice = ascending.SkillPrice(skill);
            }
        }
        if (cheapest == nullptr) {
            break;
        }
        ascending.UpdateUpgradeText(cheapest->id, std::nullopt);
        ascending.ButtonBuySkill();
        timeline.NoteSkill(now, cheapest->debugTitle, cheapestPrice);
    }
    if (!Upgrade::state().upgrade.elementUnlocked) {
        return;
    }
    for (const ElementType type : {ElementType::aether, ElementType::wind}) {
        for (int purchases = 0; purchases < 50 && ascending.GetElementPrice(type).buyable; ++purchases) {
            const double price = ascending.GetElementPrice(type).price;
            ascending.UpdateUpgradeText(std::nullopt, type);
            ascending.ButtonBuySkill();
            timeline.NoteSkill(now, VocabularyName(type), price,
                               type == ElementType::wind ? "keys" : "elixir");
        }
    }
}

bool AutoplayAscender::Visit(Ascending& ascending, PacingTimeline& timeline, PacingTime now) {
    BuySkills(ascending, timeline, now);
    if (!Upgrade::state().upgrade.ascensionUnlocked) {
        return false;
    }
    ascending.UpdateElixirToGet();
    const double yield = ascending.elixirToGet;
    // Every ascension so far yielded more than the one before, so the best is the last.
    const double lastYield = Data::data()->elixirMostGotAscending;
    // A growing run is given its time; a run where nothing new comes is started again as soon as it
    // pays more than the last one, however young it is.
    const bool runLongEnough = Data::data()->timeThisAscension >= shortestRunSeconds;
    const bool grown = runLongEnough && yield >= (lastYield > 0 ? growth * lastYield : firstYield);
    const bool stalled = now.active - timeline.LastNewsActive() >= stallSeconds &&
                         yield >= std::max(firstYield, stalledGrowth * lastYield);
    if (!grown && !stalled) {
        return false;
    }
    const float bonusBefore = Data::data()->elixirBonusGps;
    ascending.Ascend(true);
    timeline.NoteAscension(now, yield, Data::data()->elixirBonusGps - bonusBefore,
                           Data::data()->elixirBonusGps);
    BuySkills(ascending, timeline, now);
    return true;
}

} // namespace vellomir
