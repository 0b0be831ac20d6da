/*
 * Maps each block type to a name, an icon path and a factory in a single shared table. Lookups of
 * a type that was not registered give null or an empty string, so callers have to check what they
 * get.
 */
#include "framework/notes/BlockRegistry.h"

#include <QCoreApplication>

namespace hx::ui::widgets {

BlockRegistry& BlockRegistry::Get()
{
    static BlockRegistry s_registry;
    return s_registry;
}

void BlockRegistry::RegisterBlockType(BlockType type, const QString& displayName, const QString& iconPath,
                                      Factory factory)
{
    m_blocks.insert(type, {displayName, iconPath, std::move(factory)});
}

AbstractBlock* BlockRegistry::CreateBlock(BlockType type, QWidget* parent) const
{
    const auto found = m_blocks.constFind(type);
    // An entry registered with an empty factory is treated like a missing one, because calling an
    // empty std::function would throw.
    return found == m_blocks.constEnd() || !found->factory ? nullptr : found->factory(parent);
}

QList<BlockType> BlockRegistry::GetRegisteredTypes() const
{
    return m_blocks.keys();
}

QString BlockRegistry::GetDisplayName(BlockType type) const
{
    const auto found = m_blocks.constFind(type);
    if (found == m_blocks.constEnd())
        return {};
    // Translated on each call, so the result follows the language in use at that moment.
    return QCoreApplication::translate("hx::ui::widgets::BlockRegistry", found->displayName.toUtf8().constData());
}

QString BlockRegistry::GetIconPath(BlockType type) const
{
    return m_blocks.value(type).iconPath;
}

} // namespace hx::ui::widgets
