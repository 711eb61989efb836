/*
 * Gathers what the challenge screens show, from the manager, the popouts and the level's HUD, and
 * hands presses back to the game. Refresh fills the cached fields in order, since a later step
 * reads a field set by an earlier one, and emits `changed` at most once. Pack and level lists are
 * built only while the tab shows, but the progress bar and end splash are read regardless. The
 * press methods change no cached field; their effects arrive with the next Refresh.
 */
#include "hud/ChallengeView.h"

#include "challenges/ChallengeManager.h"
#include "core/ChallengeStars.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "hud/ChangedField.h"
#include "hud/ViewText.h"
#include "localization/LanguageManager.h"
#include "menus/LookImageProvider.h"
#include "progression/Upgrade.h"
#include "session/MainController.h"
#include "ui/ChallengeHUD.h"
#include "ui/Popout.h"

#include <QVariantMap>
#include <map>
#include <set>

namespace vellomir {

namespace {

// A missing object counts as hidden, so popout parts that do not exist simply read as closed.
bool Shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

std::string OutOf(int count, int most) {
    return std::to_string(count) + "/" + std::to_string(most);
}

// A total of zero gives an empty bar instead of a division by zero. Otherwise 5 of 20 gives 0.25;
// the result is not clamped, so a count above the total would exceed 1.
double Share(int count, int most) {
    return most > 0 ? static_cast<double>(count) / most : 0.0;
}

ChallengeManager* Manager() {
    return ChallengeManager::instance();
}

// The enemy a pack holds most of: the face of a pack that brings in no new kind.
const EnemyTemplate* MostPlaced(const ChallengePackTemplate& tile) {
    // Keeps a running leader while counting. The comparison is strict, so in a tie the enemy that
    // reached the count first stays: for A, B, B, A the lead passes to B at its second placement,
    // and A's second only draws level.
    std::map<const EnemyTemplate*, int> counts;
    const EnemyTemplate* most = nullptr;
    for (const ChallengeLevel& level : tile.levels) {
        for (const EnemyPlacement& placed : level.course.enemies) {
            if (++counts[placed.enemy] > (most != nullptr ? counts[most] : 0)) {
                most = placed.enemy;
            }
        }
    }
    return most;
}

// A tile shows the enemy its pack brings in first (the first kind no earlier pack has), or, when every
// kind it uses was met before, the one it is built around.
std::string LeadSprite(const ChallengeCatalogue& catalogue, int pack) {
    // Walks the packs in catalogue order, gathering the kinds met so far. If the first pack uses A
    // and B, the second A and C, and the third only A and C, the tiles show A, then C, then
    // whichever the third pack places most.
    std::set<const EnemyTemplate*> seen;
    for (const ChallengePackTemplate& tile : catalogue.packs) {
        const EnemyTemplate* lead = nullptr;
        for (const ChallengeLevel& level : tile.levels) {
            for (const EnemyPlacement& placed : level.course.enemies) {
                if (lead == nullptr && !seen.contains(placed.enemy)) {
                    lead = placed.enemy;
                }
            }
        }
        // The wanted pack ends the walk here. One without any enemies gives an empty name, as does
        // a pack number the catalogue does not hold.
        if (tile.pack == pack) {
            lead = lead != nullptr ? lead : MostPlaced(tile);
            return lead != nullptr ? lead->sprite : std::string();
        }
        // The pack's kinds are added only after its own lead was sought; added earlier, they would
        // all count as already met.
        for (const ChallengeLevel& level : tile.levels) {
            for (const EnemyPlacement& placed : level.course.enemies) {
                seen.insert(placed.enemy);
            }
        }
    }
    return {};
}

} // namespace

// Without a game only `unlocked_` is updated. Otherwise the keys and popouts are read on every
// call, the packs and levels only for a visible tab, and the level's HUD whenever it exists.
void ChallengeView::Refresh(bool tabShown) {
    bool differs = false;
    ChallengeManager* challenges = Manager();
    const bool live = challenges != nullptr && Data::data() != nullptr;
    // The order of the conditions matters: `live` guards the manager before its catalogue is
    // touched. A catalogue without packs leaves the challenges locked even when the upgrade is
    // bought.
    SetChanged(unlocked_,
               live && Upgrade::state().upgrade.challengesUnlocked && !challenges->catalogue->packs.empty(),
               differs);
    if (!live) {
        if (differs) {
            emit changed();
        }
        return;
    }
    const PlayerData& record = *Data::data();
    const ChallengeManager::State& flow = ChallengeManager::state();
    SetChanged(keys_, ViewText(challenges->KeyDisplayText()), differs);
    SetChanged(paused_, flow.paused, differs);
    // While no Popout exists these flags keep their last values.
    if (const Popout* popout = Popout::instance()) {
        SetChanged(keyWarningOpen_, Shown(popout->challengeKeyWarningPopout), differs);
        SetChanged(noKeyOpen_, Shown(popout->challengeNoKeyPopout), differs);
        SetChanged(keyWarningToggleShown_, Shown(popout->dontShowWarning), differs);
    }
    SetChanged(keyWarningOff_, flow.keyWarningOff, differs);
    // The popout about missing keys can be open while the tab is hidden, and it needs these texts
    // too. `noKeyOpen_` must therefore be refreshed above first.
    if (tabShown || noKeyOpen_) {
        SetChanged(keyTimer_, ViewText(challenges->KeyForFreeTimerText()), differs);
        SetChanged(noKeys_, ViewText(challenges->NoKeysWarningText()), differs);
    }
    if (tabShown) {
        const int total = challenges->StarsTotal();
        SetChanged(stars_, ViewText(OutOf(total, challenges->StarsPossible())), differs);
        SetChanged(starsFraction_, Share(total, challenges->StarsPossible()), differs);
        QVariantList packs;
        // Each tile carries its pack number, which is also what picks its picture. The stars still
        // needed are held at zero or more, so a pack with 2 stars to spare reads 0 rather than -2.
        for (const ChallengeRules::PackTile& tile : challenges->PackTiles()) {
            packs.push_back(QVariantMap{
                {QStringLiteral("pack"), tile.pack},
                {QStringLiteral("title"),
                 ViewText(FilledOrAsWritten(LanguageManager::GetTranslation("GENERAL.CHALLENGE.PACK"),
                                            {std::to_string(tile.pack)}))},
                {QStringLiteral("stars"), ViewText(OutOf(tile.starsNow, ChallengeStars::starsPerPack))},
                {QStringLiteral("fraction"), Share(tile.starsNow, ChallengeStars::starsPerPack)},
                {QStringLiteral("unlocked"), tile.unlocked},
                {QStringLiteral("lockedText"),
                 ViewText(FilledOrAsWritten(LanguageManager::GetTranslation("MENU.CHALLENGE.PACKLOCKED"),
                                            {std::to_string(std::max(tile.starsToUnlock, 0))}))},
                {QStringLiteral("picture"),
                 LookImageProvider::Source(LeadSprite(*challenges->catalogue, tile.pack))}});
        }
        SetChanged(packs_, std::move(packs), differs);
        SetChanged(levelWindowOpen_, flow.levelWindowOpen, differs);
        // The pack's title, stars and levels follow the active pack whether or not its window is
        // open.
        const int pack = flow.packActive;
        const int packStars = ChallengeStars::OfPack(record, pack);
        SetChanged(packTitle_,
                   ViewText(FilledOrAsWritten(LanguageManager::GetTranslation("GENERAL.CHALLENGE.PACK"),
                                              {std::to_string(pack)})),
                   differs);
        SetChanged(packStars_, ViewText(OutOf(packStars, ChallengeStars::starsPerPack)), differs);
        SetChanged(packFraction_, Share(packStars, ChallengeStars::starsPerPack), differs);
        QVariantList levels;
        // When the active number matches no pack, the list stays empty and clears the levels of
        // the pack shown before.
        if (const ChallengePackTemplate* tile = challenges->catalogue->Pack(pack)) {
            for (int level = 0; level < static_cast<int>(tile->levels.size()); ++level) {
                // One recorded number per level answers two questions: above zero the level has
                // been started, and OfCell derives its stars. A level is locked either by the
                // player's progress or because it is not marked playable. Levels count from 0.
                const int cell = ChallengeRules::Cell(record, pack, level);
                levels.push_back(QVariantMap{
                    {QStringLiteral("level"), level},
                    {QStringLiteral("locked"), ChallengeRules::LevelLocked(record, pack, level) ||
                                                   !tile->levels[static_cast<std::size_t>(level)].playable},
                    {QStringLiteral("started"), cell > 0},
                    {QStringLiteral("stars"), ChallengeStars::OfCell(cell)}});
            }
        }
        SetChanged(levels_, std::move(levels), differs);
    }
    // Stands outside the tab's block, so the bar and the end splash keep up while the tab is
    // hidden.
    if (const ChallengeHUD* hud = ChallengeHUD::instance()) {
        SetChanged(barShown_, hud->barShown, differs);
        SetChanged(progress_, ViewText(hud->progressText), differs);
        // Before any enemies are counted the total is 0 and the bar stays empty.
        SetChanged(progressFraction_, Share(hud->enemiesDestroyed, hud->enemiesTotal), differs);
        QVariantList stars;
        for (const ChallengeHUD::BarStar& star : hud->barStars) {
            stars.push_back(QVariantMap{{QStringLiteral("full"), star.full},
                                        {QStringLiteral("earnedBefore"), star.earnedBefore}});
        }
        SetChanged(barStars_, std::move(stars), differs);
        SetChanged(splashShown_, hud->splashShown, differs);
        SetChanged(splashStage_, ViewText(hud->endSplashStageText), differs);
        SetChanged(starsOld_, hud->starsOld, differs);
        SetChanged(starsNew_, hud->starsNew, differs);
        SetChanged(starsShown_, hud->starsShown, differs);
        SetChanged(lastStarNew_, hud->lastStarNew, differs);
        SetChanged(amberFloats_, hud->amberFloats, differs);
        SetChanged(goldGot_, ViewText(hud->goldGotText), differs);
    }
    // The star upgrades are refreshed as an object of their own, and nothing they change counts
    // towards `differs` here.
    starUpgrades_.Refresh(tabShown);
    if (differs) {
        emit changed();
    }
}

void ChallengeView::openPack(int pack) {
    if (ChallengeManager* challenges = Manager()) {
        challenges->ButtonOpenPackTile(pack);
    }
}

// The counterpart of openPack takes no number, because closing applies to whichever pack is open.
void ChallengeView::closePack() {
    if (ChallengeManager* challenges = Manager()) {
        challenges->ButtonOpenPack(false);
    }
}

void ChallengeView::openLevel(int level) {
    if (ChallengeManager* challenges = Manager()) {
        challenges->ButtonOpenLevel(level);
    }
}

void ChallengeView::confirmKeyWarning() {
    if (ChallengeManager* challenges = Manager()) {
        challenges->ButtonConfirmKeyWarning();
    }
}

// Sends the wanted setting to the manager; `keyWarningOff_` follows from the game's state at the
// next Refresh.
void ChallengeView::setKeyWarningOff(bool off) {
    if (ChallengeManager* challenges = Manager()) {
        challenges->ToggleKeyWarning(off);
    }
}

// Goes through the HUD's general call, so it is not limited to the two challenge popouts.
void ChallengeView::closePopouts() {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->PopoutCloseAll();
    }
}

void ChallengeView::back() {
    if (ChallengeManager* challenges = Manager()) {
        challenges->ButtonEndChallenge();
    }
}

void ChallengeView::playAgain() {
    if (ChallengeManager* challenges = Manager()) {
        challenges->ButtonRestartChallenge();
    }
}

// Resuming belongs to the main controller, unlike the other level buttons, which go to the
// challenge manager.
void ChallengeView::resume() {
    if (MainController* main = MainController::instance()) {
        main->ButtonOpenPauseMenu(); // in a paused level it resumes, with the music
    }
}

// Takes the manager's path for a paused level, whereas back() ends the challenge through a
// different call.
void ChallengeView::quitLevel() {
    if (ChallengeManager* challenges = Manager()) {
        challenges->ButtonPausedChallenge(true);
    }
}

} // namespace vellomir
