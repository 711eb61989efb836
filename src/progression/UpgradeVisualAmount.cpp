#include "engine/ErrorLog.h"
#include "progression/UpgradeVariables.h"

#include <cmath>

namespace vellomir {

void UpgradeVariables::DeriveVisualIncrement(UpgradeVariables& upgradeVariable) {
    const int type = static_cast<int>(upgradeVariable.upgradeType);
    if (type <= 0 || type >= VocabularySize<UpgradeType>()) {
        ErrorLog::Write("Unknown type: (" + VocabularyName(upgradeVariable.upgradeType) + ")");
        return;
    }
    if (upgradeVariable.upgradeType == UpgradeType::vip) {
        // Store items describe themselves.
        ErrorLog::Write("Unknown");
        return;
    }
    const BonusRow* row = BonusRowOf(upgradeVariable);
    const BonusShown shown = row != nullptr ? row->shown : BonusShown::authored;
    switch (shown) {
    case BonusShown::percent:
        // A fraction in single precision is never exact (0.6 is 0.60000002): rounded to four decimals of a
        // percent, +60% reads as 60, not 60.000004.
        upgradeVariable.incrementByVisual =
            static_cast<float>(std::round(static_cast<double>(upgradeVariable.incrementBy) * 1e6) / 1e4);
        break;
    case BonusShown::amount:
        upgradeVariable.incrementByVisual = upgradeVariable.incrementBy;
        break;
    case BonusShown::authored:
        break;
    }
}

} // namespace vellomir
