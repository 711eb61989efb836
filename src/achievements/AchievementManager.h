#pragma once

#include "achievements/AchievementCatalogue.h"
#include "achievements/AchievementCounters.h"
#include "core/AchieveCategory.h"
#include "core/MenuTabs.h"
#include "core/Progress.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

#include <functional>

namespace vellomir {

/// Checks every unearned achievement every three seconds (and on an ascension, and when one is looked at
/// in its popout), earns those whose goal is met, and keeps what the achievements tab shows: the open
/// category page and the achievement in the detail popout.
class AchievementManager : public Component, public SingleInstance<AchievementManager> {
public:
    using AchieveCategory = vellomir::AchieveCategory;

    static constexpr float achievementUpdateTime = 3.0f;
    /// The popout's texts follow the goal this often while it is open.
    static constexpr float popoutRefreshTime = 0.9f;

    /// Class-wide state, owned by the live runtime (`state()`); every scene starts afresh.
    struct State {
        /// Achievements of the catalogue, and how many of them are earned: the income bonus's multiplier.
        int achievementsTotal = 0;
        int achievementsDone = 0;
        /// Start-up found this start close enough to the last ones to count for the restart achievement.
        bool achRestartGameEarnable = false;
        AchieveCategory categoryOpen = AchieveCategory::general;
    };
    static State& state();

    /// What the goals read, taken fresh for every check; the game scene installs the live reader.
    std::function<AchievementCounters()> readCounters;

    /// The category page shown (`CloseCategory` hides it) and the achievement in the detail popout.
    bool categoryPageOpen = false;
    bool achievementOpen = false;
    int listIDSaved = 0;
    int IDSaved = 0;
    float timerNow = 0;
    float timerNowTwo = 0;
    /// Bumped whenever something the tab shows has changed (an achievement earned, a page or the popout
    /// opened), so a view redraws only then and on the popout's refresh.
    int displayRevision = 0;

    void UseCatalogue(AchievementCatalogue catalogue);
    const AchievementCatalogue& Catalogue() const { return catalogue_; }

    /// Counts the catalogue and the earned achievements; logs the places of missing entries.
    void Setup();
    /// Evaluates every unearned achievement in list order and earns those whose goal is met; nothing
    /// while achievements are locked or during a challenge.
    void UpdateAchievementProgress();
    void EarnAchievement(int listID, int ID);

    bool Earned(int listID, int ID) const;
    Progress CheckProgress(const Achievement& achievement) const;
    /// Earned and total achievements of one category.
    std::pair<int, int> CategoryProgress(AchieveCategory category) const;
    /// The building-income bonus the earned achievements give now, as a fraction (0.25 is +25 %).
    double IncomeBonus() const;

    void OpenCategory(AchieveCategory category);
    void CloseCategory();
    /// Opens the detail popout on this achievement, after a check so that a met goal shows as earned.
    void DisplayAchievementPopout(int listID, int ID);
    void ClosePopout();
    /// The hidden button of the tab: found, and its achievement shown (and so earned at once).
    void SecretAchievementButton();
    /// The achievements tab came up (pages closed) or another tab did (the popout closed).
    void AchievementTabActivated(MenuTabs tab);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    AchievementCounters Counters() const;

    AchievementCatalogue catalogue_;
    SubscriptionToken ascendingToken_ = 0;
    SubscriptionToken buttonToken_ = 0;
    SubscriptionToken categoryToken_ = 0;
    SubscriptionToken tabToken_ = 0;
};

} // namespace vellomir
