/*
 * Fills the block registry with one factory for each built-in kind, after which blocks can be
 * created from a type alone. It has to run before a note is loaded, because the editor leaves out
 * a block whose type has no factory.
 */
#include "framework/notes/BasicBlocks.h"

#include "framework/notes/BlockRegistry.h"
#include "framework/notes/blocks/AudioBlock.h"
#include "framework/notes/blocks/CheckListBlock.h"
#include "framework/notes/blocks/GifBlock.h"
#include "framework/notes/blocks/ImageBlock.h"
#include "framework/notes/blocks/MarkdownBlock.h"

#include <QtGlobal>

namespace hx::ui::widgets {

namespace {

// The lambda captures nothing, so one factory can be called again and again, each call giving a
// new block that belongs to the parent passed in.
template <typename Block>
BlockRegistry::Factory FactoryOf()
{
    return [](QWidget* parent) -> AbstractBlock* { return new Block(parent); };
}

} // namespace

void RegisterBasicBlocks()
{
    // The names are only marked for translation here and are translated when asked for, so they
    // follow a later change of language. Their context must match the one that GetDisplayName()
    // looks up. The empty braces are the icon path, so GetIconPath() returns an empty string for
    // these kinds.
    BlockRegistry& registry = BlockRegistry::Get();
    registry.RegisterBlockType(BlockType::Markdown, QT_TRANSLATE_NOOP("hx::ui::widgets::BlockRegistry", "Text"), {},
                               FactoryOf<MarkdownBlock>());
    registry.RegisterBlockType(BlockType::Audio, QT_TRANSLATE_NOOP("hx::ui::widgets::BlockRegistry", "Audio"), {},
                               FactoryOf<AudioBlock>());
    registry.RegisterBlockType(BlockType::Image, QT_TRANSLATE_NOOP("hx::ui::widgets::BlockRegistry", "Image"), {},
                               FactoryOf<ImageBlock>());
    registry.RegisterBlockType(BlockType::Gif, QT_TRANSLATE_NOOP("hx::ui::widgets::BlockRegistry", "GIF"), {},
                               FactoryOf<GifBlock>());
    registry.RegisterBlockType(BlockType::Checklist, QT_TRANSLATE_NOOP("hx::ui::widgets::BlockRegistry", "Checklist"),
                               {}, FactoryOf<CheckListBlock>());
}

} // namespace hx::ui::widgets
