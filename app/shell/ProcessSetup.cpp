#include "app/shell/ProcessSetup.h"

#include "framework/platform/Fonts.h"
#include "framework/platform/Media.h"
#include "framework/platform/Memory.h"

#include <QCoreApplication>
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
    // Before any thread allocates.
    hx::platform::ReturnLargeBlocksOnFree();
    hx::platform::JoinFreedBlocksAtOnce();
    hx::platform::ShareFewHeapsAmongThreads();
    // The environment first: the thread that reads the font configuration reads it too.
    PrepareVideoDecoding();
    hx::platform::PrepareFontsInBackground();

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QSurfaceFormat format;
    format.setSamples(kSurfaceSamples);
    format.setDepthBufferSize(kDepthBufferBits);
    format.setStencilBufferSize(kStencilBufferBits);
    QSurfaceFormat::setDefaultFormat(format);
}
