#pragma once

#include "progression/SkillCatalogue.h"

#include <string>

namespace vellomir {

class Ascending;

/// The texts of the ascension tab and its confirmation popout, in the game's rich text, from the
/// translation tables. Rebuilt whenever they are shown; nothing here is saved.
struct AscensionMenuTexts {
    /// "Elixir = 12 <sprite=6>".
    std::string elixirNow;
    /// The income bonus held; empty until elixir raises the income.
    std::string bonusNow;
    /// The ascend button: what ascending now pays (and the bonus it adds, once the bonus counts).
    std::string ascendButton;
    // The popout: what is lost, what stays, what is gained.
    std::string loseMoney;
    /// Only while the bank can be taken: its gold still counts towards the elixir, ascending drops it.
    std::string loseBank;
    std::string keepElixir;
    std::string keepAmber;
    std::string keepBonus;
    std::string keepSkills;
    std::string gainElixir;
    std::string gainBonus;

    static AscensionMenuTexts Of(const Ascending& ascending);
};

/// What the selection panel shows for the skill or element selected.
struct AscensionPanelTexts {
    std::string title;
    std::string description;
    /// The price with its currency, coloured by whether it can be paid; empty for a bought skill.
    std::string price;
    std::string buy;
    bool buyEnabled = false;
    bool bought = false;
    /// Nothing is selected: the panel shows its hint.
    bool empty = true;

    static AscensionPanelTexts Of(const Ascending& ascending);
};

/// A skill's title ("UPGRADE.NAME.SKILL." and its id in three digits) and description (its bonus,
/// with the amount in light blue; a repeatable skill adds the level reached).
std::string SkillTitle(const SkillEntry& skill);
std::string SkillDescription(const Ascending& ascending, const SkillEntry& skill);
/// An element's title and effect ("UPGRADE.NAME.ELEMENT." / "UPGRADE.EFFECT.ELEMENT." and 0..4).
std::string ElementTitle(ElementType type);
std::string ElementDescription(const ElementEntry& element);

} // namespace vellomir
