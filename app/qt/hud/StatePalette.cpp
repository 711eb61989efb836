/*
 * Gives each state role its colour, either from a fixed colour-blind-safe table or from the game's
 * own `TagReferences` colours. `Map` asks `Of` for each role in turn and files the result under
 * the role's name.
 */
#include "hud/StatePalette.h"

#include "core/TagReferences.h"

namespace vellomir {

namespace {

QColor FromGame(const Color& colour) {
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

// In `StateColour` order; "#AARRGGBB" where the colour lets the panel behind it show through.
constexpr std::array<const char*, stateColourCount> colourBlindSafe{"#0072b2", "#a0909090", "#56b4e9",
                                                                    "#262626", "#e69f00"};

} // namespace

QColor StatePalette::Of(StateColour role, bool safe) {
    if (safe) {
        // The role's number is the index into the table, so a new or moved role needs its entry
        // moved too.
        return QColor(QLatin1String(colourBlindSafe[static_cast<std::size_t>(role)]));
    }
    switch (role) {
    case StateColour::affordable:
        return FromGame(TagReferences::buttonGreen);
    case StateColour::unaffordable:
        return FromGame(TagReferences::buttonGrey);
    case StateColour::reachable:
        return FromGame(TagReferences::ascensionButtonEnoughElixirIfAscend);
    case StateColour::locked:
        return FromGame(TagReferences::ascensionButtonLocked);
    // Leaves the switch for the return below it, which gives the bought colour.
    case StateColour::earned:
        break;
    }
    return FromGame(TagReferences::ascensionButtonBought);
}

QVariantMap StatePalette::Map(bool safe) {
    QVariantMap colours;
    // Counting up and casting back relies on the roles being numbered from 0 without gaps.
    for (std::size_t role = 0; role < stateColourCount; ++role) {
        colours.insert(QLatin1String(stateColourNames[role]), Of(static_cast<StateColour>(role), safe));
    }
    return colours;
}

} // namespace vellomir
