#pragma once

#include "framework/notes/blocks/MediaBlock.h"

class QLabel;

namespace hx::ui::widgets {

class ImagePreviewWidget;

/// A still image in a note, with a caption when the note holds one.
class ImageBlock : public MediaBlock
{
    Q_OBJECT

public:
    explicit ImageBlock(QWidget* parent = nullptr);

    BlockType GetBlockType() const override { return BlockType::Image; }
    QString GetBlockTypeName() const override;
    QJsonObject Serialize() const override;
    void Deserialize(const QJsonObject& data) override;
    /// A file that cannot be read keeps the picture shown before; its path is kept all the same.
    void SetFilePath(const QString& path) override;
    void SetAlignment(MediaAlignment alignment) override;

    void SetCaption(const QString& caption);
    QString GetCaption() const { return m_caption; }
    ImagePreviewWidget* GetPreview() const { return m_preview; }

private:
    ImagePreviewWidget* m_preview;
    QLabel* m_captionLabel;
    QString m_caption;
};

} // namespace hx::ui::widgets
