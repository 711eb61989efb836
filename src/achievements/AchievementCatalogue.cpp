/*
 * Turns the achievement file into a catalogue with a fixed number of lists, each holding its
 * entries sorted by ID. Parse goes through the lists, ReadList through the entries of one list,
 * ReadAchievement through the fields of an entry and ReadGoal through its goal. Problems are
 * logged and do not stop the reading: a bad goal costs its achievement, a bad achievement only
 * itself, and a bad list header the whole list. The result can therefore be partly filled or
 * empty, and callers get no error value.
 */
#include "achievements/AchievementCatalogue.h"

#include "achievements/GoalProgress.h"
#include "core/CatalogueEntryReader.h"
#include "core/CatalogueFile.h"
#include "core/PlayerData.h"
#include "engine/ErrorLog.h"
#include "progression/BuildingCatalogue.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace vellomir {

// The position is the listID, and ReadList refuses a list whose name differs from the one at its
// ID: list 14 has to be achievementsSpeedStep. Reordering or respelling a name here makes the
// file's lists fail. A new list goes at the end, as the treasury does at 44, apart from the other
// building lists at 25 to 39.
const std::array<std::string_view, AchievementCatalogue::listCount> AchievementCatalogue::listNames = {
    "achievementsGoldTotal",
    "achievementsCoinsValue",
    "achievementsCoinsTotal",
    "achievementsEmeraldTotal",
    "achievementsSapphireTotal",
    "achievementsRubyTotal",
    "achievementsDiamondTotal",
    "achievementsGoldPerSecond",
    "achievementsBuildingsBuyAtOnce",
    "achievementsBuildingLevelTotal",
    "achievementsUpgrades",
    "achievementsAscension",
    "achievementsSkillsTotal",
    "achievementsElixirInOneAscension",
    "achievementsSpeedStep",
    "achievementsKatanaSlash",
    "achievementsRopeHook",
    "achievementsShurikenVortex",
    "achievementsEnemiesTotal",
    "achievementsEnemiesSpecific",
    "achievementsCustom",
    "achievementsUnlockedTotal",
    "achievementsEvents",
    "achievementsTime",
    "achievementsHolidays",
    "achievementsBuildingLevelInduavidualFarm",
    "achievementsBuildingLevelInduavidualLumberyard",
    "achievementsBuildingLevelInduavidualMine",
    "achievementsBuildingLevelInduavidualTavern",
    "achievementsBuildingLevelInduavidualBlacksmith",
    "achievementsBuildingLevelInduavidualBarracks",
    "achievementsBuildingLevelInduavidualDojo",
    "achievementsBuildingLevelInduavidualMarket",
    "achievementsBuildingLevelInduavidualArtisan",
    "achievementsBuildingLevelInduavidualGatehouse",
    "achievementsBuildingLevelInduavidualStables",
    "achievementsBuildingLevelInduavidualLibrary",
    "achievementsBuildingLevelInduavidualChemist",
    "achievementsBuildingLevelInduavidualTemple",
    "achievementsBuildingLevelInduavidualCitadel",
    "achievementsEnergy",
    "achievementsGeneral",
    "achievementsChallengesGeneral",
    "achievementsChallengesPackProgress",
    "achievementsBuildingLevelInduavidualTreasury",
};

namespace {

using nlohmann::json;

// The upper bound for numbers that have no tighter limit of their own.
constexpr int kIntMax = std::numeric_limits<int>::max();

// For problems of the file as a whole. It only logs, so the caller decides whether to go on.
void CatalogueProblem(std::string_view fileName, const std::string& what) {
    ErrorLog::Write("Bad achievement catalogue (" + std::string(fileName) + "): " + what);
}

// February has 28 days, so 29 February is refused as a holiday date. A month outside 1 to 12 gives
// 0, which no day of 1 or more can fit.
int DaysIn(int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? days[static_cast<std::size_t>(month - 1)] : 0;
}

// The pair is read as floats and cut to whole numbers, then compared with what was read, so that a
// fraction is noticed: [12.5, 1] becomes month 12, which is not 12.5. [2, 29] fails because
// February ends at 28.
MonthDay ReadMonthDay(CatalogueEntryReader& reader, std::string_view key) {
    float pair[2] = {1, 1};
    if (!reader.Numbers(key, pair, 2, true)) {
        return {};
    }
    const MonthDay read{static_cast<int>(pair[0]), static_cast<int>(pair[1])};
    if (read.day < 1 || read.day > DaysIn(read.month) || static_cast<float>(read.month) != pair[0] ||
        static_cast<float>(read.day) != pair[1]) {
        reader.Problem("'" + std::string(key) + "' is no day of the year (month, day)");
    }
    return read;
}

// The goal has a reader of its own, so that its messages say where they belong. The achievement's
// reader is passed as entry only to be told when the goal failed.
AchievementGoal ReadGoal(const json& object, const std::string& where, CatalogueEntryReader& entry) {
    CatalogueEntryReader reader(object, "achievement entry", where + ", goal");
    // Holds the keys of every type together. A key that belongs to another type than the chosen
    // one passes this check and is then not read, so its value has no effect.
    reader.OnlyKeys({"achievementType",
                     "moneyCoins",
                     "moneyCoinsDouble",
                     "moneyCoinsInt",
                     "notationNr",
                     "buildings",
                     "buildingIndex",
                     "buildingInt",
                     "upgrades",
                     "upgradeTierToCheck",
                     "elixirAscension",
                     "elixirAscensionDouble",
                     "elixirAscensionInt",
                     "elixirAscensionFloat",
                     "speedStep",
                     "speedStepInt",
                     "speedStepTimer",
                     "abilityKatanaSlash",
                     "abilityKatanaSlashInt",
                     "abilityKatanaSlashFloat",
                     "abilityRopeHook",
                     "abilityRopeHookInt",
                     "abilityShurikenVortex",
                     "abilityShurikenVortexInt",
                     "abilityEnergy",
                     "energyFloat",
                     "energyInt",
                     "abilityEnergyPercentStart",
                     "abilityEnergyPercentEnd",
                     "enemies",
                     "enemiesInt",
                     "events",
                     "eventsInt",
                     "time",
                     "timeInt",
                     "achievements",
                     "achievementsInt",
                     "IRLHolidays",
                     "IRLHolidayID",
                     "MonthDayStart",
                     "MonthDayEnd",
                     "general",
                     "generalFloat",
                     "challenges",
                     "challengesInt",
                     "vipStore"});
    AchievementGoal goal;
    // Read first, because it decides which of the fields below are looked at. All others keep the
    // defaults of AchievementGoal.
    goal.achievementType = reader.Name<AchType>("achievementType", AchType::none, true);
    switch (goal.achievementType) {
    case AchType::moneyCoins:
        goal.moneyCoins = reader.Name<AchMoneyCoins>("moneyCoins", goal.moneyCoins, true);
        goal.moneyCoinsDouble = reader.Number("moneyCoinsDouble", 0, 0);
        goal.moneyCoinsInt = reader.Int("moneyCoinsInt", 0, 0, kIntMax);
        goal.notationNr = reader.Int("notationNr", 0, 0, 300);
        break;
    case AchType::buildings:
        goal.buildings = reader.Name<AchBuildings>("buildings", goal.buildings, true);
        goal.buildingIndex = reader.Int("buildingIndex", 0, 0, BuildingCatalogue::buildingCount - 1);
        goal.buildingInt = reader.Int("buildingInt", 0, 0, kIntMax);
        break;
    case AchType::upgrades:
        goal.upgrades = reader.Name<AchUpgrades>("upgrades", goal.upgrades, true);
        goal.upgradeTierToCheck = reader.Int("upgradeTierToCheck", 0, 0, kIntMax);
        break;
    case AchType::elixirAscension:
        goal.elixirAscension = reader.Name<AchElixirAscension>("elixirAscension", goal.elixirAscension, true);
        goal.elixirAscensionDouble = reader.Number("elixirAscensionDouble", 0, 0);
        goal.elixirAscensionInt = reader.Int("elixirAscensionInt", 0, 0, kIntMax);
        goal.elixirAscensionFloat = static_cast<float>(reader.Number("elixirAscensionFloat", 0, 0));
        break;
    case AchType::speedStep:
        goal.speedStep = reader.Name<AchSpeedStep>("speedStep", goal.speedStep, true);
        // Step 0 is refused, and the upper bound keeps the step below the number of steps the
        // counters know.
        goal.speedStepInt = reader.Int("speedStepInt", 1, 1, AchievementCounters::speedSteps - 1);
        goal.speedStepTimer = static_cast<float>(reader.Number("speedStepTimer", 0, 0));
        break;
    case AchType::abilityKatanaSlash:
        goal.abilityKatanaSlash =
            reader.Name<AchAbilityKatanaSlash>("abilityKatanaSlash", goal.abilityKatanaSlash, true);
        goal.abilityKatanaSlashInt = reader.Int("abilityKatanaSlashInt", 0, 0, kIntMax);
        goal.abilityKatanaSlashFloat = static_cast<float>(reader.Number("abilityKatanaSlashFloat", 0, 0));
        break;
    case AchType::abilityRopeHook:
        goal.abilityRopeHook = reader.Name<AchAbilityRopeHook>("abilityRopeHook", goal.abilityRopeHook, true);
        goal.abilityRopeHookInt = reader.Int("abilityRopeHookInt", 0, 0, kIntMax);
        break;
    case AchType::abilityShurikenVortex:
        goal.abilityShurikenVortex =
            reader.Name<AchAbilityShurikenVortex>("abilityShurikenVortex", goal.abilityShurikenVortex, true);
        goal.abilityShurikenVortexInt = reader.Int("abilityShurikenVortexInt", 0, 0, kIntMax);
        break;
    case AchType::abilityEnergy:
        goal.abilityEnergy = reader.Name<AchAbilityEnergy>("abilityEnergy", goal.abilityEnergy, true);
        goal.energyFloat = static_cast<float>(reader.Number("energyFloat", 0, 0));
        // Read as a general number and stored as a float, in spite of its name.
        goal.energyInt = static_cast<float>(reader.Number("energyInt", 0, 0));
        goal.abilityEnergyPercentStart =
            static_cast<float>(reader.Number("abilityEnergyPercentStart", 0, -1));
        goal.abilityEnergyPercentEnd = static_cast<float>(reader.Number("abilityEnergyPercentEnd", 0, -1));
        break;
    case AchType::enemies:
        goal.enemies = reader.Name<AchEnemies>("enemies", goal.enemies, true);
        goal.enemiesInt = reader.Int("enemiesInt", 0, 0, kIntMax);
        break;
    case AchType::events:
        goal.events = reader.Name<AchEvents>("events", goal.events, true);
        goal.eventsInt = reader.Int("eventsInt", 0, 0, kIntMax);
        break;
    case AchType::time:
        goal.time = reader.Name<AchTime>("time", goal.time, true);
        goal.timeInt = reader.Int("timeInt", 0, 0, kIntMax);
        break;
    case AchType::achievements:
        goal.achievements = reader.Name<AchAchievements>("achievements", goal.achievements, true);
        goal.achievementsInt = reader.Int("achievementsInt", 0, 0, kIntMax);
        break;
    case AchType::IRLHolidays:
        goal.IRLHolidays = reader.Name<AchIRLHolidays>("IRLHolidays", goal.IRLHolidays, true);
        // The index and both dates are needed only for a single holiday; for the other sub-types
        // they stay at their defaults.
        if (goal.IRLHolidays == AchIRLHolidays::holiday) {
            goal.IRLHolidayID =
                reader.Int("IRLHolidayID", 0, 0, static_cast<int>(PlayerData::kHolidays) - 1, true);
            goal.MonthDayStart = ReadMonthDay(reader, "MonthDayStart");
            goal.MonthDayEnd = ReadMonthDay(reader, "MonthDayEnd");
            // Asked only when the reads went well, so that two dates left at their default do not
            // add a misleading second message. Only equal dates are refused: a start later in the
            // year than the end passes, for instance 12/31 to 1/2.
            if (reader.Ok() && goal.MonthDayStart == goal.MonthDayEnd) {
                reader.Problem("a holiday must last at least a day");
            }
        }
        break;
    case AchType::general:
        goal.general = reader.Name<AchGeneral>("general", goal.general, true);
        goal.generalFloat = static_cast<float>(reader.Number("generalFloat", 0, 0));
        break;
    case AchType::challenges:
        goal.challenges = reader.Name<AchChallenges>("challenges", goal.challenges, true);
        goal.challengesInt = reader.Int("challengesInt", 0, 0, kIntMax);
        // Only these two use the number as a pack index, from 0 to one below the number of packs.
        // For the other sub-types it may go up to the largest int.
        if ((goal.challenges == AchChallenges::challengePackComplete ||
             goal.challenges == AchChallenges::challengePackPerfected) &&
            goal.challengesInt >= static_cast<int>(PlayerData::kChallengePacks)) {
            reader.Problem("'challengesInt' names no challenge pack");
        }
        break;
    case AchType::vipStore:
        goal.vipStore = reader.Name<AchVipStore>("vipStore", goal.vipStore, true);
        break;
    case AchType::none:
        break;
    }
    // Catches a type and sub-type that can each be read but that nothing can measure. The sub-type
    // appears as a number in the message: abilityRopeHook with sub-type 3 is
    // shieldbearerDestroyed.
    if (reader.Ok() && !IsMeasurableGoal(goal)) {
        reader.Problem("the goal " + VocabularyName(goal.achievementType) + " / sub-type " +
                       std::to_string(goal.SubType()) + " cannot be measured");
    }
    // The goal's problems are recorded in its own reader. Without passing them on, the
    // achievement's reader would still be fine and the achievement would be kept with a bad goal.
    if (!reader.Ok()) {
        entry.Problem("has a bad goal");
    }
    // Returned even when it is bad; ReadAchievement then drops it together with the entry.
    return goal;
}

// Reads all fields before deciding, so one pass can report several problems of an entry. Any one
// of them makes the result empty.
std::optional<Achievement> ReadAchievement(const json& object, int listID, const std::string& where) {
    CatalogueEntryReader reader(object, "achievement entry", where);
    // debugTitle is accepted but not read, so it can serve as a note to whoever edits the file.
    reader.OnlyKeys({"ID", "debugTitle", "icon", "rarity", "tier", "category", "goal"});
    Achievement entry;
    // Comes from the enclosing list, so an entry cannot place itself in another one.
    entry.listID = listID;
    // The saved grid holds 60 entries a list: an ID of 60 or more would have nowhere to be kept.
    entry.ID = reader.Int("ID", 0, 0, AchievementCatalogue::maxPerList - 1, true);
    entry.icon = reader.RequiredString("icon");
    entry.rarity = reader.Int("rarity", 0, 0, Achievement::maxRarity);
    entry.tier = reader.Int("tier", 0, 0, Achievement::tierMarkers);
    // Not required here, because ReadList has already filled in the list's category where the
    // entry had none.
    entry.category = reader.Name<AchieveCategory>("category", AchieveCategory::general, false);
    if (const json* goal = reader.Require("goal")) {
        entry.achievementGoal = ReadGoal(*goal, where, reader);
    }
    return reader.Ok() ? std::optional(std::move(entry)) : std::nullopt;
}

// The header is checked in full before the catalogue is touched, so a refused list leaves its slot
// as it was. The position in the file is used only in messages; the slot comes from listID, so
// lists may stand in any order.
void ReadList(const json& object, std::size_t position, std::string_view fileName,
              AchievementCatalogue& catalogue) {
    const std::string where = std::string(fileName) + ", list " + std::to_string(position);
    CatalogueEntryReader reader(object, "achievement list", where);
    reader.OnlyKeys({"listID", "name", "category", "achievements"});
    const int listID = reader.Int("listID", 0, 0, AchievementCatalogue::listCount - 1, true);
    const std::string name = reader.RequiredString("name");
    const AchieveCategory category = reader.Name<AchieveCategory>("category", AchieveCategory::general, true);
    const json* entries = reader.Require("achievements");
    if (entries != nullptr && !entries->is_array()) {
        reader.Problem("'achievements' must be a list");
    }
    // Compared only while the reader is fine, so that a refused listID does not lead to a second
    // message about a name.
    if (reader.Ok() && name != AchievementCatalogue::listNames[static_cast<std::size_t>(listID)]) {
        reader.Problem("list " + std::to_string(listID) + " is " +
                       std::string(AchievementCatalogue::listNames[static_cast<std::size_t>(listID)]) +
                       ", not " + name);
    }
    AchievementList& list = catalogue.lists[static_cast<std::size_t>(listID)];
    // A filled name marks the slot as taken. This works because an accepted name equals one of
    // listNames and so is never empty. When two lists give the same ID, the first one in the file
    // stays.
    if (reader.Ok() && !list.name.empty()) {
        reader.Problem("list " + std::to_string(listID) + " is already given");
    }
    // Past this point entries is known to be present and to be an array.
    if (!reader.Ok()) {
        return;
    }
    // Set before the entries are read, so the slot counts as taken even if every entry turns out
    // to be bad.
    list.name = name;
    list.category = category;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const std::string entryWhere = where + " entry " + std::to_string(i);
        // An entry without its own category belongs to its list's.
        json entryObject = (*entries)[i];
        // The category is added to a copy, as the parsed document is const. Only objects get one:
        // indexing a number or a string by key would throw.
        if (entryObject.is_object() && !entryObject.contains("category")) {
            entryObject["category"] = VocabularyName(category);
        }
        std::optional<Achievement> entry = ReadAchievement(entryObject, listID, entryWhere);
        // The reason has been reported by the reader, so the loop just goes on with the next
        // entry.
        if (!entry) {
            continue;
        }
        // The first entry with an ID wins and later ones are dropped. This keeps IDs unique within
        // a list, which Find relies on when it returns the first match.
        if (catalogue.Find(listID, entry->ID) != nullptr) {
            ErrorLog::Write("Bad achievement entry (" + entryWhere + "): ID " + std::to_string(entry->ID) +
                            " is already taken");
            continue;
        }
        list.entries.push_back(std::move(*entry));
    }
    // Puts entries into ID order whatever their order in the file. IDs may have gaps, so an index
    // is not an ID: with IDs 0, 1 and 3, entry 3 sits at index 2.
    std::sort(list.entries.begin(), list.entries.end(),
              [](const Achievement& a, const Achievement& b) { return a.ID < b.ID; });
}

} // namespace

// Searches by ID and not by position, because of the gaps. The pointer leads into the list's
// vector, so it holds only while that list is not changed and the catalogue lives. An unknown list
// or ID gives null.
const Achievement* AchievementCatalogue::Find(int listID, int ID) const {
    if (listID < 0 || listID >= listCount) {
        return nullptr;
    }
    for (const Achievement& entry : lists[static_cast<std::size_t>(listID)].entries) {
        if (entry.ID == ID) {
            return &entry;
        }
    }
    return nullptr;
}

// Counts the entries that were accepted, not those written in the file.
int AchievementCatalogue::Total() const {
    int total = 0;
    for (const AchievementList& list : lists) {
        total += static_cast<int>(list.entries.size());
    }
    return total;
}

AchievementCatalogue AchievementCatalogue::Parse(std::string_view text, std::string_view fileName) {
    AchievementCatalogue catalogue;
    const std::optional<json> document = ParseCatalogueText(text, "achievement catalogue", fileName);
    // Text that cannot be parsed gives a catalogue with all lists empty.
    if (!document) {
        return catalogue;
    }
    const auto lists = document->find("lists");
    if (lists == document->end() || !lists->is_array()) {
        CatalogueProblem(fileName, "needs a 'lists' list");
        return catalogue;
    }
    // Each list is read on its own, so a bad one does not keep the following ones from being read.
    for (std::size_t i = 0; i < lists->size(); ++i) {
        ReadList((*lists)[i], i, fileName, catalogue);
    }
    // Has to come after all lists are read, as it counts what was accepted: six entries in the
    // file with one of them bad are reported as 5. This is only a message, and the catalogue is
    // returned all the same.
    const int beltEntries = static_cast<int>(catalogue.lists[unlockedTotalList].entries.size());
    if (beltEntries < unlockedTotalMinimum) {
        CatalogueProblem(fileName, std::string(listNames[unlockedTotalList]) + " holds " +
                                       std::to_string(beltEntries) +
                                       " entries; every belt colour needs one (6)");
    }
    return catalogue;
}

// A file that could not be read ends in the same empty catalogue as unusable text, so callers
// cannot tell the two apart from the result.
AchievementCatalogue AchievementCatalogue::Load(const std::string& path) {
    const std::optional<std::string> text = ReadCatalogueFile(path, "achievement catalogue");
    return text ? Parse(*text, path) : AchievementCatalogue{};
}

std::string AchievementCatalogue::DefaultPath() {
    return DefaultCataloguePath("achievements.json");
}

} // namespace vellomir
