#pragma once

namespace vellomir {

struct PlayerData;
class Upgrades;

/// Gold value of one plain coin: the research's base value, plus the research's share of the running
/// income, times the repeatable coin bonus of the record.
double CoinValueEffective(const Upgrades& upgrades, const PlayerData& record);

} // namespace vellomir
