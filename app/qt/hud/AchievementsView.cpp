/*
 * Turns the achievement state into texts, colours and lists that the HUD can show as they are.
 * Refresh reads the AchievementManager, the saved data and the language table, compares each value
 * with the one held, and signals once if something differs. The remaining methods carry the
 * player's actions the other way: opening goes through HUDEvents, while closing and the secret
 * button go straight to the manager. They set no field here, so their effect appears when a later
 * Refresh finds a new displayRevision.
 */
#include "hud/AchievementsView.h"

#include "achievements/AchievementManager.h"
#include "achievements/AchievementTexts.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "hud/ChangedField.h"
#include "hud/ViewText.h"
#include "localization/LanguageManager.h"

#include <QVariantMap>

namespace vellomir {

namespace {

// Unearned achievements are dimmed and hide their picture behind the padlock.
const QString kLockedColour = QStringLiteral("#ff808080");

} // namespace

void AchievementsView::Refresh(bool tabShown) {
    AchievementManager* manager = AchievementManager::instance();
    // Leaving before seenRevision_ is updated means that changes made while the tab is hidden are
    // not lost: the first Refresh with the tab shown still finds a different revision and
    // rebuilds.
    if (manager == nullptr || Data::data() == nullptr || !tabShown) {
        return;
    }
    const QString language = ViewText(LanguageManager::state().table.CurrentLanguage());
    // The language is compared as well because the texts are stored already translated. Anything
    // that alters what is shown here must also change displayRevision, or the view keeps its old
    // values.
    if (manager->displayRevision == seenRevision_ && language == seenLanguage_) {
        return;
    }
    seenRevision_ = manager->displayRevision;
    seenLanguage_ = language;
    bool differs = false;
    const AchievementManager::State& state = AchievementManager::state();
    SetChanged(
        completionText_,
        ViewText(CompletionBarText(state.achievementsDone, state.achievementsTotal, manager->IncomeBonus())),
        differs);
    const double share = CompletedShare(state.achievementsDone, state.achievementsTotal);
    SetChanged(completionShare_, share, differs);
    SetChanged(completionColour_, ColourName(CompletionBarColor(share)), differs);

    QVariantList categories;
    // The loop number is cast to the enum, so the categories must count up from 0 without gaps.
    // The same number is handed out as "category" and comes back through openCategory.
    for (int category = 0; category < VocabularySize<AchieveCategory>(); ++category) {
        const auto [earned, total] = manager->CategoryProgress(static_cast<AchieveCategory>(category));
        if (total == 0) {
            continue; // a page with nothing on it is not offered
        }
        const double categoryShare = CompletedShare(earned, total);
        categories.push_back(
            QVariantMap{{QStringLiteral("category"), category},
                        {QStringLiteral("name"), ViewText(LanguageManager::GetTranslation(CategoryNameKey(
                                                     static_cast<AchieveCategory>(category))))},
                        {QStringLiteral("progress"), QStringLiteral("%1/%2").arg(earned).arg(total)},
                        {QStringLiteral("share"), categoryShare},
                        {QStringLiteral("colour"), ColourName(CategoryBarColor(categoryShare))}});
    }
    SetChanged(categories_, std::move(categories), differs);

    const AchieveCategory open = state.categoryOpen;
    SetChanged(pageOpen_, manager->categoryPageOpen, differs);
    SetChanged(pageTitle_, ViewText(LanguageManager::GetTranslation(CategoryNameKey(open))), differs);
    // While the page is closed this stays empty, which clears the entries held from the last open
    // page; the title is still kept up to date.
    QVariantList entries;
    if (manager->categoryPageOpen) {
        for (const AchievementList& list : manager->Catalogue().lists) {
            for (const Achievement& entry : list.entries) {
                if (entry.category != open) {
                    continue;
                }
                const bool earned = manager->Earned(entry.listID, entry.ID);
                // An unearned entry gives away nothing but its two IDs, which openAchievement
                // needs: it gets the padlock, the grey, no rarity colour and tier 0. For an earned
                // one, an icon named "star" becomes "star.svg".
                entries.push_back(QVariantMap{{QStringLiteral("listID"), entry.listID},
                                              {QStringLiteral("id"), entry.ID},
                                              {QStringLiteral("icon"), earned ? ViewText(entry.icon + ".svg")
                                                                              : QStringLiteral("lock.svg")},
                                              {QStringLiteral("earned"), earned},
                                              {QStringLiteral("iconColour"),
                                               earned ? ColourName(EarnedIconColor(entry)) : kLockedColour},
                                              {QStringLiteral("rarityColour"),
                                               earned ? ColourName(RarityColor(entry.rarity)) : QString()},
                                              {QStringLiteral("tier"), earned ? entry.tier : 0}});
            }
        }
    }
    SetChanged(entries_, std::move(entries), differs);

    // Find may return null when the saved pair matches no achievement, and the popout then stays
    // shut. An open popout therefore guarantees that shown can be dereferenced in the block below.
    const Achievement* shown = manager->Catalogue().Find(manager->listIDSaved, manager->IDSaved);
    SetChanged(popoutOpen_, manager->achievementOpen && shown != nullptr, differs);
    // A closed popout keeps its last contents; they are compared and replaced the next time it
    // opens.
    if (popoutOpen_) {
        const bool earned = manager->Earned(shown->listID, shown->ID);
        const Progress progress = manager->CheckProgress(*shown);
        SetChanged(popoutEarned_, earned, differs);
        SetChanged(popoutIcon_, earned ? ViewText(shown->icon + ".svg") : QStringLiteral("lock.svg"),
                   differs);
        SetChanged(popoutIconColour_, earned ? ColourName(EarnedIconColor(*shown)) : kLockedColour, differs);
        SetChanged(popoutRarityColour_, earned ? ColourName(RarityColor(shown->rarity)) : QString(), differs);
        SetChanged(popoutTier_, earned ? shown->tier : 0, differs);
        SetChanged(popoutTitle_, earned ? ViewText(AchievementTitle(*shown)) : QStringLiteral("???"),
                   differs);
        // Unlike the title, the description is built for unearned achievements too, from the
        // progress and the earned flag.
        SetChanged(popoutDescription_,
                   ViewText(AchievementDescription(
                       LanguageManager::GetTranslation(AchievementDescriptionKey(shown->achievementGoal)),
                       progress, earned)),
                   differs);
        // The saved dates are indexed by list and then by ID, so both serve as positions in that
        // table. The lookup runs only for an earned achievement.
        const auto list = static_cast<std::size_t>(shown->listID);
        const auto place = static_cast<std::size_t>(shown->ID);
        SetChanged(popoutDate_,
                   earned ? ViewText(EarnedDateText(Data::data()->achievementsDateDone[list][place]))
                          : QString(),
                   differs);
    }
    // Comes after every field is set, so a listener never reads a half-updated view and gets at
    // most one signal per Refresh.
    if (differs) {
        emit changed();
    }
}

// Expects one of the numbers Refresh put under "category"; without a HUDEvents instance the press
// is dropped.
void AchievementsView::openCategory(int category) {
    if (HUDEvents* hub = HUDEvents::instance()) {
        hub->AchievementCategoryOpen(static_cast<AchieveCategory>(category));
    }
}

void AchievementsView::closeCategory() {
    if (AchievementManager* manager = AchievementManager::instance()) {
        manager->CloseCategory();
    }
}

void AchievementsView::openAchievement(int listID, int id) {
    if (HUDEvents* hub = HUDEvents::instance()) {
        hub->AchievementButtonPress(listID, id);
    }
}

// popoutOpen_ is not touched here: it follows the manager's achievementOpen at a later Refresh.
void AchievementsView::closePopout() {
    if (AchievementManager* manager = AchievementManager::instance()) {
        manager->ClosePopout();
    }
}

void AchievementsView::secretButton() {
    if (AchievementManager* manager = AchievementManager::instance()) {
        manager->SecretAchievementButton();
    }
}

} // namespace vellomir
