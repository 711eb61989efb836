/*
 * Picks Qt Quick's renderer from what OpenGL turns out to be on this machine. A probe opens a
 * throwaway context on an offscreen surface and reads the renderer's name, which is then searched
 * for the names of known CPU rasterisers. A match switches the graphics API to software. Any probe
 * that fails gives an empty name, which matches nothing and leaves Qt's own choice in place.
 */
#include "launch/SceneGraphBackend.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QtDebug>
#include <array>

namespace vellomir {

bool IsSoftwareGlRenderer(const QString& renderer) {
    static constexpr std::array<QLatin1StringView, 6> kSoftware{
        QLatin1StringView("llvmpipe"),    QLatin1StringView("softpipe"),
        QLatin1StringView("swrast"),      QLatin1StringView("SwiftShader"),
        QLatin1StringView("GDI Generic"), QLatin1StringView("Basic Render")};
    for (const QLatin1StringView name : kSoftware) {
        if (renderer.contains(name, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

namespace {

// The GL_RENDERER of a context made for the purpose; empty where OpenGL is not to be had.
QString OpenGlRenderer() {
    QOpenGLContext context;
    if (!context.create()) {
        return {};
    }
    QOffscreenSurface surface;
    // The surface takes the format the context really got, since makeCurrent needs the two to be
    // compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) {
        return {};
    }
    // glGetString answers only while a context is current, so the text is copied into a QString
    // before doneCurrent.
    const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = text != nullptr ? QString::fromLatin1(text) : QString();
    context.doneCurrent();
    return renderer;
}

} // namespace

void ChooseSceneGraphBackend() {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND") ||
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return; // offscreen already draws with the software renderer
    }
    const QString renderer = OpenGlRenderer();
    if (IsSoftwareGlRenderer(renderer)) {
        qInfo().noquote() << "OpenGL draws on the CPU here (" + renderer + "): using the software renderer";
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

} // namespace vellomir
