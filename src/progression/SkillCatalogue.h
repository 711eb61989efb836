#pragma once

#include "progression/UpgradeVariables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// Kinds of element upgrade (fixed values, saved in the element-level fields).
enum class ElementType : int { none = 0, aether = 1, wind = 2, fire = 3, water = 4, earth = 5 };

/// The side of a skill node an arrow leaves or enters by.
enum class SkillAnchor : int { none = 0, left = 1, right = 2, up = 3, down = 4 };

VELLOMIR_VOCABULARY(ElementType, "none", "aether", "wind", "fire", "water", "earth");
VELLOMIR_VOCABULARY(SkillAnchor, "none", "left", "right", "up", "down");

/// An arrow of the tree: buying this skill is one step towards `to`.
struct SkillLink {
    int to = 0;
    SkillAnchor anchorOut = SkillAnchor::right;
    SkillAnchor anchorIn = SkillAnchor::left;
};

/// One node of the skill tree as authored.
struct SkillEntry {
    /// Its slot in the saved skill table (0..199).
    int id = 0;
    /// The skill's row: its price grows 1.635 times with every row.
    int row = 0;
    /// Where the tree draws it, left to right (rows can skip numbers the drawing does not).
    int column = 0;
    /// Height in the column, in node spacings from the middle (negative is up).
    float lane = 0;
    std::string debugTitle;
    /// The art shown in the node (a sprite id of assets/art).
    std::string icon;
    float priceBaseFluctuation = 0;
    /// A fixed price instead of the row's.
    std::optional<double> priceBaseOverride;
    std::vector<SkillLink> unlocks;
    UpgradeVariables upgradeVariable;

    bool IsInfinite() const;
};

/// One element upgrade as authored.
struct ElementEntry {
    ElementType type = ElementType::none;
    std::string icon;
    UpgradeVariables upgradeVariable;
    /// Aether only: price growth per level and the price of level 2.
    float priceMultiplier = 1;
    double priceSecondLevel = 0;
};

/// The skill tree and the elements (`assets/data/skills.json`).
struct SkillCatalogue {
    static constexpr int maxSkills = 200;
    static constexpr int maxRow = 99;

    std::vector<SkillEntry> skills;
    std::vector<ElementEntry> elements;

    /// The skill with this id, or nothing.
    const SkillEntry* Skill(int id) const;
    const ElementEntry* Element(ElementType type) const;

    /// Reads and validates the tree: every problem is logged as "Bad skill entry (...)" or "Bad skill
    /// catalogue (...)" and the bad entry (or arrow) is left out; an unreadable file gives an empty tree.
    static SkillCatalogue Load(const std::string& path);
    static SkillCatalogue Parse(std::string_view text, std::string_view fileName);
    static std::string DefaultPath();
};

} // namespace vellomir
