#include "framework/ui/components/Picture.h"

#include "framework/ui/icons/Icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace hx::ui::components {
namespace {

/// What a file that cannot be read asks for, so that a layout still leaves room for it.
constexpr QSize kUnreadableFileSize(128, 64);

} // namespace

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
}

Picture::Picture(const QString& path, QWidget* parent)
    : Picture(parent)
{
    SetFile(path);
}

void Picture::SetFile(const QString& path)
{
    m_path = path;
    m_icon = IconFromFile(path);
    m_fileSize = {};
    updateGeometry();
    update();
}

QSize Picture::sizeHint() const
{
    if (!m_fileSize.isValid()) {
        const QSvgRenderer renderer(m_path);
        m_fileSize = renderer.isValid() ? renderer.defaultSize() : kUnreadableFileSize;
    }
    return m_fileSize;
}

void Picture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    m_icon.paint(&painter, rect(), Qt::AlignCenter);
}

} // namespace hx::ui::components
