/*
 * Runs a small script language against the economy of a game scene, so prices and income can be
 * tried out and reported as JSON. One session lives for the whole script: each line is stripped of
 * its comment, split into words and matched to an action that changes the economy, lets time pass
 * or prints a report. The first line that cannot be carried out ends the script with status 2, and
 * the output of the lines before it stays. Once the session is set up, frames run only for play
 * and autoplay lines and for the single frame after a quantity change.
 */
#include "EconomyCommand.h"

#include "core/AssetFile.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/UpgradeEvents.h"
#include "engine/Runtime.h"
#include "headless/AutoplayShopper.h"
#include "localization/LanguageManager.h"
#include "progression/Building.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeTier.h"
#include "runner/PlayerController.h"
#include "session/EconomyScene.h"
#include "session/MainController.h"
#include "ui/UIButtonBuyQuantity.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

namespace vellomir {

namespace {

constexpr int kBadScript = 2;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kLongFrameSeconds = 1.0f / 3.0f;

// The whole word must be a number: "12x" is refused, and so are an empty word and one with a
// leading plus sign.
std::optional<double> Number(const std::string& word) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size() && !word.empty() ? std::optional(value)
                                                                                  : std::nullopt;
}

// Stricter than Number: "1.5" stops at the point and is refused, as is a value that does not fit
// an int.
std::optional<int> Whole(const std::string& word) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size() && !word.empty() ? std::optional(value)
                                                                                  : std::nullopt;
}

// The game scene's economy: the research and building managers with their sixteen rows, set up as a
// run starts.
class EconomySession {
public:
    // The order matters: the record is in place before the scene is built, loading the scene runs
    // Build, which fills both manager pointers, and only then can the managers be set up.
    EconomySession() {
        Data::data() = std::make_shared<PlayerData>();
        // The research buttons write their texts in the shipped English, as on a first start.
        LanguageManager::state().table.LoadFolder(AssetPath("i18n"));
        LanguageManager::state().table.SetCurrentLanguage("English");
        runtime_.SetSceneBuilder(Runtime::kGameScene, [this](Scene& scene) { Build(scene); });
        runtime_.LoadScene(Runtime::kGameScene);
        upgrades_->Setup();
        buildings_->Setup();
        UIButtonBuyQuantity::Setup();
        upgradeEvents_.UpgradeModifierRecalculate();
        upgradeEvents_.RecheckUpgradeManager();
        BuildingManager::state().incomeRecalculateForce = true;
        // A frame of zero length gives the forced recalculation a frame to run in before the first
        // script line, with no play time counted.
        runtime_.Frame(0.0f);
    }
    // The scene builder holds this object's address, so a copy would leave it pointing at the
    // first one.
    EconomySession(const EconomySession&) = delete;
    EconomySession& operator=(const EconomySession&) = delete;

    PlayerData& record() { return *Data::data(); }
    BuildingManager& buildings() { return *buildings_; }
    // Null for a number outside the rows; RunLine relies on this to refuse the line.
    Building* Row(int id) {
        return id >= 0 && id < BuildingManager::buildingCount
                   ? buildings_->buildings[static_cast<std::size_t>(id)]
                   : nullptr;
    }
    UpgradeTier* Tier(int tier) {
        for (const auto& candidate : upgrades_->tiers) {
            if (candidate->tier == tier) {
                return candidate.get();
            }
        }
        return nullptr;
    }

    // Matches the upgrade's index field, not its place in the list; null means that the tier or
    // the index is unknown.
    UpgradeButton* Research(int tier, int index) {
        UpgradeTier* found = Tier(tier);
        if (found == nullptr) {
            return nullptr;
        }
        for (const auto& upgrade : found->upgrades) {
            if (upgrade->index == index) {
                return upgrade.get();
            }
        }
        return nullptr;
    }

    // Whole frames only: 0.02 seconds run two frames of 1/60, while the report counts the 0.02
    // asked for. Zero seconds run no frame.
    void Play(double seconds) {
        for (double played = 0; played < seconds; played += kFrameSeconds) {
            runtime_.Frame(kFrameSeconds);
        }
        playSeconds_ += seconds;
    }

    /// A player who lets the ninja run and checks in every second: the kills pay their coins, and the
    /// player buys what pays best. Frames are a third of a second, the longest the engine counts.
    void Autoplay(double seconds, double killsPerSecond) {
        // Each turn is a full second, so 2.5 seconds play three turns.
        for (double played = 0; played < seconds; played += 1.0) {
            for (int frame = 0; frame < 3; ++frame) {
                runtime_.Frame(kLongFrameSeconds);
            }
            // The second's kills are paid as one sum before the shopper looks, so it can spend
            // them at once.
            record().GoldIncrease(killsPerSecond * KillGold());
            // The shopper is made anew for each visit and is given kill income plus building
            // income, both per second: 2 kills a second at 6 gold and 30 from buildings make 42.
            AutoplayShopper(AutoplayPolicy::bestPayback)
                .Shop(*buildings_, *upgrades_,
                      killsPerSecond * KillGold() + BuildingManager::state().moneyPerSecond);
        }
        playSeconds_ += seconds;
    }

    // Keys come out in the order they are added here, as ordered_json keeps it, so two reports can
    // be compared as text.
    nlohmann::ordered_json Report() {
        const PlayerData& data = record();
        nlohmann::ordered_json report;
        report["playSeconds"] = playSeconds_;
        report["gold"] = data.GoldNow();
        report["gpsRaw"] = data.gpsRaw;
        report["gpsFull"] = data.gpsFull;
        report["moneyPerSecond"] = BuildingManager::state().moneyPerSecond;
        report["coinValue"] = MainController::state().coinValueEffective;
        report["buyQuantity"] = VocabularyName(UIButtonBuyQuantity::state().buyQuantity);
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (int id = 0; id < BuildingManager::buildingCount; ++id) {
            const auto at = static_cast<std::size_t>(id);
            const BuildingQuote& quote = buildings_->Quote(id);
            rows.push_back({{"level", data.buildingLevel[at]},
                            {"discovered", data.buildingDiscovered[at]},
                            {"multiplier", buildings_->milestones[at].multiplier},
                            {"nextMilestoneLevel", buildings_->milestones[at].nextMilestoneLevel},
                            {"price", buildings_->ReturnBuildingCost(id, 0)},
                            {"quantity", quote.quantity},
                            {"totalPrice", quote.totalPrice},
                            {"affordable", quote.affordable},
                            {"income", buildings_->incomeSavedFalseFalse[at]}});
        }
        report["buildings"] = rows;
        report["buildingsTotal"] = BuildingManager::state().buildingsTotal;
        report["buildingMilestonesTotal"] = BuildingManager::state().buildingMilestonesTotal;
        report["buildingCostDecreaseLevel"] = Upgrade::state().upgrade.buildingCostDecreaseLevel;
        report["gpsMod"] = Upgrade::state().upgrade.gpsMod;
        report["upgradesBought"] = UpgradeManager::state().upgradesBought;
        int unlocked = 0;
        int highestUnlocked = -1;
        nlohmann::ordered_json stepsToUnlock = nlohmann::ordered_json::array();
        for (const auto& tier : upgrades_->tiers) {
            unlocked += tier->tierUnlocked ? 1 : 0;
            // Stays -1 while no tier is unlocked, otherwise ends as the number of the last
            // unlocked tier in list order.
            highestUnlocked = tier->tierUnlocked ? tier->tier : highestUnlocked;
            stepsToUnlock.push_back(tier->stepsToUnlock);
        }
        report["tiersUnlocked"] = unlocked;
        report["highestTierUnlocked"] = highestUnlocked;
        report["tiersComplete"] = UpgradeManager::state().tiersComplete;
        report["stepsToUnlock"] = stepsToUnlock;
        return report;
    }

private:
    // One kill: its coins at the coin value, times the top speed step once the steps pay coins.
    static double KillGold() {
        const Upgrades& modifiers = Upgrade::state().upgrade;
        // The extra drops are added as an average per kill, not rolled: a chance of 0.5 and no
        // further extra give 1.5 coins, which at a speed step of 4 and a coin value of 2 pay 12.
        const double coins = 1.0 + modifiers.coinExtraDropChance + modifiers.enemySamuraiExtraCoinDropped;
        const double speed =
            modifiers.speedStepCoinMultiplierUnlocked ? SpeedStepMax::state().speedStepMaxEffective : 1;
        return coins * speed * MainController::state().coinValueEffective;
    }

    void Build(Scene& scene) {
        const EconomyScene economy = EconomyScene::Build(scene);
        upgrades_ = economy.upgrades;
        buildings_ = economy.buildings;
    }

    // Members are destroyed in reverse order, so the runtime outlives the two hubs.
    Runtime runtime_; // first: the hubs and the record are the runtime's
    UpgradeEvents upgradeEvents_;
    HUDEvents hudEvents_;
    UpgradeManager* upgrades_ = nullptr;
    BuildingManager* buildings_ = nullptr;
    double playSeconds_ = 0.0;
};

// Runs one script line; false (with the reason in `problem`) when it cannot be understood.
bool RunLine(EconomySession& session, const std::vector<std::string>& words, std::ostream& out,
             std::string& problem) {
    // Needs at least one word; RunEconomyScript skips empty lines before it gets here.
    const std::string& action = words[0];
    // Reads a missing word as empty text, so messages can name arguments without a count check.
    const auto argument = [&](std::size_t i) -> std::string { return i < words.size() ? words[i] : ""; };
    // The branches test their arguments along with the action, so a wrong count, a malformed
    // number or an unknown row falls through to the last else: "buy-building -1" gives "cannot
    // understand 'buy-building -1'".
    if (action == "gold" && words.size() == 2 && Number(words[1])) {
        session.record().GoldIncrease(*Number(words[1]));
    } else if (action == "quantity" && words.size() == 2 && ParseVocabulary<BuyQuantity>(words[1])) {
        UIButtonBuyQuantity::ButtonChangeBuyQuantity(
            static_cast<int>(*ParseVocabulary<BuyQuantity>(words[1])));
        session.Play(kFrameSeconds); // the rows are quoted again on the next frame
    } else if (action == "buy-building" && words.size() == 2 && Whole(words[1]) &&
               session.Row(*Whole(words[1]))) {
        // The script goes on whatever the press achieves; a later report line shows the result.
        session.Row(*Whole(words[1]))->ButtonBuy();
    } else if (action == "buy-upgrade" && words.size() == 3 && Whole(words[1]) && Whole(words[2])) {
        // Unlike an unknown row, an unknown research gets its own message, such as "no research
        // 3-9".
        UpgradeButton* button = session.Research(*Whole(words[1]), *Whole(words[2]));
        if (button == nullptr) {
            problem = "no research " + argument(1) + "-" + argument(2);
            return false;
        }
        button->ButtonBuyUpgrade();
    } else if (action == "buy-all" && words.size() == 2 && Whole(words[1]) &&
               session.Tier(*Whole(words[1]))) {
        UpgradeTier& tier = *session.Tier(*Whole(words[1]));
        // The script presses only what a player can see.
        if (!tier.buyAllButtonShown) {
            problem = "tier " + argument(1) + " shows no buy-all button";
            return false;
        }
        tier.ButtonBuyAll();
    } else if (action == "play" && words.size() == 2 && Number(words[1]) && *Number(words[1]) >= 0) {
        session.Play(*Number(words[1]));
    } else if (action == "autoplay" && words.size() == 3 && Number(words[1]) && Number(words[2]) &&
               *Number(words[1]) >= 0 && *Number(words[2]) >= 0) {
        session.Autoplay(*Number(words[1]), *Number(words[2]));
    } else if (action == "report" && words.size() == 1) {
        out << session.Report().dump() << "\n";
    } else {
        problem = "cannot understand '" + action + (words.size() > 1 ? " " + argument(1) : "") + "'";
        return false;
    }
    return true;
}

} // namespace

int RunEconomyScript(std::string_view text, std::ostream& out, std::ostream& err) {
    EconomySession session;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines are skipped, so the number in an error matches the script's
        // text.
        ++number;
        // Without a # sign, find gives npos and the whole line stays; "gold 5 # start" becomes
        // "gold 5 ".
        line = line.substr(0, line.find('#'));
        std::istringstream split(line);
        const std::vector<std::string> words{std::istream_iterator<std::string>(split), {}};
        if (words.empty()) {
            continue;
        }
        std::string problem;
        if (!RunLine(session, words, out, problem)) {
            err << "economy script line " << number << ": " << problem << "\n";
            return kBadScript;
        }
    }
    return 0;
}

int RunEconomyCommand(const std::string& script, std::ostream& out, std::ostream& err) {
    if (script == "-") {
        // Standard input is read to its end before any line runs.
        const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
        return RunEconomyScript(text, out, err);
    }
    const std::optional<std::string> text = ReadTextFile(script);
    // An unreadable script gives the same status 2 as a bad line, and no session is started for
    // it.
    if (!text) {
        err << "economy: cannot read the script " << script << "\n";
        return kBadScript;
    }
    return RunEconomyScript(*text, out, err);
}

} // namespace vellomir
