// The module tessary_gl: the one place that makes Qt's OpenGL widget, so that only a board drawn through OpenGL loads
// Qt's OpenGL widgets and the libraries behind them.

#include "framework/platform/Viewport.h"

#include <QOpenGLWidget>

// Exported under kOpenGLViewportEntryName.
extern "C" Q_DECL_EXPORT QWidget* TessaryOpenGLViewport()
{
    return new QOpenGLWidget;
}
