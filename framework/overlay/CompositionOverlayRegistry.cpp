/*
 * Keeps the table of overlay descriptors and draws the overlay that a config names. Descriptors
 * sit in a hash by id, while a separate id list holds the order of registration; the list queries
 * filter copies of that list by category. Register() is the one place that adds to either, so both
 * hold the same ids. Drawing goes through Get() and Find() to the descriptor's renderer and takes
 * no notice of hidden categories.
 */
#include "framework/overlay/CompositionOverlayRegistry.h"

#include <QCoreApplication>
#include <QRectF>

#include <cmath>
#include <utility>

namespace hx::overlay {
namespace {

QString EffectiveCategory(const CompositionOverlayDescriptor& descriptor)
{
    return descriptor.category.isEmpty() ? QCoreApplication::translate("CompositionOverlays", "Other")
                                         : descriptor.category;
}

} // namespace

CompositionOverlayRegistry& CompositionOverlayRegistry::Get()
{
    static CompositionOverlayRegistry registry;
    // The flag is set first, because the registration calls Get() itself.
    static bool builtins_registered = false;
    if (!builtins_registered) {
        builtins_registered = true;
        RegisterBuiltInCompositionOverlays();
    }
    return registry;
}

void CompositionOverlayRegistry::Register(CompositionOverlayDescriptor descriptor)
{
    // Copied before the move below, which may leave descriptor.id empty.
    const QString id = descriptor.id;
    if (id.isEmpty())
        return;
    // A known id is not appended again, so a repeated registration swaps the descriptor but keeps
    // its place in the lists.
    if (!Contains(id))
        m_ids.append(id);
    m_descriptors[id] = std::move(descriptor);
}

void CompositionOverlayRegistry::RetranslateBuiltIns()
{
    RegisterBuiltInCompositionOverlays();
}

bool CompositionOverlayRegistry::Contains(const QString& id) const
{
    return m_descriptors.contains(id);
}

const CompositionOverlayDescriptor* CompositionOverlayRegistry::Find(const QString& id) const
{
    // The pointer leads into the hash, where a later Register() may move the entries, so look it
    // up afresh rather than keep it.
    const auto found = m_descriptors.constFind(id);
    return found == m_descriptors.cend() ? nullptr : &*found;
}

QString CompositionOverlayRegistry::DisplayName(const QString& id) const
{
    const auto* descriptor = Find(id);
    return descriptor ? descriptor->display_name : QString();
}

QString CompositionOverlayRegistry::CategoryFor(const QString& id) const
{
    const auto* descriptor = Find(id);
    return descriptor ? EffectiveCategory(*descriptor) : QString();
}

QList<QString> CompositionOverlayRegistry::VisibleIds() const
{
    QList<QString> ids = m_ids;
    ids.removeIf([this](const QString& id) { return IsCategoryHidden(CategoryFor(id)); });
    return ids;
}

QList<QString> CompositionOverlayRegistry::IdsInCategory(const QString& category) const
{
    QList<QString> ids = m_ids;
    ids.removeIf([&](const QString& id) { return CategoryFor(id) != category; });
    return ids;
}

QList<QString> CompositionOverlayRegistry::AllCategories() const
{
    QList<QString> categories;
    for (const QString& id : m_ids)
        categories.append(CategoryFor(id));
    // The first occurrence stays: overlays in categories A, B, A give the list A, B.
    categories.removeDuplicates();
    return categories;
}

QList<QString> CompositionOverlayRegistry::VisibleCategories() const
{
    QList<QString> categories = AllCategories();
    categories.removeIf([this](const QString& category) { return IsCategoryHidden(category); });
    return categories;
}

void CompositionOverlayRegistry::SetCategoryHidden(const QString& category, bool hidden)
{
    if (hidden)
        m_hiddenCategories.insert(category);
    else
        m_hiddenCategories.remove(category);
}

bool CompositionOverlayRegistry::IsCategoryHidden(const QString& category) const
{
    return m_hiddenCategories.contains(category);
}

// The sum of right() and bottom() tests position and size at once, because an infinity or NaN in
// any of them makes it non-finite.
void RenderCompositionOverlay(QPainter& painter, const QRectF& rect, const CompositionOverlayConfig& config)
{
    // Sizes come from board files, and the grids count their lines from them.
    if (rect.isEmpty() || !std::isfinite(rect.right() + rect.bottom()))
        return;
    const auto* descriptor = CompositionOverlayRegistry::Get().Find(config.overlay_id);
    // Calling an empty std::function would throw std::bad_function_call.
    if (descriptor && descriptor->renderer)
        descriptor->renderer(painter, rect, config.params);
}

} // namespace hx::overlay
