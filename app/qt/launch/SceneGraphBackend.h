#pragma once

#include <QString>

namespace vellomir {

/// True when this OpenGL renderer (its GL_RENDERER text) draws on the CPU: Mesa's llvmpipe, softpipe
/// and swrast, SwiftShader, Windows' GDI and basic render drivers.
bool IsSoftwareGlRenderer(const QString& renderer);

/// Before the first window: where OpenGL itself is drawn on the CPU, Qt Quick's own software renderer
/// is used instead, which draws our frames for a tenth of the CPU. A backend the user chose
/// (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left alone.
void ChooseSceneGraphBackend();

} // namespace vellomir
