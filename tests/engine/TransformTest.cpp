/*
 * Checks how a transform's local values combine with its parent's into world values, and how
 * setting a world position or changing parents converts back. The tests set local values on a
 * parent and child pair in a live Runtime and read the world side without running a frame, so
 * these values are current as soon as they are set.
 */
#include "engine/Runtime.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class Transforms : public ::testing::Test {
protected:
    Runtime runtime;
    GameObject& parent = runtime.activeScene().CreateObject("parent");
    GameObject& child = runtime.activeScene().CreateObject("child", &parent);
};

TEST_F(Transforms, WorldValuesComposeTranslationRotationAndScaleOfTheParents) {
    parent.transform.localPosition = {10, 0};
    parent.transform.localRotation = 90;
    parent.transform.localScale = {2, 2};
    child.transform.localPosition = {1, 0};
    child.transform.localRotation = 10;
    // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), turns by 90
    // degrees to (0, 2) and moves to (10, 2).
    EXPECT_EQ(child.transform.position(), (Vector2{10, 2}));
    EXPECT_FLOAT_EQ(child.transform.rotation(), 100);
    EXPECT_EQ(child.transform.lossyScale(), (Vector2{2, 2}));
    EXPECT_EQ(child.transform.InverseTransformPoint(child.transform.position()), (Vector2{0, 0}));
}

TEST_F(Transforms, SettingTheWorldPositionUnderAParentStoresTheLocalOne) {
    parent.transform.localPosition = {5, 5};
    parent.transform.localScale = {2, 1};
    child.transform.SetPosition({7, 5});
    // The parent's offset and scale are undone: (7 - 5) / 2 = 1 and (5 - 5) / 1 = 0.
    EXPECT_EQ(child.transform.localPosition, (Vector2{1, 0}));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlaceUnlessAskedNotTo) {
    GameObject& other = runtime.activeScene().CreateObject("other");
    other.transform.localPosition = {3, 0};
    parent.transform.localPosition = {1, 1};
    child.transform.localPosition = {1, 0};
    child.transform.SetParent(&other.transform);
    // The world place stays (1, 1) + (1, 0) = (2, 1), so under a parent at (3, 0) the local
    // position becomes (-1, 1).
    EXPECT_EQ(child.transform.position(), (Vector2{2, 1}));
    EXPECT_EQ(child.parent(), &other);
    EXPECT_TRUE(parent.children().empty());

    // Passing false keeps the local position (-1, 1) instead, so the child jumps to (1, 1) + (-1,
    // 1) = (0, 2).
    child.transform.SetParent(&parent.transform, false);
    EXPECT_EQ(child.transform.localPosition, (Vector2{-1, 1}));
    EXPECT_EQ(child.transform.position(), (Vector2{0, 2}));
}

TEST_F(Transforms, MovingTheParentMovesTheChildren) {
    child.transform.localPosition = {1, 0};
    parent.transform.localPosition = {4, 4};
    EXPECT_EQ(child.transform.position(), (Vector2{5, 4}));
}

} // namespace
} // namespace vellomir
