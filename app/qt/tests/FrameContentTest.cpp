/*
 * Checks the measure that other tests can use to tell a drawn frame from an empty one, on pictures
 * painted here with one rectangle over a plain background.
 */
#include "FrameContent.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace vellomir::testing {
namespace {

QImage Filled(QSize size, QColor background, QRect drawn = {}, QColor colour = Qt::white) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    // The unnamed painter ends with the statement, before the image is returned. The default empty
    // rectangle paints nothing.
    QPainter(&image).fillRect(drawn, colour);
    return image;
}

TEST(FrameContent, TellsAnEmptyFrameFromADrawnOne) {
    const QSize landscape(1280, 720);
    // The lone sprite covers 6400 of 921600 pixels, so the background keeps over 99 percent and
    // counts as empty; the first stage's sky keeps two thirds, below the limit of 0.9.
    const struct {
        const char* what;
        QImage image;
        bool empty;
    } cases[] = {
        {"no picture at all", QImage(), true},
        {"only the camera's background", Filled(landscape, QColor(0x1b, 0x1f, 0x33)), true},
        {"a lone sprite on the background", Filled(landscape, Qt::black, {600, 300, 80, 80}), true},
        {"a stage: sky over ground", Filled(landscape, QColor(0x6a, 0x9a, 0x8a), {0, 480, 1280, 240}), false},
        {"a stage in portrait", Filled({720, 1280}, Qt::darkGreen, {0, 700, 720, 580}, Qt::darkRed), false},
    };
    for (const auto& frame : cases) {
        EXPECT_EQ(LooksEmpty(frame.image), frame.empty) << frame.what;
    }
}

TEST(FrameContent, TheShareIsThatOfTheCommonestColour) {
    EXPECT_DOUBLE_EQ(DominantColourShare(Filled({4, 4}, Qt::black)), 1.0);
    EXPECT_DOUBLE_EQ(DominantColourShare(Filled({4, 4}, Qt::black, {0, 0, 2, 4})), 0.5);
}

} // namespace
} // namespace vellomir::testing
