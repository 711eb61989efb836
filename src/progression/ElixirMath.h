#pragma once

namespace vellomir {

/// The arithmetic of ascending: how gold turns into elixir, how the permanent income bonus grows, and
/// what skills and aether levels cost. Pure functions, so every figure the player sees can be checked
/// by hand.
namespace ElixirMath {

/// Gold that makes the first whole elixir.
inline constexpr double elixirGoldDividedBy = 1000;
/// The exponent is kept in single precision and widened, so every yield is the same on every device.
inline constexpr float elixirPowerBy = 0.16f;
/// Growth of skill prices from one tree row to the next.
inline constexpr float priceBasePowerBy = 1.635f;
/// Permanent income bonus per whole elixir of one ascension's yield.
inline constexpr double bonusPerElixir = 0.01;

/// Elixir an ascension pays for this much gold earned in it: (gold / 1000)^0.16; nothing for no gold.
double ElixirForGold(double goldTotalAscension);
/// The HUD's bar towards the next whole elixir: (fraction of the yield)^0.8.
float SliderValue(double elixirToGet);
/// How much the permanent income bonus would grow: only a yield above the bonus already held counts.
float BonusToGet(double elixirToGet, float elixirBonusGps);
/// A price above 100 made readable: three digits above 1000, two below, rounded to a multiple of five
/// (halves to the even neighbour).
double ReadablePrice(double price);
/// A skill's price for its row exponent and its own fluctuation, made readable.
double SkillPrice(float rowExponent, float priceBaseFluctuation);
/// The row exponent of a repeatable skill: each purchase moves it two thirds of a row further.
float InfiniteSkillExponent(int row, int costMultiplier);

} // namespace ElixirMath

} // namespace vellomir
