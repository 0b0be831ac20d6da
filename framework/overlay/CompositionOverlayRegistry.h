#pragma once

#include "framework/overlay/CompositionOverlayConfig.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

namespace hx::overlay {

struct CompositionOverlayDescriptor {
    QString id;
    QString display_name; ///< translated
    QString category;     ///< translated; an empty one is listed as "Other"
    /// Must leave the painter as it found it.
    std::function<void(QPainter&, const QRectF&, const CompositionOverlayParams&)> renderer;
};

/// The process-wide table of drawing guides. Every list is in order of registration, and a category is
/// identified by its name in the current language. Use it from the GUI thread.
class CompositionOverlayRegistry
{
public:
    /// Holds the built-in overlays from the first call on.
    static CompositionOverlayRegistry& Get();

    /// Replaces a descriptor of the same id in place; ignores an empty id.
    void Register(CompositionOverlayDescriptor descriptor);
    void RetranslateBuiltIns();

    // Look-ups: null or empty for an id that is not registered.
    bool Contains(const QString& id) const;
    const CompositionOverlayDescriptor* Find(const QString& id) const;
    QString DisplayName(const QString& id) const;
    QString CategoryFor(const QString& id) const;

    // Lists
    QList<QString> Ids() const { return m_ids; }
    QList<QString> VisibleIds() const;
    QList<QString> IdsInCategory(const QString& category) const;
    QList<QString> AllCategories() const;
    QList<QString> Categories() const { return AllCategories(); }
    QList<QString> VisibleCategories() const;

    /// The overlays of a hidden category are not offered to the user, but still draw.
    void SetCategoryHidden(const QString& category, bool hidden);
    bool IsCategoryHidden(const QString& category) const;

private:
    CompositionOverlayRegistry() = default;
    Q_DISABLE_COPY_MOVE(CompositionOverlayRegistry)

    QHash<QString, CompositionOverlayDescriptor> m_descriptors;
    QList<QString> m_ids;
    QSet<QString> m_hiddenCategories;
};

/// Registers the built-in overlays under their names in the current language. Harmless to repeat.
void RegisterBuiltInCompositionOverlays();

/// Draws one overlay over `rect` and leaves the painter unchanged. An unknown id draws nothing.
void RenderCompositionOverlay(QPainter& painter, const QRectF& rect, const CompositionOverlayConfig& config);

} // namespace hx::overlay
