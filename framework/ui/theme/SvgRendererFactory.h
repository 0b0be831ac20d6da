#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QSvgRenderer>

namespace hx::ui {

/// Keeps one renderer for each SVG file and renders tinted icons. GUI thread only.
class SvgRendererFactory
{
public:
    /// Larger documents, also once inflated, would take seconds to parse: their renderers draw nothing.
    static constexpr qint64 kMaxDocumentBytes = qint64{32} * 1024 * 1024;

    static SvgRendererFactory* Get();

    /// Null when there is no file at `path`; one that draws nothing when the file is unreadable. `parent` owns the
    /// renderer if this call creates it; without one the application does.
    QSvgRenderer* GetRenderer(const QString& path, QObject* parent = nullptr);
    /// Deletes the renderer of `path`. Pixmaps already rendered stay in the pixmap cache.
    void Invalidate(const QString& path);
    /// Deletes the renderer of `path` when the file has changed since the renderer read it, so that the next
    /// GetRenderer reads it again.
    void InvalidateIfChanged(const QString& path);

    /// The SVG at the size of its view box, kept in QPixmapCache; null when it cannot be read. An invalid `tint`
    /// keeps its own colours, an empty `cacheKey` is derived from the arguments and `force` renders it anew.
    QPixmap RenderToPixmap(const QString& path, const QColor& tint = {}, const QString& cacheKey = {},
                           float rotationDegrees = 0, bool force = false);

private:
    /// What a file was when its renderer read it.
    struct FileStamp {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const QString& path);

    QHash<QString, QPointer<QSvgRenderer>> m_renderers;
    QHash<QString, FileStamp> m_stamps;
};

} // namespace hx::ui
