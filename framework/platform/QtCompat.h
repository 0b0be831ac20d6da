#pragma once

#include <QCheckBox>
#include <QSize>
#include <QSortFilterProxyModel>

#include <utility>

/// Calls whose spelling changed between the Qt versions that we build with.
namespace hx::platform {

/// Calls `slot(Qt::CheckState)` whenever the state of `box` changes.
template <typename Slot>
QMetaObject::Connection ConnectCheckStateChanged(QCheckBox* box, const QObject* context, Slot slot)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QObject::connect(box, &QCheckBox::checkStateChanged, context, std::move(slot));
#else
    return QObject::connect(box, &QCheckBox::stateChanged, context,
                            [slot = std::move(slot)](int state) { slot(static_cast<Qt::CheckState>(state)); });
#endif
}

/// The logical size of the pixmap that QIconEngine::scaledPixmap is asked for: from Qt 6.8 on the engine is given that
/// size itself, before it the size multiplied by the scale.
inline QSize ScaledPixmapLogicalSize(const QSize& asked, qreal scale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(scale);
    return asked;
#else
    return asked / scale;
#endif
}

/// Base of proxy models with filter criteria of their own.
class FilterProxyModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    /// Runs `change`, which alters the criteria, and filters again.
    template <typename Change>
    void ChangeFilter(Change change)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
        beginFilterChange();
        change();
        endFilterChange();
#else
        change();
        invalidateFilter();
#endif
    }
};

} // namespace hx::platform
