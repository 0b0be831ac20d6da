/*
 * Picks between a plain and an OpenGL widget by an override or a single driver probe, then creates
 * the widget. The choice and the creation are separate steps: CreateViewport checks the platform
 * again, so a forced OpenGL kind still falls back to a plain widget where it cannot be hosted.
 */
#include "framework/platform/Viewport.h"

#include "framework/platform/Modules.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWidget>

#include <algorithm>

namespace hx::platform {
namespace {

bool HasHardwareRenderer()
{
    if (!CanHostOpenGLViewport())
        return false;

    // Declared before the context, so the context is destroyed first, while its surface still
    // exists.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    return renderer && !IsSoftwareRenderer(QString::fromLatin1(renderer));
}

std::optional<ViewportKind>& Override()
{
    static std::optional<ViewportKind> kind;
    return kind;
}

} // namespace

ViewportKind PreferredViewportKind()
{
    // Tested before the static below, so an override set early enough avoids the probe altogether.
    // Clearing it later brings back the probed value if there is one.
    if (Override())
        return *Override();
    static const ViewportKind probed = HasHardwareRenderer() ? ViewportKind::OpenGL : ViewportKind::Plain;
    return probed;
}

void OverridePreferredViewportKind(std::optional<ViewportKind> kind)
{
    Override() = kind;
}

bool CanHostOpenGLViewport()
{
    // Their windows have no surface for Qt's OpenGL widget, which paints nothing there and brings down the next flush
    // of its window, even where an OpenGL context can be made.
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

QWidget* CreateViewport(ViewportKind kind)
{
    if (kind == ViewportKind::OpenGL && CanHostOpenGLViewport()) {
        using Entry = QWidget* (*)();
        // Resolved once: a null result is kept too, and later calls go straight to the plain
        // widget.
        static const auto entry = reinterpret_cast<Entry>(
            ResolveModuleEntry("tessary_gl", kOpenGLViewportEntryName, "Boards are drawn without OpenGL"));
        if (entry)
            return entry();
    }
    return new QWidget;
}

bool IsSoftwareRenderer(const QString& renderer)
{
    static constexpr QStringView kMarks[] = {u"llvmpipe", u"softpipe", u"swrast", u"swiftshader", u"software"};
    // "LLVMPIPE (256 bits)" matches the first mark despite its case, while an empty name matches
    // none and counts as hardware.
    return std::ranges::any_of(kMarks, [&](QStringView mark) { return renderer.contains(mark, Qt::CaseInsensitive); });
}

} // namespace hx::platform
