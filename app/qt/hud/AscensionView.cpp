/*
 * Copies the game's ascension state into the view's cached fields and forwards presses back to the
 * game. Refresh passes each value through SetChanged, which gathers in `differs` whether anything
 * moved, and one `changed` signal at the end covers the whole pass. Data flows one way: the press
 * methods call Ascending and leave the cached fields alone, so what a press did shows up at the
 * next Refresh. The work runs from cheap to costly, with the HUD's values first and the tree,
 * elements and panel only while the tab shows.
 */
#include "hud/AscensionView.h"

#include "core/Data.h"
#include "core/NumberFormatting.h"
#include "core/PlayerControls.h"
#include "hud/StatePalette.h"
#include "hud/ViewText.h"
#include "progression/Ascending.h"
#include "progression/Upgrade.h"
#include "ui/AscensionMenuTexts.h"
#include "ui/SkillTreeLayout.h"

#include <QColor>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

/// A skill's or an element's colour: the game's own, or its state's in the colour-blind-safe palette.
QString StateColourName(AscensionButtonState state, bool enoughIfAscend) {
    // The setting is read on each call, so switching the palette recolours the tree at the next
    // Refresh. HexArgb yields "#AARRGGBB", the form with alpha that QML accepts as a colour.
    if (PlayerControls::Live().colourBlindPalette) {
        return StatePalette::Of(SkillTreeLayout::NodeState(state, enoughIfAscend), true)
            .name(QColor::HexArgb);
    }
    return ColourName(SkillTreeLayout::NodeColour(state, enoughIfAscend));
}

// Elements whose currency exists in the game so far: stars come with the challenges.
constexpr ElementType kElementsOffered[] = {ElementType::aether, ElementType::wind};

} // namespace

// Works in three stages: whether ascension is unlocked, the HUD's elixir display, then the tab
// itself. Each early return has to emit first, because the fields are already updated by then and
// the next pass would find no difference left to announce.
void AscensionView::Refresh(bool tabShown) {
    bool differs = false;
    const Ascending* ascending = Ascending::instance();
    const bool live = ascending != nullptr && Data::data() != nullptr;
    // `live` comes first so that a game that is gone reads as locked and the upgrade state is not
    // consulted.
    SetChanged(unlocked_, live && Upgrade::state().upgrade.ascensionUnlocked, differs);
    // Without a game the remaining fields keep their last values. Only the fall of `unlocked_` is
    // announced, and only once.
    if (!live) {
        if (differs) {
            emit changed();
        }
        return;
    }
    // The amount is rounded down, so 9.7 shows as "+9 <sprite=6>" and the fraction is left to the
    // bar.
    SetChanged(elixirToGet_,
               ViewText("+" + NumberFormatting::ElixirFormatting(std::floor(ascending->elixirToGet)) +
                        " <sprite=6>"),
               differs);
    SetChanged(elixirBar_, static_cast<double>(ascending->elixirSliderValue), differs);
    // Everything below keeps its last value while the tab is hidden and catches up in the first
    // Refresh that shows it.
    if (!tabShown) {
        if (differs) {
            emit changed();
        }
        return;
    }
    const AscensionMenuTexts texts = AscensionMenuTexts::Of(*ascending);
    SetChanged(elixirNow_, ViewText(texts.elixirNow), differs);
    SetChanged(bonusNow_, ViewText(texts.bonusNow), differs);
    SetChanged(ascendButton_, ViewText(texts.ascendButton), differs);
    QStringList lines;
    // The order of this list is the order of the popout's lines. A text left empty is dropped, so
    // the popout gets no blank line for it.
    for (const std::string* line :
         {&texts.loseMoney, &texts.loseBank, &texts.keepElixir, &texts.keepAmber, &texts.keepBonus,
          &texts.keepSkills, &texts.gainElixir, &texts.gainBonus}) {
        if (!line->empty()) {
            lines.push_back(ViewText(*line));
        }
    }
    SetChanged(popoutLines_, std::move(lines), differs);

    const SkillCatalogue& catalogue = ascending->Catalogue();
    QVariantList skills;
    // The bounds start at zero, so the origin is inside the tree's area even if no node lies
    // there, and an empty catalogue still gives valid sizes. `top` can only go down from zero and
    // `bottom` only up.
    float right = 0;
    float top = 0;
    float bottom = 0;
    for (const SkillEntry& skill : catalogue.skills) {
        const Vector2 centre = SkillTreeLayout::NodeCentre(skill);
        right = std::max(right, centre.x);
        top = std::min(top, centre.y);
        bottom = std::max(bottom, centre.y);
        const bool selected = ascending->skillUpgradeIDSelected == skill.id;
        // Both answers are needed for the colour: the state as it is now, and whether the elixir
        // would suffice after ascending.
        const AscensionButtonState state = ascending->SkillState(skill);
        const bool ifAscend = ascending->SkillEnoughIfAscend(skill);
        QVariantMap node{{QStringLiteral("id"), skill.id},
                         {QStringLiteral("x"), centre.x},
                         {QStringLiteral("y"), centre.y},
                         {QStringLiteral("state"), static_cast<int>(state)},
                         {QStringLiteral("colour"), StateColourName(state, ifAscend)},
                         {QStringLiteral("reachable"),
                          SkillTreeLayout::NodeState(state, ifAscend) == StateColour::reachable},
                         {QStringLiteral("icon"), ViewText(skill.icon + ".svg")},
                         {QStringLiteral("repeatable"), skill.IsInfinite()},
                         {QStringLiteral("level"), ascending->InfiniteLevel(skill)},
                         {QStringLiteral("selected"), selected}};
        skills.push_back(node);
    }
    SetChanged(skills_, std::move(skills), differs);
    QVariantList arrows;
    // The arrows come from the same catalogue the target is looked up in. Each `arrow.to` must
    // name a skill in it, because `target` is dereferenced for the colour.
    for (const SkillTreeLayout::Arrow& arrow : SkillTreeLayout::Arrows(catalogue)) {
        const SkillEntry* target = catalogue.Skill(arrow.to);
        arrows.push_back(
            QVariantMap{{QStringLiteral("x"), arrow.middle.x},
                        {QStringLiteral("y"), arrow.middle.y},
                        {QStringLiteral("length"), arrow.length},
                        {QStringLiteral("angle"), arrow.angleDegrees},
                        {QStringLiteral("colour"),
                         PlayerControls::Live().colourBlindPalette
                             ? StateColourName(ascending->SkillState(*target), false)
                             : ColourName(SkillTreeLayout::ArrowColour(ascending->SkillState(*target)))}});
    }
    SetChanged(arrows_, std::move(arrows), differs);
    const float margin = SkillTreeLayout::nodeSize;
    // The bounds are node centres, so one node size is added on either side to keep the outer
    // nodes whole. With top -3, bottom 5 and margin 2, the area starts at -5 and is 12 high,
    // ending at 7, which is 2 below the lowest centre.
    SetChanged(treeWidth_, static_cast<double>(right + 2 * margin), differs);
    SetChanged(treeTop_, static_cast<double>(top - margin), differs);
    SetChanged(treeHeight_, static_cast<double>(bottom - top + 2 * margin), differs);
    // The first column holding a skill of the nearest row not bought yet.
    float nearestX = right;
    // The search starts from the rightmost centre, so when no skill belongs to that row the tab
    // scrolls to the far end of the tree.
    for (const SkillEntry& skill : catalogue.skills) {
        if (skill.row == ascending->skillRowNearestNotGot) {
            nearestX = std::min(nearestX, SkillTreeLayout::NodeCentre(skill).x);
        }
    }
    SetChanged(nearestRowX_, static_cast<double>(nearestX), differs);

    SetChanged(elementsUnlocked_, static_cast<bool>(Upgrade::state().upgrade.elementUnlocked), differs);
    // The first question asks about buying now and picks the state; the second asks about buying
    // after ascending and only refines its colour.
    SetChanged(elementsColour_,
               StateColourName(ascending->AnyElementBuyable(false) ? AscensionButtonState::enoughElixir
                                                                   : AscensionButtonState::notEnoughElixir,
                               ascending->AnyElementBuyable(true)),
               differs);
    SetChanged(elementMenuOpen_, ascending->elementMenuOpen, differs);
    QVariantList elements;
    for (const ElementType type : kElementsOffered) {
        const ElementEntry* element = catalogue.Element(type);
        // An offered element the catalogue does not hold gets no entry, so the list can be shorter
        // than kElementsOffered.
        if (element == nullptr) {
            continue;
        }
        const ElementPrice quote = ascending->GetElementPrice(type);
        const AscensionButtonState state = ascending->ElementState(type);
        // True only when ascending makes the difference: an element that can be bought already is
        // not marked as waiting for it.
        const bool ifAscend = quote.buyableAfterAscend && !quote.buyable;
        elements.push_back(QVariantMap{{QStringLiteral("type"), static_cast<int>(type)},
                                       {QStringLiteral("title"), ViewText(ElementTitle(type))},
                                       {QStringLiteral("level"), ascending->ElementLevel(type)},
                                       {QStringLiteral("price"), ViewText(quote.priceString)},
                                       {QStringLiteral("colour"), StateColourName(state, ifAscend)},
                                       {QStringLiteral("icon"), ViewText(element->icon + ".svg")},
                                       {QStringLiteral("selected"), ascending->elementSelected == type}});
    }
    SetChanged(elements_, std::move(elements), differs);

    const AscensionPanelTexts panel = AscensionPanelTexts::Of(*ascending);
    SetChanged(panelEmpty_, panel.empty, differs);
    SetChanged(panelTitle_, ViewText(panel.title), differs);
    SetChanged(panelDescription_, ViewText(panel.description), differs);
    SetChanged(panelPrice_, ViewText(panel.price), differs);
    SetChanged(panelBuy_, ViewText(panel.buy), differs);
    SetChanged(panelBuyEnabled_, panel.buyEnabled, differs);
    SetChanged(panelBought_, panel.bought, differs);
    // The properties share this one signal, so a single emit makes QML read them again after the
    // fields agree with each other.
    if (differs) {
        emit changed();
    }
}

// Exactly one of the two arguments is set here and in selectElement, which tells Ascending whether
// a skill or an element was picked.
void AscensionView::selectSkill(int id) {
    if (Ascending* ascending = Ascending::instance()) {
        ascending->UpdateUpgradeText(id, std::nullopt);
    }
}

// Expects the `type` number from an entry of `elements`, which is cast straight back to the enum
// it came from.
void AscensionView::selectElement(int type) {
    if (Ascending* ascending = Ascending::instance()) {
        ascending->UpdateUpgradeText(std::nullopt, static_cast<ElementType>(type));
    }
}

// Passes no id or type, so Ascending decides what to buy from its own state.
void AscensionView::buy() {
    if (Ascending* ascending = Ascending::instance()) {
        ascending->ButtonBuySkill();
    }
}

void AscensionView::ascend() {
    if (Ascending* ascending = Ascending::instance()) {
        ascending->Ascend(true);
    }
}

// The cached `elementMenuOpen_` is not flipped here; it follows the game at the next Refresh with
// the tab shown.
void AscensionView::toggleElementMenu() {
    if (Ascending* ascending = Ascending::instance()) {
        ascending->ButtonToggleElementMenu();
    }
}

} // namespace vellomir
