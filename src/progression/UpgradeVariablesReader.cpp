/*
 * Builds a bonus from an entry's 'upgradeVariable' object in two stages: the fields are parsed
 * first, then the finished bonus is judged by IncrementRuleOf. The type is read before the rest
 * because it decides which key holds the sub-type. Faults inside the object are collected on a
 * reader of their own and reach the owner as one summary problem. A value is returned even when it
 * is bad, so the caller has to ask the owner whether the entry is usable.
 */
#include "progression/UpgradeVariablesReader.h"

namespace vellomir {

using nlohmann::json;

UpgradeVariables ReadUpgradeVariables(CatalogueEntryReader& owner, const std::string& kind,
                                      const std::string& giver, const std::string& where) {
    UpgradeVariables variable;
    const json* found = owner.Find("upgradeVariable");
    if (found == nullptr) {
        owner.Problem("lacks 'upgradeVariable'");
        return variable;
    }
    CatalogueEntryReader reader(*found, kind, where + ", upgradeVariable");
    variable.upgradeType = reader.Name<UpgradeType>("upgradeType", UpgradeType::none, true);
    const std::string_view subTypeField = UpgradeVariables::SubTypeFieldName(variable.upgradeType);
    // The allowed sub-type key depends on the type just read, so a sub-type key belonging to
    // another type counts as unknown here.
    reader.OnlyKeys(
        {"upgradeType", subTypeField, "incrementBy", "incrementByVisual", "incrementByVisualEnding"});
    if (variable.upgradeType == UpgradeType::none) {
        reader.Problem("'upgradeType' must name a bonus type other than none");
    } else if (const json* subType = reader.Find(subTypeField); subType == nullptr) {
        reader.Problem("lacks '" + std::string(subTypeField) + "'");
    } else {
        // The string check comes first because get<std::string>() throws on any other JSON type; a
        // number or list ends up as nullopt and is reported through dump(), which can print any
        // value.
        const auto parsed = subType->is_string() ? UpgradeVariables::ParseSubType(variable.upgradeType,
                                                                                  subType->get<std::string>())
                                                 : std::nullopt;
        if (!parsed) {
            reader.Problem("'" + std::string(subTypeField) + "' names nothing known: " + subType->dump());
        } else {
            variable.SetSubType(*parsed);
        }
    }
    variable.incrementBy = static_cast<float>(reader.Number("incrementBy", 0.0, 0.0));
    variable.incrementByVisual = static_cast<float>(reader.Number("incrementByVisual", 0.0, 0.0));
    variable.incrementByVisualEnding = reader.String("incrementByVisualEnding");
    // The rules are judged only on a bonus that parsed, so a missing or unknown sub-type is not
    // reported a second time as an invalid bonus.
    if (reader.Ok()) {
        // The same rules the game applies to every bought step, checked before anyone buys one.
        switch (IncrementRuleOf(variable)) {
        case IncrementRule::invalid:
            reader.Problem(VocabularyName(variable.upgradeType) + " " + variable.SubTypeName() +
                           " is not a bonus " + giver + " can give");
            break;
        case IncrementRule::needsX:
            if (variable.incrementBy <= 0.0f) {
                reader.Problem(variable.SubTypeName() + " needs an 'incrementBy' above 0");
            }
            break;
        case IncrementRule::noX:
            if (variable.incrementBy != 0.0f) {
                reader.Problem(variable.SubTypeName() + " takes no 'incrementBy'");
            }
            break;
        }
    }
    // Asked again because the rule check above may itself have added a problem.
    if (!reader.Ok()) {
        owner.Problem("has a bad 'upgradeVariable'");
    }
    return variable;
}

} // namespace vellomir
