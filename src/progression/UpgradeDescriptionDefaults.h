#pragma once

#include "progression/UpgradeVariables.h"

#include <string>
#include <string_view>

namespace vellomir {

/// How every bonus is described to the player: the translated template of its type and sub-type
/// ("+{0} gold per second"), the amount it shows and the texts built from them. Research, skill,
/// element and star-upgrade buttons all describe their bonus this way.
class UpgradeDescriptionDefaults {
public:
    /// The translated template of the bonus (key "UPGRADE.EFFECT." + group + "." + two-digit sub-type);
    /// `owner` names the bonus in log lines.
    static std::string ReturnAutomaticDescription(const UpgradeVariables& upgradeVariable,
                                                  std::string_view owner);
    /// A number as the translation keys write it: at least two digits ("07").
    static std::string KeyNumber(int number);
    /// The group of a bonus type in the description keys ("GPS", "COIN"…); empty outside the table.
    static std::string_view DescriptionGroup(UpgradeType type);
    /// The template filled with the shown amount in light blue; an empty amount when `emptyWhenZero`
    /// and the amount is 0. A template that does not fill is logged and `previous` is kept.
    static std::string DescriptionText(const std::string& descriptionTemplate,
                                       const UpgradeVariables& upgradeVariable, bool emptyWhenZero,
                                       const std::string& previous);
    /// The amount of `steps` steps as shown in the progress text: rounded (halves to even) to the
    /// decimals of one step's shown amount, with its unit, in light blue; empty before the first step
    /// or for an amount that is not positive.
    static std::string ProgressText(const UpgradeVariables& upgradeVariable, int steps);
    /// A single-precision number as the game writes it: the shortest digits that read back as the
    /// same number, never in exponent form, with the player's decimal separator.
    static std::string SinglePrecisionText(float number);
};

} // namespace vellomir
