#pragma once

#include "framework/notes/BlockType.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace hx::ui::widgets {

class AbstractBlock;

/// Creates note blocks by type. Filled once at start-up; use it from the GUI thread.
class BlockRegistry
{
public:
    using Factory = std::function<AbstractBlock*(QWidget* parent)>;

    struct BlockInfo {
        /// Untranslated; GetDisplayName() translates it.
        QString displayName;
        QString iconPath;
        Factory factory;
    };

    static BlockRegistry& Get();

    /// Replaces an earlier registration of the type.
    void RegisterBlockType(BlockType type, const QString& displayName, const QString& iconPath, Factory factory);
    /// A new block owned by `parent`; null for a type that is not registered.
    AbstractBlock* CreateBlock(BlockType type, QWidget* parent) const;
    /// In no defined order.
    QList<BlockType> GetRegisteredTypes() const;
    QString GetDisplayName(BlockType type) const;
    QString GetIconPath(BlockType type) const;

private:
    BlockRegistry() = default;

    QHash<BlockType, BlockInfo> m_blocks;
};

} // namespace hx::ui::widgets
