/*
 * Checks IsSoftwareGlRenderer against a table of OpenGL renderer names: rasterisers that run on
 * the CPU must give true, graphics cards and the empty string false.
 */
#include "launch/SceneGraphBackend.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(SceneGraphBackend, KnowsTheRenderersThatDrawOnTheCpu) {
    // The Radeon row contains "LLVM 15.0.6" just as the llvmpipe row does, so matching on LLVM
    // alone would fail the table.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer swrast", true},
        {"Google SwiftShader", true},
        {"GDI Generic", true},
        {"Microsoft Basic Render Driver", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSoftwareGlRenderer(QString::fromLatin1(c.renderer)), c.software) << c.renderer;
    }
}

} // namespace
} // namespace vellomir
