/*
 * Turns the state of the ascension and the player's record into finished display strings. It only
 * reads: prices, levels and gains come from `Ascending`, holdings from the record, and wording
 * from the translation tables. Amounts held or gained are rounded down and skill prices up, so the
 * texts do not promise more than there is. A field left empty means that its line does not apply.
 * The record must exist before either `Of` is called.
 */
#include "ui/AscensionMenuTexts.h"

#include "core/Data.h"
#include "core/NumberFormatting.h"
#include "core/TextFormat.h"
#include "localization/LanguageManager.h"
#include "progression/Ascending.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeDescriptionDefaults.h"
#include "ui/HUDManager.h"

#include <cmath>
#include <cstdio>

namespace vellomir {

namespace {

std::string Translated(std::string_view key, const std::vector<std::string>& arguments = {}) {
    return FilledOrAsWritten(LanguageManager::GetTranslation(key), arguments);
}

// Rounds down, so 12.9 elixir shows as 12 and a part of one is not presented as a whole.
std::string WholeElixir(double elixir) {
    return NumberFormatting::ElixirFormatting(std::floor(elixir));
}

// The small addition makes up for float error before rounding down: 0.29f times 100 is about
// 28.999999, which would show as 28 without it and shows as 29 with it.
std::string Percent(float fraction) {
    return NumberFormatting::ElixirFormatting(std::floor(static_cast<double>(fraction) * 100 + 1e-4));
}

std::string Coloured(std::string_view colour, const std::string& text) {
    return "<color=" + std::string(colour) + ">" + text + "</color>";
}

} // namespace

AscensionMenuTexts AscensionMenuTexts::Of(const Ascending& ascending) {
    const PlayerData& record = *Data::data();
    // While this is false, the three bonus texts stay empty and the button uses the wording
    // without a bonus.
    const bool bonusCounts = Upgrade::state().upgrade.mpsBonusUnlocked;
    const std::string toGet = WholeElixir(ascending.elixirToGet);
    AscensionMenuTexts texts;
    texts.elixirNow = Translated("ASCENSION.ELIXIRNOW", {WholeElixir(record.ElixirNow())});
    texts.loseMoney =
        Translated("ASCENSION.POPOUT.LOSE", {NumberFormatting::ReturnNumberFormatted(record.GoldNow())});
    // Shown under the same condition that makes the bank available for taking; otherwise
    // `loseBank` stays empty.
    if (HUDManager::DoubleIncomeAvailable()) {
        texts.loseBank = Translated("ASCENSION.POPOUT.LOSEBANK",
                                    {NumberFormatting::ReturnNumberFormatted(record.awayIncomeBanked)});
    }
    texts.keepElixir = Translated("ASCENSION.POPOUT.KEEPELIXIR", {WholeElixir(record.ElixirNow())});
    // The cast drops any fraction before the amount becomes text.
    texts.keepAmber =
        Translated("ASCENSION.POPOUT.KEEPAMBER", {std::to_string(static_cast<int>(record.AmberNow()))});
    texts.keepSkills = Translated("ASCENSION.POPOUT.KEEPSKILLS");
    texts.gainElixir = Translated("ASCENSION.POPOUT.GAINELIXIR", {toGet});
    if (bonusCounts) {
        // Two different amounts are used here: the bonus already held, from the record, for what
        // is kept, and the bonus this ascension would add, from `ascending`, for what is gained.
        texts.bonusNow = Translated("ASCENSION.BONUSNOW", {Percent(record.elixirBonusGps)});
        texts.keepBonus = Translated("ASCENSION.POPOUT.KEEPBONUS", {Percent(record.elixirBonusGps)});
        texts.gainBonus = Translated("ASCENSION.POPOUT.GAINBONUS", {Percent(ascending.elixirBonusMPSToGet)});
        // This key takes two arguments, elixir first and percent second; the plain key below takes
        // only the elixir.
        texts.ascendButton =
            Translated("ASCENSION.BUTTON.BONUS", {toGet, Percent(ascending.elixirBonusMPSToGet)});
    } else {
        texts.ascendButton = Translated("ASCENSION.BUTTON", {toGet});
    }
    return texts;
}

std::string SkillTitle(const SkillEntry& skill) {
    char digits[8];
    // Pads with zeros to match the table's keys: id 7 gives "UPGRADE.NAME.SKILL.007".
    std::snprintf(digits, sizeof digits, "%03d", skill.id);
    return LanguageManager::GetTranslation(std::string("UPGRADE.NAME.SKILL.") + digits);
}

std::string SkillDescription(const Ascending& ascending, const SkillEntry& skill) {
    // Works on a copy, because the visual increment is derived in place and the catalogue entry
    // has to stay unchanged.
    UpgradeVariables variable = skill.upgradeVariable;
    UpgradeVariables::DeriveVisualIncrement(variable);
    const std::string owner = "Skill " + std::to_string(skill.id);
    std::string text = UpgradeDescriptionDefaults::DescriptionText(
        UpgradeDescriptionDefaults::ReturnAutomaticDescription(variable, owner), variable, false, "");
    // Only a repeatable skill has a level to report, so the others end with their description.
    if (skill.IsInfinite()) {
        text += "<br>" + Translated("ASCENSION.LEVEL", {std::to_string(ascending.InfiniteLevel(skill))});
    }
    return text;
}

std::string ElementTitle(ElementType type) {
    // The keys count from 0 while the enum's elements count from 1, so the element with value 1
    // reads key 0. A value of 0 would ask for the key "-1".
    return LanguageManager::GetTranslation("UPGRADE.NAME.ELEMENT." +
                                           std::to_string(static_cast<int>(type) - 1));
}

std::string ElementDescription(const ElementEntry& element) {
    // A copy for the same reason as in `SkillDescription`.
    UpgradeVariables variable = element.upgradeVariable;
    UpgradeVariables::DeriveVisualIncrement(variable);
    return UpgradeDescriptionDefaults::DescriptionText(
        LanguageManager::GetTranslation("UPGRADE.EFFECT.ELEMENT." +
                                        std::to_string(static_cast<int>(element.type) - 1)),
        variable, false, "");
}

// A selected skill takes precedence over a selected element. When nothing is selected, or the id
// is not in the catalogue, the panel goes back with its defaults and `empty` still true.
AscensionPanelTexts AscensionPanelTexts::Of(const Ascending& ascending) {
    AscensionPanelTexts panel;
    const PlayerData& record = *Data::data();
    const std::string buy = "<color=purple>" + LanguageManager::GetTranslation("GENERAL.BUY");
    if (ascending.skillUpgradeIDSelected) {
        const SkillEntry* skill = ascending.Catalogue().Skill(*ascending.skillUpgradeIDSelected);
        if (skill == nullptr) {
            return panel;
        }
        panel.empty = false;
        panel.title = SkillTitle(*skill);
        panel.description = SkillDescription(ascending, *skill);
        panel.bought = ascending.SkillBought(*skill);
        // A bought skill skips this block, leaving price and buy text empty and the button
        // disabled.
        if (!panel.bought) {
            const double price = ascending.SkillPrice(*skill);
            // Both conditions must hold, so a skill that is not yet available shows its price in
            // red even when there is enough elixir for it.
            panel.buyEnabled = ascending.SkillAvailable(*skill) && record.ElixirNow() >= price;
            // The shown price is rounded up while the test above uses the exact one: a price of
            // 2.4 shows as 3, yet 2.5 elixir is enough to buy.
            panel.price = Coloured(panel.buyEnabled ? "purple" : "red",
                                   NumberFormatting::ElixirFormatting(std::ceil(price))) +
                          " <size=70%><sprite=6>";
            panel.buy = buy;
        }
    } else if (ascending.elementSelected) {
        const ElementEntry* element = ascending.Catalogue().Element(*ascending.elementSelected);
        if (element == nullptr) {
            return panel;
        }
        panel.empty = false;
        // One quote supplies both the button state and the price text, so the two cannot disagree.
        // `bought` stays false for elements, whose panel shows a level instead.
        const ElementPrice quote = ascending.GetElementPrice(element->type);
        panel.title = ElementTitle(element->type);
        panel.description =
            ElementDescription(*element) + "<br>" +
            Translated("ASCENSION.LEVEL", {std::to_string(ascending.ElementLevel(element->type))});
        panel.buyEnabled = quote.buyable;
        panel.price = quote.priceString;
        panel.buy = buy;
    }
    return panel;
}

} // namespace vellomir
