#pragma once

#include <QPoint>
#include <QSize>
#include <vector>

namespace vellomir {

/// Where one picture went in the atlas.
struct AtlasPlacement {
    int page = 0;
    QPoint topLeft;
};

/// Packs pictures into as few square-ish pages as it can, in shelves of falling height.
/// Each picture is kept `padding` pixels away from its neighbours and the page edges so that filtering at
/// the display's scale never bleeds one sprite into the next.
class AtlasPacker {
public:
    AtlasPacker(int maxPageSide, int padding) : maxPageSide_(maxPageSide), padding_(padding) {}

    /// One placement per size, in the order given. A picture larger than a page is the caller's fault:
    /// it is placed alone on a page of its own size.
    std::vector<AtlasPlacement> Pack(const std::vector<QSize>& sizes);
    /// The size each page needs, after `Pack`.
    const std::vector<QSize>& pageSizes() const { return pageSizes_; }

private:
    int maxPageSide_;
    int padding_;
    std::vector<QSize> pageSizes_;
};

} // namespace vellomir
