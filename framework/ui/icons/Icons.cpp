#include "framework/ui/icons/Icons.h"

#include "framework/imagecache/UprightImages.h"
#include "framework/platform/QtCompat.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QThread>

#include <functional>
#include <optional>

namespace hx::ui {
namespace {

/// Stands in for the engine of an icon that `make` gives, and makes that icon on the first question about it. Every
/// answer is the made icon's own, so what is painted does not change.
class DeferredIconEngine final : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_make(std::move(make))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The size is in device pixels already; the caller sets the pixmap's ratio.
        return Loaded().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        return Loaded().pixmap(platform::ScaledPixmapLogicalSize(size, scale), scale, mode, state);
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().addPixmap(pixmap, mode, state);
    }

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().addFile(fileName, size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().availableSizes(mode, state);
    }

    QString iconName() override { return Loaded().name(); }
    bool isNull() override { return Loaded().isNull(); }
    QString key() const override { return QStringLiteral("deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    DeferredIconEngine(const DeferredIconEngine& other) = default;

    QIcon& Loaded()
    {
        if (!m_icon)
            m_icon.emplace(m_make());
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

QIcon IconOfUsersFile(const QString& path)
{
    // QIcon would show a photo as its pixels are stored, not turned upright as its orientation tag says.
    QImageReader reader(path);
    if (reader.transformation() == QImageIOHandler::TransformationNone)
        return QIcon(path);
    return QIcon(QPixmap::fromImage(upright::ReadImage(reader)));
}

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

QIcon IconFromFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Embedded files never change, so their icons are shared; a user's file is read again for each icon.
    if (!path.startsWith(u':'))
        return DeferredIcon([path] { return IconOfUsersFile(path); });
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return DeferredIcon([path] { return QIcon(path); });
    static QHash<QString, QIcon> made;
    auto found = made.constFind(path);
    if (found == made.cend())
        found = made.insert(path, DeferredIcon([path] { return QIcon(path); }));
    return *found;
}

} // namespace hx::ui
