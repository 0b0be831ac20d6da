#pragma once

#include <optional>

class QString;
class QWidget;

namespace hx::platform {

enum class ViewportKind {
    Plain,  ///< A raster-painted widget.
    OpenGL, ///< A multisampled OpenGL widget.
};

/// The viewport that this machine's renderer calls for: OpenGL on a hardware renderer, else a plain widget, which
/// paints several times faster than multisampled OpenGL in software. The first call asks the OpenGL driver, which may
/// take a good part of a second with a software driver; later calls give the same answer at once.
ViewportKind PreferredViewportKind();

/// Makes `PreferredViewportKind` give `kind` instead of asking the driver; std::nullopt asks it again.
void OverridePreferredViewportKind(std::optional<ViewportKind> kind);

/// Whether the windows of the Qt platform in use can show an OpenGL viewport; the offscreen and minimal ones cannot.
bool CanHostOpenGLViewport();

/// A new viewport of that kind, without a parent. The OpenGL one comes from the module tessary_gl, loaded on the first
/// call; without the module, or on a platform that cannot host it, it is a plain widget.
QWidget* CreateViewport(ViewportKind kind);

/// What the module tessary_gl exports: a function that makes a new OpenGL viewport.
inline constexpr const char* kOpenGLViewportEntryName = "TessaryOpenGLViewport";

/// Whether `renderer`, as GL_RENDERER gives it, draws on the processor.
bool IsSoftwareRenderer(const QString& renderer);

} // namespace hx::platform
