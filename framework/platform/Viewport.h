#pragma once

class QString;
class QWidget;

namespace hx::platform {

/// A new viewport for a graphics view: OpenGL on a hardware renderer, else a plain widget, which paints several times
/// faster than multisampled OpenGL in software.
QWidget* CreateViewport();

/// Whether `renderer`, as GL_RENDERER gives it, draws on the processor.
bool IsSoftwareRenderer(const QString& renderer);

} // namespace hx::platform
