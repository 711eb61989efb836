/*
 * Works out the geometry and colours of the skill tree without drawing anything. Node centres come
 * from a skill's column and lane, side anchors from the centres, and arrows from pairs of anchors,
 * so a change to the spacing or node size carries through to all of them. Nothing is kept between
 * calls, so they can come in any order.
 */
#include "ui/SkillTreeLayout.h"

#include "core/TagReferences.h"

#include <cmath>
#include <numbers>

namespace vellomir {

// Columns run along x, so `rowDistance` is the horizontal step: column 2, lane -1 lies at (250,
// -96).
Vector2 SkillTreeLayout::NodeCentre(const SkillEntry& skill) {
    return {static_cast<float>(skill.column) * rowDistance, skill.lane * laneDistance};
}

Vector2 SkillTreeLayout::Anchor(const SkillEntry& skill, SkillAnchor side) {
    const Vector2 centre = NodeCentre(skill);
    const float half = nodeSize / 2;
    switch (side) {
    case SkillAnchor::left:
        return {centre.x - half, centre.y};
    case SkillAnchor::right:
        return {centre.x + half, centre.y};
    // y grows downwards, so the upper side has the smaller y: a node centred at (125, 0) has it at
    // (125, -36).
    case SkillAnchor::up:
        return {centre.x, centre.y - half};
    case SkillAnchor::down:
        return {centre.x, centre.y + half};
    // A link without a side meets the node at its centre.
    case SkillAnchor::none:
        break;
    }
    return centre;
}

// Fills only the geometry; `from` and `to` stay 0 until `Arrows` sets them.
SkillTreeLayout::Arrow SkillTreeLayout::ArrowBetween(Vector2 start, Vector2 end) {
    Arrow arrow;
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    arrow.middle = {(start.x + end.x) / 2, (start.y + end.y) / 2};
    arrow.length = std::hypot(dx, dy);
    // `atan2` keeps the signs of both differences and copes with dx = 0: from (0, 0) to (0, 96)
    // gives 90 degrees, the way back -90.
    arrow.angleDegrees = static_cast<float>(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
    return arrow;
}

std::vector<SkillTreeLayout::Arrow> SkillTreeLayout::Arrows(const SkillCatalogue& catalogue) {
    std::vector<Arrow> arrows;
    for (const SkillEntry& skill : catalogue.skills) {
        for (const SkillLink& link : skill.unlocks) {
            const SkillEntry* target = catalogue.Skill(link.to);
            // A link to an id the catalogue does not hold gives no arrow, so there can be fewer
            // arrows than links.
            if (target == nullptr) {
                continue;
            }
            Arrow arrow = ArrowBetween(Anchor(skill, link.anchorOut), Anchor(*target, link.anchorIn));
            arrow.from = skill.id;
            arrow.to = target->id;
            arrows.push_back(arrow);
        }
    }
    return arrows;
}

StateColour SkillTreeLayout::NodeState(AscensionButtonState state, bool enoughIfAscend) {
    switch (state) {
    case AscensionButtonState::bought:
        return StateColour::earned;
    case AscensionButtonState::locked:
        return StateColour::locked;
    case AscensionButtonState::enoughElixir:
        return StateColour::affordable;
    // `selected` says nothing about the price, so it is judged like `notEnoughElixir`, by
    // `enoughIfAscend` alone; the states above ignore that flag.
    case AscensionButtonState::notEnoughElixir:
    case AscensionButtonState::selected:
        break;
    }
    return enoughIfAscend ? StateColour::reachable : StateColour::unaffordable;
}

Color SkillTreeLayout::NodeColour(AscensionButtonState state, bool enoughIfAscend) {
    // Going through `NodeState` keeps the colour and the state it stands for in step.
    switch (NodeState(state, enoughIfAscend)) {
    case StateColour::earned:
        return TagReferences::ascensionButtonBought;
    case StateColour::locked:
        return TagReferences::ascensionButtonLocked;
    case StateColour::affordable:
        return TagReferences::ascensionButtonEnoughElixir;
    case StateColour::reachable:
        return TagReferences::ascensionButtonEnoughElixirIfAscend;
    case StateColour::unaffordable:
        break;
    }
    return TagReferences::ascensionButtonNotEnoughElixir;
}

Color SkillTreeLayout::ArrowColour(AscensionButtonState targetState) {
    switch (targetState) {
    case AscensionButtonState::locked:
        return TagReferences::ascensionButtonLocked;
    case AscensionButtonState::bought:
        return TagReferences::ascensionButtonBought;
    case AscensionButtonState::enoughElixir:
        return TagReferences::ascensionButtonEnoughElixir;
    // There is no ascension flag here, so an arrow to a skill that is affordable only after
    // ascending keeps the "not enough" colour, unlike its node.
    case AscensionButtonState::notEnoughElixir:
    case AscensionButtonState::selected:
        break;
    }
    return TagReferences::ascensionButtonNotEnoughElixir;
}

} // namespace vellomir
