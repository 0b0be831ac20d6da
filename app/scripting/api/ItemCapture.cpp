/*
 * Renders the area an item covers on the board, encodes the picture as JPEG or PNG and leaves a
 * Lua table with its type, base64 data and pixel size on the stack. The options are read first,
 * because the size limit sets the render's scale. A failure to render or encode is raised as a Lua
 * error, so nothing is returned for it.
 */
#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/ImageItem.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>

#include "lua.h"
#include "lualib.h"

namespace tessary::scripting::api_detail {

namespace {

constexpr int kDefaultMaxSizePx = 1024;
constexpr int kSmallestMaxSizePx = 32;
constexpr int kLargestMaxSizePx = 4096;
constexpr int kJpegQuality = 85;

// These defaults stand when the script passes no options table or leaves an entry out.
struct CaptureOptions {
    int maxSize = kDefaultMaxSizePx;
    bool jpeg = true;
};

// Lenient: an unusable size keeps the default. A given format other than "jpeg" or "jpg", in any
// case, means PNG.
CaptureOptions ReadOptions(lua_State* L, int index)
{
    CaptureOptions options;
    if (!lua_istable(L, index))
        return options;
    lua_getfield(L, index, "maxSize");
    // lua_isnumber also accepts numeric text, so "512" works. 10 is raised to 32 and 9000 lowered
    // to 4096; the clamp comes before the cast, so infinity is bounded too.
    if (const double size = lua_tonumber(L, -1); lua_isnumber(L, -1) && !std::isnan(size))
        options.maxSize = int(std::clamp(std::trunc(size), double(kSmallestMaxSizePx), double(kLargestMaxSizePx)));
    lua_pop(L, 1);
    lua_getfield(L, index, "format");
    if (const int type = lua_type(L, -1); type == LUA_TSTRING || type == LUA_TNUMBER) {
        const QString format = LuaString(L, -1).toLower();
        options.jpeg = format == "jpeg" || format == "jpg";
    }
    lua_pop(L, 1);
    return options;
}

} // namespace

void PushCapture(lua_State* L, BoardCanvas* canvas, BaseRectItem& item, int optionsIndex)
{
    const CaptureOptions options = ReadOptions(L, optionsIndex);

    // Rendered at the size it is sent at: a huge item at one pixel per scene unit would take gigabytes first.
    const QRectF area = item.sceneBoundingRect();
    const qreal longestSide = std::max(area.width(), area.height());
    // Only ever shrinks: with a limit of 1024, an area of 4000 by 1000 is rendered at 0.256, as
    // 1024 by 256, while one of 200 by 100 keeps its size.
    const qreal scale = longestSide > options.maxSize ? options.maxSize / longestSide : 1.0;
    QImage image;
    {
        // The capture is taken now, and of pictures that may never have been shown.
        const ImageItem::ScopedFilePixels filePixels;
        // Kept in the inner block so that `filePixels` lives just as long as the render.
        image = canvas->RenderToImage(area, scale);
    }
    if (image.isNull())
        luaL_error(L, "Could not render item");
    image.setDevicePixelRatio(1);
    // Rounding in the render may leave the longer side a pixel over.
    if (std::max(image.width(), image.height()) > options.maxSize)
        image = image.scaled(options.maxSize, options.maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        luaL_error(L, "Could not create image buffer");
    // The quality applies to JPEG; -1 leaves PNG at Qt's default.
    if (!image.save(&buffer, options.jpeg ? "JPEG" : "PNG", options.jpeg ? kJpegQuality : -1))
        luaL_error(L, "Could not encode image");

    lua_createtable(L, 0, 4);
    lua_pushstring(L, options.jpeg ? "image/jpeg" : "image/png");
    lua_setfield(L, -2, "mime");
    const QByteArray base64 = bytes.toBase64();
    lua_pushlstring(L, base64.constData(), size_t(base64.size()));
    lua_setfield(L, -2, "base64");
    // The size of the picture as sent, after any shrinking, not the item's size on the board.
    lua_pushinteger(L, image.width());
    lua_setfield(L, -2, "width");
    lua_pushinteger(L, image.height());
    lua_setfield(L, -2, "height");
}

} // namespace tessary::scripting::api_detail
