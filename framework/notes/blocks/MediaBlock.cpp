/*
 * Holds the media of a block in a ResizableContainer and carries alignment and size to and from
 * the saved note. A grip drag ends in the container's sizeOverrideChanged, which is passed on as
 * contentChanged; sizes set from here go through SetSizeOverride, which emits nothing. Activation
 * and the read-only state are handed to the container, which decides from them whether its grip
 * shows.
 */
#include "framework/notes/blocks/MediaBlock.h"

#include "framework/notes/blocks/ResizableContainer.h"
#include "framework/ui/components/buttons/IconButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace hx::ui::widgets {

namespace {

constexpr int kMaxStoredSidePx = 8192;

} // namespace

Qt::Alignment ToQtAlignment(MediaAlignment alignment)
{
    switch (alignment) {
    case MediaAlignment::Left:
        return Qt::AlignVCenter | Qt::AlignLeft;
    case MediaAlignment::Center:
        return Qt::AlignVCenter | Qt::AlignHCenter;
    case MediaAlignment::Right:
        return Qt::AlignVCenter | Qt::AlignRight;
    }
    // Reached when a note holds a number outside the enumeration, since DeserializeCommon casts
    // whatever integer is stored.
    return Qt::AlignVCenter;
}

MediaBlock::MediaBlock(QWidget* parent)
    : AbstractBlock(parent, Qt::AlignTop)
    , m_container(new ResizableContainer(this))
{
    SetEditorWidget(m_container, 0, {});
    connect(m_container, &ResizableContainer::sizeOverrideChanged, this, &MediaBlock::OnSizeOverrideChanged);
}

void MediaBlock::SetContent(QWidget* content)
{
    m_container->SetContentWidget(content);
}

void MediaBlock::SetAlignment(MediaAlignment alignment)
{
    m_alignment = alignment;
    EditorLayout()->setAlignment(m_container, ToQtAlignment(alignment));
    emit contentChanged();
}

void MediaBlock::OnSizeOverrideChanged()
{
    emit contentChanged();
}

void MediaBlock::OnActivated()
{
    AbstractBlock::OnActivated();
    m_container->SetParentBlockActive(true);
}

void MediaBlock::OnDeactivated()
{
    AbstractBlock::OnDeactivated();
    m_container->SetParentBlockActive(false);
}

void MediaBlock::OnReadOnlyChanged()
{
    m_container->SetResizable(!IsReadOnly());
}

// A picture of 1200 x 801 gives 801 * 600 / 1200 = 400.5, cut to 400, so the container becomes 600
// x 400; one of 300 x 200 keeps its size. The result is an override, so SerializeCommon writes it
// like a size the user chose.
void MediaBlock::SetAutomaticSize(const QSize& mediaSize)
{
    int w = mediaSize.width();
    int h = mediaSize.height();
    if (w > kAutomaticMaxWidthPx) {
        h = int(std::trunc(double(h) * kAutomaticMaxWidthPx / w));
        w = kAutomaticMaxWidthPx;
    }
    m_container->SetSizeOverride(QSize(w, h));
}

QWidget* MediaBlock::CreateToolbar(QWidget* parent)
{
    auto* toolbar = new QWidget(parent);
    auto* layout = new QHBoxLayout(toolbar);
    layout->setContentsMargins(0, 0, 0, 0);

    const std::pair<MediaAlignment, const char*> entries[] = {
        {MediaAlignment::Left, ":/resources/icons/align-left.svg"},
        {MediaAlignment::Center, ":/resources/icons/align-center.svg"},
        {MediaAlignment::Right, ":/resources/icons/align-right.svg"},
    };
    QList<components::IconButton*> buttons;
    for (const auto& [alignment, icon] : entries) {
        auto* button = new components::IconButton(icon, toolbar);
        button->setCheckable(true);
        button->setChecked(alignment == m_alignment);
        buttons.append(button);
        layout->addWidget(button);
    }
    for (int i = 0; i < buttons.size(); ++i) {
        // The alignment is copied because entries ends with this method. A click toggles a
        // checkable button, so the loop sets all of them again; clicking the checked one leaves it
        // checked.
        connect(buttons[i], &QAbstractButton::clicked, this, [this, buttons, i, alignment = entries[i].first] {
            SetAlignment(alignment);
            for (int j = 0; j < buttons.size(); ++j)
                buttons[j]->setChecked(j == i);
        });
    }
    layout->addStretch();
    return toolbar;
}

QJsonObject MediaBlock::SerializeCommon() const
{
    // The enumeration's numbers go into the note, so renumbering MediaAlignment would change the
    // alignment of saved notes.
    QJsonObject data{{"file", m_filePath}, {"alignment", int(m_alignment)}};
    if (m_container->HasSizeOverride()) {
        const QSize size = m_container->GetSizeOverride();
        data.insert("size_override", QJsonObject{{"width", size.width()}, {"height", size.height()}});
    }
    return data;
}

void MediaBlock::DeserializeCommon(const QJsonObject& data)
{
    SetAlignment(MediaAlignment(data.value("alignment").toInt(int(MediaAlignment::Center))));
    if (data.contains("size_override")) {
        const QJsonObject size = data.value("size_override").toObject();
        const int width = size.value("width").toInt(0);
        const int height = size.value("height").toInt(0);
        // A missing or non-positive side leaves the size as it was.
        if (width > 0 && height > 0) {
            // No grip drag gives more than the widest screens; a size from a file beyond that would make the block
            // millions of pixels across, with the rest of the note scrolled out of sight.
            const double scale = std::min(1.0, double(kMaxStoredSidePx) / std::max(width, height));
            // A stored 16384 x 4096 is scaled by 0.5 to 8192 x 2048. The lower limit of 1 matters
            // for long strips: 100000 x 5 would otherwise end with a height of 0.
            m_container->SetSizeOverride(QSize(std::max(1, int(width * scale)), std::max(1, int(height * scale))));
        }
    }
}

} // namespace hx::ui::widgets
