/*
 * Measures whether the state colours can be told apart, by usual eyes and by three kinds of
 * colour-blind eyes. A colour is laid over the menu panel, turned into linear light, passed
 * through a vision matrix and converted to Lab, where the distance between two colours is taken.
 * One test first proves that this chain does confuse red with green; the others then hold the safe
 * palette to the same threshold and compare it with the usual one.
 */
#include "hud/StatePalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace vellomir {
namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// How dichromat eyes see a linear RGB colour (Machado, Oliveira and Fernandes 2009, full severity).
struct Vision {
    const char* name;
    Matrix matrix;
};
// The order counts, as a test below picks entries 0 and 2 by index. Each matrix row adds up to
// about 1, so greys and white look the same to all four.
constexpr std::array<Vision, 4> kVisions{{
    {"usual", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

// The side menu's panel, which every state colour is seen against.
const QColor kPanel(0x17, 0x1c, 0x2b);

// Undoes the sRGB encoding, since the matrices and the Lab weights work on linear light: an
// encoded 0.5 is only about 0.214.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

Rgb Seen(const QColor& colour, const Vision& vision) {
    // A translucent colour is blended with the panel before it is made linear, on the encoded
    // values; an opaque one hides the panel completely.
    const double alpha = colour.alphaF();
    const Rgb shown{Linear(alpha * colour.redF() + (1 - alpha) * kPanel.redF()),
                    Linear(alpha * colour.greenF() + (1 - alpha) * kPanel.greenF()),
                    Linear(alpha * colour.blueF() + (1 - alpha) * kPanel.blueF())};
    Rgb seen{};
    for (std::size_t row = 0; row < 3; ++row) {
        double sum = 0;
        for (std::size_t column = 0; column < 3; ++column) {
            sum += vision.matrix[row][column] * shown[column];
        }
        // The matrices can leave the range: pure red gives protanopia a blue of -0.003882, which
        // becomes 0.
        seen[row] = std::clamp(sum, 0.0, 1.0);
    }
    return seen;
}

// Takes linear RGB from 0 to 1. X and Z are divided by those of white, so white comes out at about
// (100, 0, 0).
Rgb Lab(const Rgb& rgb) {
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // The straight part near zero brings black to exactly 16 / 116, and so to a lightness of 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

/// The CIE 1976 colour difference between two colours as these eyes see them on the panel.
double Difference(const QColor& a, const QColor& b, const Vision& vision) {
    const Rgb first = Lab(Seen(a, vision));
    const Rgb second = Lab(Seen(b, vision));
    return std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
}

// Colours this far apart are told apart at a glance; red against green for green-blind eyes are far closer.
constexpr double kApartAtAGlance = 20;

// A check on the simulation itself: if it did not bring these two close together for deuteranopia,
// the palette test below would prove little.
TEST(StatePalette, TheSimulatedEyesConfuseRedAndGreenAsGreenBlindPlayersDo) {
    const QColor red(0xd6, 0x27, 0x28);
    const QColor green(0x2c, 0xa0, 0x2c);
    EXPECT_GT(Difference(red, green, kVisions[0]), kApartAtAGlance);
    EXPECT_LT(Difference(red, green, kVisions[2]), kApartAtAGlance / 2);
}

TEST(StatePalette, EveryTwoStatesOfTheSafePaletteStayApartForEveryKindOfColourBlindness) {
    for (const Vision& vision : kVisions) {
        for (std::size_t first = 0; first < stateColourCount; ++first) {
            // Starting after the first index takes each pair once and never compares a colour with
            // itself.
            for (std::size_t second = first + 1; second < stateColourCount; ++second) {
                const double difference =
                    Difference(StatePalette::Of(static_cast<StateColour>(first), true),
                               StatePalette::Of(static_cast<StateColour>(second), true), vision);
                EXPECT_GE(difference, kApartAtAGlance) << vision.name << ": " << stateColourNames[first]
                                                       << " against " << stateColourNames[second];
            }
        }
    }
}

TEST(StatePalette, EveryRoleIsNamedAndTheSafePaletteChangesEachOne) {
    const QVariantMap usual = StatePalette::Map(false);
    const QVariantMap safe = StatePalette::Map(true);
    // A name missing from just one map would yield an invalid value and still count as different
    // below, so the sizes are checked first.
    ASSERT_EQ(usual.size(), static_cast<qsizetype>(stateColourCount));
    ASSERT_EQ(safe.size(), static_cast<qsizetype>(stateColourCount));
    for (const char* name : stateColourNames) {
        EXPECT_NE(usual.value(QLatin1String(name)), safe.value(QLatin1String(name))) << name;
    }
}

} // namespace
} // namespace vellomir
