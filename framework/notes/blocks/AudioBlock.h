#pragma once

#include "framework/notes/AbstractBlock.h"

namespace hx::media {
class AudioOutput;
class MediaPlayer;
} // namespace hx::media

namespace hx::ui::components {
class Panel;
}

namespace hx::ui::widgets {

class PlaybackControls;

/// Plays one audio file inside a note, with its own player. Volume, speed, position and whether it played are kept in
/// the note; only a new file counts as a change of the note.
class AudioBlock : public AbstractBlock
{
    Q_OBJECT

public:
    explicit AudioBlock(QWidget* parent = nullptr);
    ~AudioBlock() override;

    BlockType GetBlockType() const override { return BlockType::Audio; }
    QString GetBlockTypeName() const override;
    QJsonObject Serialize() const override;
    void Deserialize(const QJsonObject& data) override;
    QWidget* CreateToolbar(QWidget* parent) override;
    void SetFilePath(const QString& path) override;

    hx::media::MediaPlayer* GetPlayer() const { return m_player; }
    PlaybackControls* GetPlaybackControls() const { return m_controls; }

private:
    void SeekTo(qint64 positionMs);
    void ConnectControls();

    components::Panel* m_panel;
    hx::media::MediaPlayer* m_player;
    hx::media::AudioOutput* m_audioOutput;
    PlaybackControls* m_controls;
    QString m_filePath;
    float m_time = 0;
};

} // namespace hx::ui::widgets
