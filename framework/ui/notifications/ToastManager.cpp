/*
 * Keeps one stack of toasts for each parent widget and works out their places on the screen from
 * the parent's geometry. `Show` updates a listed toast or creates one, places it and then fades it
 * in. A toast dismissed through the manager leaves its stack at once, while one that dismisses
 * itself stays listed until it is destroyed. An event filter on the parent and its window drives
 * restacking and dismissal.
 */
#include "framework/ui/notifications/ToastManager.h"

#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/notifications/ToastWidget.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace hx::ui::widgets {

namespace {
constexpr int kMinToastWidthPx = 200;
}

ToastManager* ToastManager::Instance()
{
    static ToastManager manager;
    return &manager;
}

void ToastManager::SetMaxVisible(int count)
{
    // With a limit of 0, the loop in `Show` would take from an empty list.
    m_maxVisible = std::max(1, count);
}

void ToastManager::SetToastWidth(int width)
{
    m_toastWidth = std::max(kMinToastWidthPx, width);
}

void ToastManager::Show(QWidget* parent, const NotificationData& data, Qt::Alignment alignment)
{
    if (!parent || UpdateInPlace(parent, data) || !parent->isVisible())
        return;

    Watch(parent);
    // Creates the list if there is none; the append below keeps the rule that no list is empty.
    // Nothing in between may insert into `m_toasts`, or this reference could dangle.
    QList<ToastEntry>& entries = m_toasts[parent];
    // With a limit of 5 and five toasts listed, the oldest goes and the new one becomes the fifth.
    while (entries.size() >= m_maxVisible)
        entries.takeFirst().toast->Dismiss();

    auto* toast = new ToastWidget(parent, data);
    toast->SetToastWidth(m_toastWidth);
    connect(toast, &QObject::destroyed, this, &ToastManager::OnToastDestroyed);
    entries.append({toast, alignment ? alignment : m_defaultAlignment});

    RepositionToasts(parent);
    toast->AnimateShow(m_animationCurve, m_animationDurationMs);
    NotificationTray::Instance()->Add(data);
}

bool ToastManager::UpdateInPlace(QWidget* parent, const NotificationData& data)
{
    // `value` returns a copy and, unlike `operator[]`, adds no entry for an unknown parent.
    for (const ToastEntry& entry : m_toasts.value(parent)) {
        // A toast that is fading out would take the news with it.
        if (entry.toast->GetId() == data.id && !entry.toast->IsDismissing()) {
            entry.toast->UpdateContent(data);
            RepositionToasts(parent);
            return true;
        }
    }
    return false;
}

void ToastManager::Watch(QWidget* parent)
{
    parent->installEventFilter(this);
    // A child widget gets no event when its window moves.
    parent->window()->installEventFilter(this);
    connect(parent, &QObject::destroyed, this, &ToastManager::OnParentDestroyed, Qt::UniqueConnection);
}

// Each toast is pushed inwards by the heights and spacings of the older ones. In a parent 600 high
// with the default margins, two bottom toasts of 100 get y = 600 - 100 - 16 = 484 and 484 - 108 =
// 376.
void ToastManager::RepositionToasts(QWidget* parent)
{
    int offset = 0;
    for (const auto& [toast, alignment] : m_toasts.value(parent)) {
        int x = (parent->width() - toast->width()) / 2;
        if (alignment.testFlag(Qt::AlignRight))
            x = parent->width() - toast->width() - m_toastMargin.right();
        else if (alignment.testFlag(Qt::AlignLeft))
            x = m_toastMargin.left();
        const int y = alignment.testFlag(Qt::AlignBottom)
                          ? parent->height() - toast->height() - m_toastMargin.bottom() - offset
                          : m_toastMargin.top() + offset;
        // A dismissing toast animates its own position, so it is not moved, but it keeps its space
        // until it is gone.
        if (!toast->IsDismissing())
            toast->move(parent->mapToGlobal(QPoint(x, y)));
        offset += toast->height() + m_toastSpacing;
    }
}

void ToastManager::Dismiss(const QString& id)
{
    if (ToastWidget* toast = TakeFirst([&](const ToastWidget* toast) { return toast->GetId() == id; }))
        toast->Dismiss();
}

void ToastManager::DismissAll()
{
    // `keys` is a copy, as the call removes entries from the hash.
    for (QWidget* parent : m_toasts.keys())
        DismissAllForParent(parent);
}

void ToastManager::DismissAllForParent(QWidget* parent)
{
    for (const ToastEntry& entry : m_toasts.take(parent))
        entry.toast->Dismiss();
}

void ToastManager::OnParentDestroyed(QObject* parent)
{
    // The parent is being destroyed, so the pointer serves only as the key of its stack.
    DismissAllForParent(static_cast<QWidget*>(parent));
}

void ToastManager::OnToastDestroyed(QObject* toast)
{
    // Finds nothing for a toast that was already taken off, and compares addresses only, since the
    // toast is being torn down.
    TakeFirst([toast](const QObject* listed) { return listed == toast; });
}

ToastWidget* ToastManager::TakeFirst(const std::function<bool(const ToastWidget*)>& matches)
{
    for (QWidget* parent : m_toasts.keys()) {
        QList<ToastEntry>& entries = m_toasts[parent];
        const auto found = std::ranges::find_if(entries, matches, &ToastEntry::toast);
        if (found == entries.end())
            continue;

        ToastWidget* toast = found->toast;
        entries.erase(found);
        if (entries.isEmpty())
            m_toasts.remove(parent);
        // Looks the list up again, as `entries` is gone if the stack was removed.
        RepositionToasts(parent);
        return toast;
    }
    return nullptr;
}

bool ToastManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        for (QWidget* parent : m_toasts.keys()) {
            if (watched == parent || watched == parent->window())
                RepositionToasts(parent);
        }
    } else if (event->type() == QEvent::Hide) {
        // A window without a stack of its own gives an empty list here.
        DismissAllForParent(qobject_cast<QWidget*>(watched));
    }
    return false;
}

} // namespace hx::ui::widgets
