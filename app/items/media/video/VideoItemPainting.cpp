/*
 * Chooses and draws what a video item shows, preferring a valid frame from the player to the still
 * that was decoded in process. Player frames are turned by whatever rotation is still left to do,
 * while the still is drawn as it is. With neither at hand, the state that loading and playback
 * leave in the shared Self decides between a notice, a loading overlay and a plain fill.
 * MarkPictureChanged() is how the playback and file code has a new picture repainted and
 * announced.
 */
#include "app/items/media/video/VideoItem.h"
#include "app/items/media/video/VideoItemSelf.h"
#include "app/items/media/video/VideoOverlays.h"
#include "app/media/VideoInfo.h"
#include "app/media/VideoRotation.h"
#include "framework/ui/UiHelpers.h"

#include <QPainter>

namespace {

constexpr QColor kReleasedVideoFill(40, 40, 40);
constexpr float kMinCountedItemScale = 0.01f;

// An item scale of 0.01 or less counts as 1, so that it cannot shrink the product to nothing: at a
// view scale of 2, an item scale of 0.005 gives 2.
qreal OnScreenScaleOf(const BaseRectItem& item)
{
    return item.GetViewScale() * (item.GetScale() > kMinCountedItemScale ? item.GetScale() : 1);
}

} // namespace

const QPixmap& VideoItem::GetFrame()
{
    Self& self = *m_self;
    if (!self.playerFrame.isValid())
        return self.still;
    // Converted when first asked for, then kept. TakeUprightTurn() empties it when the turn
    // changes, so that the same frame is turned anew.
    if (self.playerPixmap.isNull())
        self.playerPixmap =
            QPixmap::fromImage(videorotation::Turned(self.playerFrame.toImage(), self.TurnLeftOf(self.playerFrame)));
    return self.playerPixmap;
}

bool VideoItem::IsAwaitingPicture() const
{
    const Self& self = *m_self;
    return self.still.isNull() && !self.playerFrame.isValid() && !self.unreadable && !IsFileMissing();
}

bool VideoItem::IsUnreadable() const
{
    return m_self->unreadable;
}

void VideoItem::MarkPictureChanged()
{
    MarkPreviewDirty();
    Redraw();
    emit pictureChanged();
}

void VideoItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Past the image item, whose picture this item draws in its own way.
    BaseRectItem::paint(painter, option, widget); // NOLINT(bugprone-parent-virtual-call)
    if (IsFileMissing()) {
        DrawMissingFilePlaceholder(painter);
    } else if (IsReencoding()) {
        m_self->cancelButtonRect = videooverlays::DrawProgress(painter, rect(), OnScreenScaleOf(*this),
                                                               tr("Re-encoding to H.264..."), m_self->reencodePercent);
        // Returns early, so that the decorations which the other branches end with are not drawn
        // over the progress.
        DrawOptionalImageBorder(painter);
        return;
    } else {
        DrawVideoPicture(painter);
    }
    DrawDecorations(painter);
}

void VideoItem::DrawVideoPicture(QPainter* painter)
{
    const Self& self = *m_self;
    // A picture at hand goes before every notice, even for an unreadable file. Only a cropped
    // video needs the pixmap of GetFrame(); an uncropped one paints the player's frame without
    // that conversion.
    if (IsCropped() && !GetFrame().isNull())
        DrawPicture(painter, GetFrame());
    else if (self.playerFrame.isValid() || !self.still.isNull())
        DrawUncroppedPicture(painter);
    else if (self.unreadable)
        DrawUnreadableNotice(painter);
    else if (!self.player.IsReleased())
        videooverlays::DrawLoading(painter, rect(), OnScreenScaleOf(*this), tr("Loading frame..."));
    else if (kBadCodecs.contains(self.codecName))
        videooverlays::DrawNotice(painter, rect(), OnScreenScaleOf(*this),
                                  tr("Unsupported codec - Re-encode required"));
    else
        painter->fillRect(rect(), kReleasedVideoFill);
}

void VideoItem::DrawUnreadableNotice(QPainter* painter)
{
    painter->fillRect(rect(), kReleasedVideoFill);
    videooverlays::DrawNotice(painter, rect(), OnScreenScaleOf(*this), tr("This video cannot be read"));
}

void VideoItem::DrawUncroppedPicture(QPainter* painter)
{
    Self& self = *m_self;
    painter->save();
    painter->setTransform(GetLocalZoomPanTr(), true);
    if (self.playerFrame.isValid()) {
        // Drawn as the player hands it over into the item turned back, so that it comes out upright.
        const int turn = self.TurnLeftOf(self.playerFrame);
        painter->translate(rect().center());
        painter->rotate(turn);
        // The target is laid out around the origin in the turned system, so a quarter turn swaps
        // its sides: for an item 90 wide and 160 high, a target of 160 by 90 covers the item once
        // rotated by 90 degrees.
        QRectF target(QPointF(), turn % 180 ? rect().size().transposed() : rect().size());
        target.moveCenter({});
        self.playerFrame.paint(painter, target, {Qt::transparent, Qt::KeepAspectRatio});
    } else {
        // Fits the whole still into the item, centred: one of 320 by 180 in an item of 100 by 100
        // is drawn at 100 by 56.25.
        QRectF target(QPointF(), QSizeF(self.still.size()).scaled(rect().size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        hx::ui::DrawPicture(*painter, target, self.still, self.still.rect());
    }
    painter->restore();
}
