#include "app/shell/ProcessSetup.h"

#include "framework/platform/Fonts.h"
#include "framework/platform/Media.h"

#include <QSurfaceFormat>

namespace {

constexpr int kSurfaceSamples = 8;
constexpr int kDepthBufferBits = 24;
constexpr int kStencilBufferBits = 8;

void SetVariableUnlessGiven(const char* name, const char* value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

void PrepareVideoDecoding()
{
    // Video is decoded in software: a lone comma is the empty list of hardware devices.
    SetVariableUnlessGiven("QT_DISABLE_HW_TEXTURES_CONVERSION", "1");
    SetVariableUnlessGiven("QT_FFMPEG_DECODING_HW_DEVICE_TYPES", ",");
    hx::platform::ConfigureMediaBackend();
}

void PrepareProcess()
{
    // The environment first: the thread that reads the font configuration reads it too.
    PrepareVideoDecoding();
    hx::platform::PrepareFontsInBackground();

    // No Qt::AA_ShareOpenGLContexts: it makes a context at the application's construction, which is half the time to
    // the first window, for the sake of OpenGL widgets that move between windows. A board's viewport stays in its
    // window and shares with that window's context alone; a moved one would make its context anew.
    QSurfaceFormat format;
    format.setSamples(kSurfaceSamples);
    format.setDepthBufferSize(kDepthBufferBits);
    format.setStencilBufferSize(kStencilBufferBits);
    QSurfaceFormat::setDefaultFormat(format);
}
