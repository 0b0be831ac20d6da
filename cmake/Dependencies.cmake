# Everything here is installed by scripts/setup.

find_package(Qt6 6.4 REQUIRED COMPONENTS
    Concurrent Core Gui LinguistTools Multimedia Network OpenGLWidgets Pdf Svg WebSockets Widgets
)
find_package(Qt6Keychain REQUIRED)
find_package(ZLIB REQUIRED)
# Luau, the scripting language, comes from cargo.
include(cmake/Luau.cmake)
if(UNIX AND NOT APPLE)
    # Qt draws text through it; the program reads its configuration ahead (framework/platform/Fonts.h).
    find_package(Fontconfig REQUIRED)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
if(UNIX AND NOT APPLE)
    # The audio module asks the sound server which inputs it has (framework/media/SoundServer.h).
    pkg_check_modules(PulseAudio REQUIRED IMPORTED_TARGET libpulse)
endif()
