#pragma once

#include "framework/ui/notifications/NotificationData.h"

#include <QEasingCurve>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>

#include <functional>

class QWidget;

namespace hx::ui::widgets {

class ToastWidget;

/// Stacks toasts along an edge of the widget they are shown over, keeps them there when it moves, and dismisses them
/// when it hides.
class ToastManager : public QObject
{
    Q_OBJECT

public:
    static ToastManager* Instance();

    /// Shows `data` over `parent` and records it in the history, or only updates the toast that has its id. Over a null
    /// or hidden parent nothing is shown or recorded.
    void Show(QWidget* parent, const NotificationData& data, Qt::Alignment alignment = {});

    void Dismiss(const QString& id);
    void DismissAll();
    void DismissAllForParent(QWidget* parent);
    void RepositionToasts(QWidget* parent);

    void SetDefaultAlignment(Qt::Alignment alignment) { m_defaultAlignment = alignment; }
    /// Duration and curve are those of the fade-in; dismissals have their own.
    void SetAnimationDuration(int ms) { m_animationDurationMs = ms; }
    void SetAnimationCurve(const QEasingCurve& curve) { m_animationCurve = curve; }
    void SetMaxVisible(int count);
    void SetToastWidth(int width);
    void SetToastSpacing(int spacing) { m_toastSpacing = spacing; }
    void SetToastMargin(const QMargins& margin) { m_toastMargin = margin; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ToastEntry {
        ToastWidget* toast = nullptr;
        Qt::Alignment alignment = Qt::AlignRight | Qt::AlignBottom;
    };

    bool UpdateInPlace(QWidget* parent, const NotificationData& data);
    void Watch(QWidget* parent);
    void OnParentDestroyed(QObject* parent);
    void OnToastDestroyed(QObject* toast);
    /// Takes the first matching toast off its stack and closes the gap.
    ToastWidget* TakeFirst(const std::function<bool(const ToastWidget*)>& matches);

    /// Oldest first. A parent without toasts has no entry.
    QHash<QWidget*, QList<ToastEntry>> m_toasts;
    Qt::Alignment m_defaultAlignment = Qt::AlignRight | Qt::AlignBottom;
    int m_animationDurationMs = 300;
    QEasingCurve m_animationCurve{QEasingCurve::OutCubic};
    int m_maxVisible = 5;
    int m_toastWidth = 340;
    int m_toastSpacing = 8;
    QMargins m_toastMargin{16, 16, 16, 16};
};

} // namespace hx::ui::widgets
