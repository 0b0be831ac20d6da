/*
 * Shows a still image with an optional caption below it. The picture read from the path sets the
 * container's aspect ratio and, unless the size was overridden, its automatic size. Path and
 * caption are kept as members beside the widgets, and the caption is stored from there.
 */
#include "framework/notes/blocks/ImageBlock.h"

#include "framework/imagecache/UprightImages.h"
#include "framework/notes/blocks/MediaPreviewWidgets.h"
#include "framework/notes/blocks/ResizableContainer.h"

#include <QLabel>
#include <QVBoxLayout>

namespace hx::ui::widgets {

ImageBlock::ImageBlock(QWidget* parent)
    : MediaBlock(parent)
    , m_preview(new ImagePreviewWidget(this))
    , m_captionLabel(new QLabel(this))
{
    SetContent(m_preview);
    m_preview->SetActive(false);
    // The caption comes from the note file, which may have come from anyone: its markup is shown, never followed.
    m_captionLabel->setTextFormat(Qt::PlainText);
    m_captionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_captionLabel->setStyleSheet("color: gray; font-style: italic;");
    m_captionLabel->hide();
    EditorLayout()->addWidget(m_captionLabel, 0);
    SetAlignment(MediaAlignment::Center);
}

QString ImageBlock::GetBlockTypeName() const
{
    return tr("Image");
}

void ImageBlock::SetFilePath(const QString& path)
{
    // Stored before reading, so a file that cannot be read still keeps its name here.
    m_filePath = path;
    if (path.isEmpty()) {
        m_preview->SetPixmap({});
        return;
    }
    // Upright, as a phone photo is on the board, and its size with it.
    if (const QPixmap pixmap = QPixmap::fromImage(upright::ReadImage(path)); !pixmap.isNull()) {
        m_preview->SetPixmap(pixmap);
        GetContainer()->SetAspectRatio(m_preview->AspectRatio());
        if (!GetContainer()->HasSizeOverride())
            SetAutomaticSize(pixmap.size());
    }
    emit contentChanged();
}

// The caption lines up with the image, so both change together.
void ImageBlock::SetAlignment(MediaAlignment alignment)
{
    m_captionLabel->setAlignment(ToQtAlignment(alignment));
    MediaBlock::SetAlignment(alignment);
}

void ImageBlock::SetCaption(const QString& caption)
{
    m_caption = caption;
    m_captionLabel->setText(caption);
    m_captionLabel->setVisible(!caption.isEmpty());
}

QJsonObject ImageBlock::Serialize() const
{
    QJsonObject data = SerializeCommon();
    // An empty caption leaves the key out; on loading, a missing key reads as an empty string,
    // which hides the label again.
    if (!m_caption.isEmpty())
        data.insert("caption", m_caption);
    return data;
}

void ImageBlock::Deserialize(const QJsonObject& data)
{
    SetFilePath(data.value("file").toString());
    SetCaption(data.value("caption").toString());
    // Comes last, after the picture has set its ratio and any automatic size.
    DeserializeCommon(data);
}

} // namespace hx::ui::widgets
