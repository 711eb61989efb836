#pragma once

#include "Fixtures.h"
#include "stage/StageItem.h"

#include <QQuickWindow>

namespace vellomir::testing {

/// An offscreen window of this size, filled by a stage that draws the fixture art; shown at once.
struct StageWindow {
    explicit StageWindow(QSize size) {
        window.resize(size);
        stage = new StageItem(window.contentItem());
        stage->setSize(size);
        stage->SetArt(SpriteArt::Load(FixtureArtFolder()));
        window.show();
    }

    QQuickWindow window;
    StageItem* stage = nullptr; ///< owned by the window
};

} // namespace vellomir::testing
