#pragma once

#include "framework/notes/blocks/MediaBlock.h"

class QMovie;
class QTimer;

namespace hx::ui::components {
class Panel;
}

namespace hx::ui::widgets {

class GifPreviewWidget;
class PlaybackControls;

/// An animated GIF in a note, with playback controls that float over it while the pointer is inside or the block is
/// active. The frame it was paused on is kept in the note.
class GifBlock : public MediaBlock
{
    Q_OBJECT

public:
    /// Only the last position of a quick drag of the seek bar is applied.
    static constexpr int kSeekDebounceMs = 15;

    explicit GifBlock(QWidget* parent = nullptr);

    BlockType GetBlockType() const override { return BlockType::Gif; }
    QString GetBlockTypeName() const override;
    QJsonObject Serialize() const override;
    void Deserialize(const QJsonObject& data) override;
    /// Replaces the movie, which starts from its first frame.
    void SetFilePath(const QString& path) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnEnter() override;
    void OnLeave() override;

    QMovie* GetMovie() const { return m_movie; }
    PlaybackControls* GetPlaybackControls() const { return m_controls; }
    QWidget* GetControlsPanel() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void UpdateControlsVisibility();
    void PositionControlsOverlay();
    void OnSeekDebounceTimeout();
    void OnFrameChanged(int frame);
    void JumpTo(int frame);
    void ShowState();

    QMovie* m_movie = nullptr;
    GifPreviewWidget* m_preview;
    PlaybackControls* m_controls = nullptr;
    components::Panel* m_controlsPanel = nullptr;
    QTimer* m_seekTimer;
    float m_pendingSeek = 0;
    bool m_pointerInside = false;
    bool m_active = false;
};

} // namespace hx::ui::widgets
