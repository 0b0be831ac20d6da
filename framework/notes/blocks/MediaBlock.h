#pragma once

#include "framework/notes/AbstractBlock.h"

namespace hx::ui::widgets {

class ResizableContainer;

enum class MediaAlignment { Left = 0, Center = 1, Right = 2 };

/// Qt::AlignVCenter with the horizontal flag of `alignment`; alone for a value outside the enumeration.
Qt::Alignment ToQtAlignment(MediaAlignment alignment);

/// What the image and GIF blocks share: their media in a resizable container, aligned left, centre or right, and the
/// size the user chose, all kept in the note.
class MediaBlock : public AbstractBlock
{
    Q_OBJECT

public:
    /// Media are at most this wide when they first load.
    static constexpr int kAutomaticMaxWidthPx = 600;

    explicit MediaBlock(QWidget* parent);

    virtual void SetAlignment(MediaAlignment alignment);
    MediaAlignment GetAlignment() const { return m_alignment; }
    QString GetFilePath() const { return m_filePath; }
    ResizableContainer* GetContainer() const { return m_container; }

    /// Three buttons, one checked for the current alignment.
    QWidget* CreateToolbar(QWidget* parent) override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    void OnReadOnlyChanged() override;
    /// "file", "alignment" and, when there is one, "size_override".
    QJsonObject SerializeCommon() const;
    /// Alignment and saved size; call it after SetFilePath(), so that a saved size replaces the automatic one.
    void DeserializeCommon(const QJsonObject& data);
    /// Media wider than the limit are scaled down to it.
    void SetAutomaticSize(const QSize& mediaSize);
    void SetContent(QWidget* content);

    QString m_filePath;

private:
    void OnSizeOverrideChanged();

    ResizableContainer* m_container;
    MediaAlignment m_alignment = MediaAlignment::Center;
};

} // namespace hx::ui::widgets
