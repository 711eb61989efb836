/*
 * Builds the skill tree and the element list from JSON, logging and leaving out what does not
 * validate. Load passes the file's text to Parse, which reads the skills through ReadSkill and
 * ReadLinks, then the elements through ReadElement, and refuses repeated ids and element types.
 * Arrows name their targets by id, so CheckArrows runs last, when the whole set of accepted skills
 * is known. Skill and Element are linear searches that serve both as lookups for callers and as
 * the duplicate tests during loading.
 */
#include "progression/SkillCatalogue.h"

#include "core/AssetFile.h"
#include "core/CatalogueEntryReader.h"
#include "engine/ErrorLog.h"
#include "progression/UpgradeVariablesReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vellomir {

namespace {

using nlohmann::json;

// A skill without 'unlocks' simply leads nowhere. Only the arrow's own fields are checked here;
// whether the target exists and lies in a later row is left to CheckArrows.
std::vector<SkillLink> ReadLinks(CatalogueEntryReader& reader, const std::string& where) {
    std::vector<SkillLink> links;
    const json* unlocks = reader.Find("unlocks");
    if (unlocks == nullptr) {
        return links;
    }
    if (!unlocks->is_array()) {
        reader.Problem("'unlocks' must be a list");
        return links;
    }
    for (std::size_t i = 0; i < unlocks->size(); ++i) {
        // Each arrow has a reader of its own, so its problems are logged with the arrow's position
        // in the list.
        CatalogueEntryReader link((*unlocks)[i], "skill entry", where + ", unlock " + std::to_string(i));
        link.OnlyKeys({"to", "anchorOut", "anchorIn"});
        SkillLink read;
        read.to = link.Int("to", 0, 0, SkillCatalogue::maxSkills - 1, true);
        read.anchorOut = link.Name<SkillAnchor>("anchorOut", read.anchorOut, false);
        read.anchorIn = link.Name<SkillAnchor>("anchorIn", read.anchorIn, false);
        // An omitted side falls back to leaving right and entering left. This test catches an
        // authored "none", which is a valid word of the vocabulary but gives the arrow no side.
        if (read.anchorOut == SkillAnchor::none || read.anchorIn == SkillAnchor::none) {
            link.Problem("an arrow needs a side to leave and a side to enter by");
        }
        if (!link.Ok()) {
            // Passing the fault on to the skill's reader makes ReadSkill refuse the whole skill,
            // not just this arrow. The loop still goes on, so the remaining arrows are checked
            // too.
            reader.Problem("has a bad arrow");
            continue;
        }
        links.push_back(read);
    }
    return links;
}

// The skill is returned only if all its fields, its arrows and its upgrade variables were read
// without a problem.
std::optional<SkillEntry> ReadSkill(const json& object, const std::string& where) {
    CatalogueEntryReader reader(object, "skill entry", where);
    reader.OnlyKeys({"id", "row", "column", "lane", "debugTitle", "icon", "priceBaseFluctuation",
                     "priceBaseOverride", "unlocks", "upgradeVariable"});
    SkillEntry entry;
    // The id is the skill's slot in the saved table, so it has to stay within 0 to 199.
    entry.id = reader.Int("id", 0, 0, SkillCatalogue::maxSkills - 1, true);
    entry.row = reader.Int("row", 0, 0, SkillCatalogue::maxRow, true);
    // Without a 'column' the skill is drawn at its row number: row 7 goes to column 7. The row
    // must therefore be read first.
    entry.column = reader.Int("column", entry.row, 0, SkillCatalogue::maxRow);
    entry.lane = static_cast<float>(reader.Number("lane", 0.0, -10.0));
    entry.debugTitle = reader.RequiredString("debugTitle");
    entry.icon = reader.RequiredString("icon");
    entry.priceBaseFluctuation = static_cast<float>(reader.Number("priceBaseFluctuation", 0.0, -0.5));
    // Read only when the key is present, so the optional stays empty otherwise and means that the
    // row's price applies. A value given here must be above 0.
    if (reader.Find("priceBaseOverride") != nullptr) {
        entry.priceBaseOverride = reader.NumberAbove("priceBaseOverride", 1.0, 0.0);
    }
    entry.unlocks = ReadLinks(reader, where);
    entry.upgradeVariable = ReadUpgradeVariables(reader, "skill entry", "a skill", where);
    return reader.Ok() ? std::optional(std::move(entry)) : std::nullopt;
}

// Elixir prices belong to aether alone, so which keys are allowed depends on the type, which has
// to be read first.
std::optional<ElementEntry> ReadElement(const json& object, const std::string& where) {
    CatalogueEntryReader reader(object, "element entry", where);
    reader.OnlyKeys({"type", "icon", "priceMultiplier", "priceSecondLevel", "upgradeVariable"});
    ElementEntry entry;
    entry.type = reader.Name<ElementType>("type", ElementType::none, true);
    // "none" is part of the vocabulary, so it passes as a name and has to be refused here. The
    // Ok() test avoids a second message when the name itself could not be read.
    if (reader.Ok() && entry.type == ElementType::none) {
        reader.Problem("'type' must name an element");
    }
    entry.icon = reader.RequiredString("icon");
    if (entry.type == ElementType::aether) {
        entry.priceMultiplier = static_cast<float>(reader.NumberAbove("priceMultiplier", 1.0, 1.0));
        entry.priceSecondLevel = reader.NumberAbove("priceSecondLevel", 0.0, 0.0);
        // The reads above supply fallback values, so a missing key is looked for explicitly:
        // aether needs both prices authored.
        if (reader.Find("priceMultiplier") == nullptr || reader.Find("priceSecondLevel") == nullptr) {
            reader.Problem("aether needs 'priceMultiplier' and 'priceSecondLevel'");
        }
    } else if (reader.Find("priceMultiplier") != nullptr || reader.Find("priceSecondLevel") != nullptr) {
        // One of the two price keys is enough to refuse any other element, even if its value would
        // be harmless.
        reader.Problem("only aether is priced in elixir");
    }
    entry.upgradeVariable = ReadUpgradeVariables(reader, "element entry", "an element", where);
    return reader.Ok() ? std::optional(std::move(entry)) : std::nullopt;
}

void CatalogueProblem(std::string_view fileName, const std::string& what) {
    ErrorLog::Write("Bad skill catalogue (" + std::string(fileName) + "): " + what);
}

// Arrows must point to a skill further right, so the tree has no loops and every skill can be reached;
// a repeatable skill leads nowhere, or buying it once would open a branch that never asks for it again.
void CheckArrows(SkillCatalogue& catalogue, std::string_view fileName) {
    // Needs the complete skill list, because an arrow may point to an entry that stands later in
    // the file. An arrow to a skill that was rejected while reading is dropped as pointing
    // nowhere.
    for (SkillEntry& skill : catalogue.skills) {
        // The tests run in a fixed order: the row is compared only once the target is known to
        // exist. From row 4, arrows to rows 3 and 4 are erased and one to row 5 stays. Erasing an
        // arrow leaves both skills in the tree.
        std::erase_if(skill.unlocks, [&](const SkillLink& link) {
            const SkillEntry* target = catalogue.Skill(link.to);
            std::string problem;
            if (skill.IsInfinite()) {
                problem = "a repeatable skill cannot be a prerequisite";
            } else if (target == nullptr) {
                problem = "its arrow points to skill " + std::to_string(link.to) + ", which does not exist";
            } else if (target->row <= skill.row) {
                problem = "its arrow to skill " + std::to_string(link.to) + " must point to a later row";
            }
            if (!problem.empty()) {
                ErrorLog::Write("Bad skill entry (" + std::string(fileName) + ", skill " +
                                std::to_string(skill.id) + "): " + problem);
            }
            return !problem.empty();
        });
    }
    // Each of the two repeatable bonuses must occur exactly once among the accepted skills. Both
    // none and two are logged, but no skill is added or removed.
    for (const UpgradeTypeElixir repeatable :
         {UpgradeTypeElixir::InfiniteBonusGps, UpgradeTypeElixir::InfiniteBonusCoin}) {
        const auto count =
            std::count_if(catalogue.skills.begin(), catalogue.skills.end(), [&](const SkillEntry& s) {
                return s.upgradeVariable.upgradeType == UpgradeType::elixir &&
                       s.upgradeVariable.upgradeElixir == repeatable;
            });
        if (count != 1) {
            CatalogueProblem(fileName, "the tree needs exactly one " + VocabularyName(repeatable) +
                                           " skill, not " + std::to_string(count));
        }
    }
}

} // namespace

// Both the type and the elixir subtype must match, so a subtype value left in an upgrade of
// another type does not count.
bool SkillEntry::IsInfinite() const {
    return upgradeVariable.upgradeType == UpgradeType::elixir &&
           (upgradeVariable.upgradeElixir == UpgradeTypeElixir::InfiniteBonusGps ||
            upgradeVariable.upgradeElixir == UpgradeTypeElixir::InfiniteBonusCoin);
}

// The pointer leads into `skills`, so it must not be kept across anything that adds, removes or
// moves entries. An unknown id gives null.
const SkillEntry* SkillCatalogue::Skill(int id) const {
    const auto found =
        std::find_if(skills.begin(), skills.end(), [id](const SkillEntry& s) { return s.id == id; });
    return found == skills.end() ? nullptr : &*found;
}

// Gives null for an element that is not listed; the pointer is valid only while `elements` is
// unchanged.
const ElementEntry* SkillCatalogue::Element(ElementType type) const {
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [type](const ElementEntry& e) { return e.type == type; });
    return found == elements.end() ? nullptr : &*found;
}

// Bad JSON or a missing list gives an empty catalogue, and both lists are required even if one is
// empty. Past that point only single entries or arrows are lost.
SkillCatalogue SkillCatalogue::Parse(std::string_view text, std::string_view fileName) {
    SkillCatalogue catalogue;
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        CatalogueProblem(fileName, error.what());
        return catalogue;
    }
    const auto skills = document.is_object() ? document.find("skills") : document.end();
    const auto elements = document.is_object() ? document.find("elements") : document.end();
    if (skills == document.end() || !skills->is_array() || elements == document.end() ||
        !elements->is_array()) {
        CatalogueProblem(fileName, "needs a 'skills' list and an 'elements' list");
        return catalogue;
    }
    for (std::size_t i = 0; i < skills->size(); ++i) {
        const std::string where = std::string(fileName) + ", skill entry " + std::to_string(i);
        // Counts the skills kept so far, so rejected entries do not use up the 200 places.
        if (catalogue.skills.size() == static_cast<std::size_t>(maxSkills)) {
            ErrorLog::Write("Bad skill entry (" + where + "): the tree holds at most 200 skills");
            continue;
        }
        std::optional<SkillEntry> skill = ReadSkill((*skills)[i], where);
        if (!skill) {
            continue;
        }
        // The first skill with an id keeps it. Testing before push_back keeps ids unique, which
        // lets Skill() stop at its first match and stops two skills from sharing a saved slot.
        if (catalogue.Skill(skill->id) != nullptr) {
            ErrorLog::Write("Bad skill entry (" + where + "): id " + std::to_string(skill->id) +
                            " is already taken");
            continue;
        }
        catalogue.skills.push_back(std::move(*skill));
    }
    for (std::size_t i = 0; i < elements->size(); ++i) {
        const std::string where = std::string(fileName) + ", element entry " + std::to_string(i);
        std::optional<ElementEntry> element = ReadElement((*elements)[i], where);
        if (!element) {
            continue;
        }
        // No size limit is needed for this list: "none" and repeats are refused, so at most five
        // elements can be kept.
        if (catalogue.Element(element->type) != nullptr) {
            ErrorLog::Write("Bad element entry (" + where + "): " + VocabularyName(element->type) +
                            " is already listed");
            continue;
        }
        catalogue.elements.push_back(std::move(*element));
    }
    // Must follow the skill loop, or arrows to skills not yet read would be erased as pointing
    // nowhere.
    CheckArrows(catalogue, fileName);
    return catalogue;
}

SkillCatalogue SkillCatalogue::Load(const std::string& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        CatalogueProblem(path, "the file cannot be read");
        return {};
    }
    return Parse(*text, path);
}

std::string SkillCatalogue::DefaultPath() {
    return AssetPath("data/skills.json");
}

} // namespace vellomir
