/*
 * Fills a dropdown with a "None" entry followed by the animation tags, with the id of each stored
 * as item data. A change of the current entry is passed on as tagSelected() with that id, while
 * SetTags() blocks signals as it refills the list.
 */
#include "app/board/widgets/AnimationTagDropdown.h"

#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace {

constexpr int kIconSidePx = 12;
constexpr qreal kCornerRadiusPx = 2;
/// What a tag without a colour of its own is drawn in.
constexpr QColor kDefaultTagColor(120, 200, 255);

} // namespace

AnimationTagDropdown::AnimationTagDropdown(QWidget* parent)
    : Dropdown(parent)
{
    SetTags({}, {});
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit tagSelected(SelectedTagId()); });
}

void AnimationTagDropdown::SetTags(const QList<hx::paint::AnimationTag>& tags, const QUuid& selectedId)
{
    const QSignalBlocker blocker(this);
    clear();
    addItem(tr("None"), QVariant::fromValue(QUuid()));
    // Stays at "None" when the id is null or matches no tag. Otherwise it becomes the row just
    // added: after the second tag count() is 3, so row 2.
    int selected = 0;
    for (const hx::paint::AnimationTag& tag : tags) {
        addItem(TagColorIcon(tag.color), tag.name, QVariant::fromValue(tag.id));
        if (!selectedId.isNull() && tag.id == selectedId)
            selected = count() - 1;
    }
    setCurrentIndex(selected);
}

QUuid AnimationTagDropdown::SelectedTagId() const
{
    return currentData().value<QUuid>();
}

QIcon AnimationTagDropdown::TagColorIcon(const QColor& color)
{
    QPixmap square(kIconSidePx, kIconSidePx);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.isValid() ? color : kDefaultTagColor);
    // Half a pixel is left free on each side of the 12 px icon, hence 11.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), kCornerRadiusPx, kCornerRadiusPx);
    painter.end();
    return QIcon(square);
}

void AnimationTagDropdown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    Dropdown::changeEvent(event);
}

void AnimationTagDropdown::Translate()
{
    // The other entries show the tags' own names, which aren't translated.
    if (count() > 0)
        setItemText(0, tr("None"));
}
