/*
 * Shows a note as a card on the board, with its title and a preview of its first block, and opens
 * the window that edits it. The card holds copies of both texts, taken from a note store when its
 * id is set, a record is read or a window saves, so that painting never reads the note. Loading
 * and creating cards use the one store that the cards share, while opening is given its store by
 * the caller. A save travels back by signal: the card reads the note again from the window's own
 * store and then tells the view of its board.
 */
#include "app/notes/NoteItem.h"

#include "app/canvas/Canvas.h"
#include "app/items/ItemJsonHelper.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/Project.h"
#include "app/shell/events/NoteSavedEvent.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextDocument>

#include <cmath>

using hx::ui::widgets::BlockType;
using hx::ui::widgets::NoteDocument;

namespace {

const QColor kDefaultNoteColor("#E8B043");
constexpr float kDefaultWidth = 200;
constexpr float kDefaultHeight = 100;
constexpr float kCornerRadius = 8;
/// The cut corner: item units in the shape, device pixels when painted.
constexpr qreal kFoldSize = 20;
constexpr int kTextMarginPx = 8;
constexpr double kFinestLevelScale = 0.7;
constexpr double kMiddleLevelScale = 0.2;

// The two cuts are separate because the card may be scaled differently along each axis. With 2
// across and 1 down, a fold of 20 pixels needs a cut of 10 by 20 item units.
QPolygonF CutCorner(qreal w, qreal h, qreal cutX, qreal cutY)
{
    return QPolygonF({{0, 0}, {w, 0}, {w, h - cutY}, {w - cutX, h}, {0, h}});
}

QPen FoldPen(const QColor& colour)
{
    return QPen(QBrush(colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

/// Below this the title is no longer read at a glance, and it is cut at the card's edge instead.
constexpr qreal kSmallestTitlePt = 6;
// Each step halves the range of sizes: six of them narrow 6 to 18 pt down to less than 0.2 pt.
constexpr int kTitleFitSteps = 6;

/// `font`, or a smaller size of it where the whole of `title`, wrapped, would not fit `area`: the title keeps its
/// size on screen at every zoom, and on a card small on screen its last lines were cut off.
QFont FittedTitleFont(QFont font, const QString& title, const QRect& area, int flags)
{
    // Wrapping makes a long title taller, but a single word that cannot be wrapped makes it wider,
    // so both sides are checked.
    const auto fits = [&](const QFont& candidate) {
        const QRect needed = QFontMetrics(candidate).boundingRect(area, flags, title);
        return needed.height() <= area.height() && needed.width() <= area.width();
    };
    // A font whose size was set in pixels reports a point size of -1, and so is returned unchanged
    // too.
    if (font.pointSizeF() <= kSmallestTitlePt || fits(font))
        return font;
    qreal large = font.pointSizeF();
    qreal small = kSmallestTitlePt;
    font.setPointSizeF(small);
    if (!fits(font))
        return font;
    // Throughout, `small` is a size that fits and `large` one that does not. If 18 pt is too large
    // and 10 pt just fits, the sizes tried are 12, 9, 10.5, 9.75, 10.125 and 9.9375, and the last
    // is kept.
    for (int step = 0; step < kTitleFitSteps; ++step) {
        const qreal middle = (small + large) / 2;
        font.setPointSizeF(middle);
        (fits(font) ? small : large) = middle;
    }
    // The size tried last may have been one that did not fit.
    font.setPointSizeF(small);
    return font;
}

} // namespace

NoteItem::NoteItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
{
    SetAllowsNonUniformScaling(true);
    SetDefaultUniformScaling(false);
    SetDefaultCornerRadius(kCornerRadius);
    SetDefaultBorderWidth(1);
    SetDefaultBackgroundColor(kDefaultNoteColor);
    SetDefaultBorderColor(hx::ui::GetBorderColorFor(kDefaultNoteColor));
    ResetBorderAndBackgroundStyle();
    SetBorderWidth(1);
    SetDrawGrayscale(false);
    SetWidth(kDefaultWidth);
    SetHeight(kDefaultHeight);
    // Comes on top of the defaults because it also sets the fold and text colours that painting
    // uses.
    SetNoteColor(kDefaultNoteColor);
}

// ---- The record ----

QJsonObject NoteItem::CreateJsonData(const QUuid& uid, const QPointF& pos)
{
    // A temporary card, made only to be written out as a record. The id is assigned directly,
    // since SetNoteId() would read the new note back for a title and preview that are thrown away
    // with the card. The note itself stays in the store; without a store the record names no note.
    NoteItem card(uid);
    if (s_storage)
        card.m_noteId = s_storage->CreateNote(tr("Untitled Note"));
    card.SetItemTransform(QTransform::fromTranslate(pos.x(), pos.y()));
    return card.Serialize(false);
}

QJsonObject NoteItem::Serialize(bool newUid) const
{
    QJsonObject record = BaseRectItem::Serialize(newUid);
    // A card without a note leaves the key out, and Deserialize() then keeps whatever id the card
    // has.
    if (!m_noteId.isNull())
        record.insert("noteId", m_noteId.toString(QUuid::WithoutBraces));
    return record;
}

void NoteItem::Deserialize(const QJsonObject& record, bool skipUid, bool skipTransform)
{
    BaseRectItem::Deserialize(record, skipUid, skipTransform);
    if (record.contains("noteId"))
        m_noteId = QUuid::fromString(record.value("noteId").toString());
    // Boards written before kept a copy of the title in the card's record: it stands only where no note gives one.
    if (const QJsonValue kept = ItemJsonHelper(record).GetValue(QStringLiteral("displayTitle"));
        kept.isString() && (!s_storage || m_noteId.isNull()))
        m_displayTitle = kept.toString();
    // Must follow the reading of the id, by which the title is looked up. Only the title is read
    // here: the preview waits for SetNoteId() or one of the other refreshes.
    RefreshTitle();
}

// ---- Properties ----

void NoteItem::SetNoteId(const QUuid& id)
{
    // With no store to read from, all that follows is that the preview of the former note is
    // dropped; the title stays as it was.
    m_noteId = id;
    // One read for the title and the preview: a board opens hundreds of notes.
    if (s_storage)
        RefreshFrom(*s_storage);
    else
        RefreshFirstBlockContent();
}

void NoteItem::SetDisplayTitle(const QString& title)
{
    m_displayTitle = title;
    update();
}

QColor NoteItem::GetNoteColor() const
{
    return brush().color();
}

void NoteItem::SetNoteColor(const QColor& color)
{
    // The brush is what paint() fills the card with and what GetNoteColor() returns, so it has to
    // change together with the background property. Fold, border and text colours are derived from
    // the same colour and would clash with it if set apart.
    setBrush(QBrush(color));
    SetBackgroundColor(color);
    m_foldColor = hx::ui::GetBorderColorFor(color);
    SetBorderColor(m_foldColor);
    m_textColor = hx::ui::GetTextColorFor(color);
    update();
}

// ---- Reading the note ----

void NoteItem::RefreshTitle()
{
    // Without a store or a note the title in hand is kept, which lets a title from an old record
    // survive.
    if (s_storage && !m_noteId.isNull())
        m_displayTitle = s_storage->GetNoteTitle(m_noteId);
    update();
}

void NoteItem::RefreshFirstBlockContent()
{
    // Sets the preview without asking for a repaint, unlike RefreshFrom().
    m_preview = s_storage && !m_noteId.isNull() ? PreviewOf(s_storage->LoadNote(m_noteId)) : std::nullopt;
}

// Takes the store as an argument because a window that saved the note may be using another one
// than the cards share. A card without a note loses its preview but keeps its title.
void NoteItem::RefreshFrom(const NoteStorage& storage)
{
    if (m_noteId.isNull()) {
        m_preview.reset();
    } else {
        const NoteDocument document = storage.LoadNote(m_noteId);
        m_displayTitle = document.GetTitle();
        m_preview = PreviewOf(document);
    }
    update();
}

// Only the first block counts. A note that is empty, or starts with a block of another type, has
// no preview, and the card then shows the title alone, without a separator.
std::optional<NoteItem::Preview> NoteItem::PreviewOf(const NoteDocument& document)
{
    const QList<NoteDocument::SerializedBlock> blocks = document.GetBlocks();
    if (blocks.isEmpty())
        return std::nullopt;
    const NoteDocument::SerializedBlock& first = blocks.first();
    Preview preview;
    if (first.type == BlockType::Markdown) {
        hx::ui::widgets::BoundedTextDocument text;
        text.setHtml(first.data.value("html").toString());
        preview.text = text.toPlainText().trimmed();
        return preview;
    }
    if (first.type == BlockType::Image) {
        preview.imagePath = first.data.value("file").toString();
        // Kept with the path as part of the image request, so a picture that changes on disk is
        // asked for with its new time once the note is read again.
        preview.imageMtimeSecs = QFileInfo(preview.imagePath).lastModified().toSecsSinceEpoch();
        return preview;
    }
    return std::nullopt;
}

// ---- Opening ----

void NoteItem::OpenNote(NoteStorage* storage)
{
    if (!storage || m_noteId.isNull())
        return;
    // One window for each note: two would each write their own copy, and the last one closed would win.
    NoteEditorWindow* window = NoteEditorWindow::Find(m_noteId, *storage);
    if (!window) {
        Canvas* canvas = Canvas::FromItem(this);
        // The window has no parent and nobody here keeps it: it deletes itself on closing, and
        // until then Find() is the way back to it.
        window = new NoteEditorWindow(canvas ? canvas->GetUndoGroup() : nullptr, nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (const Project* project = Project::GetCurrent(); project && project->IsValid())
            window->SetContentBaseDir(project->GetContentFolder().absolutePath());
        // A read-only board's note is shown, never written.
        window->FollowBoard(canvas);
        window->OpenNote(m_noteId, storage);
        // With no place of its own the window would open in a corner of the screen, away from its board.
        if (!window->HasSavedGeometry())
            hx::ui::PlaceWindowOver(window, canvas ? canvas->window() : nullptr);
    }
    // Opening the note again from the same card finds the same window, and a second connection
    // would refresh the card twice for each save.
    connect(window, &NoteEditorWindow::noteSaved, this, &NoteItem::OnNoteSaved, Qt::UniqueConnection);
    hx::ui::BringWindowToFront(window);
}

void NoteItem::OnNoteSaved(const QUuid& noteId)
{
    // The window is taken from the signal's sender, so this works only as a slot. The id is
    // compared because the card may have been given another note since it connected.
    const auto* window = qobject_cast<NoteEditorWindow*>(sender());
    if (noteId != m_noteId || !window || !window->GetNoteStorage())
        return;
    NoteStorage* storage = window->GetNoteStorage();
    RefreshFrom(*storage);
    // Sent, not posted: the store is alive now, and may not be once the event loop runs again.
    if (ItemHost* canvas = GetOwningCanvas()) {
        // sendEvent() returns only after delivery and does not take ownership, so the event can
        // live on the stack.
        NoteSavedEvent event(storage, m_noteId, GetUID());
        QCoreApplication::sendEvent(canvas->GetView(), &event);
    }
}

// ---- Shape and painting ----

QPainterPath NoteItem::shape() const
{
    QPainterPath path;
    const qreal w = GetWidth();
    const qreal h = GetHeight();
    // A card smaller than the fold stays a rectangle: at a width of 15 the cut would put a corner
    // at -5, outside the card.
    if (w < kFoldSize || h < kFoldSize)
        path.addRect(0, 0, w, h);
    else
        path.addPolygon(CutCorner(w, h, kFoldSize, kFoldSize));
    path.closeSubpath();
    return path;
}

int NoteItem::GetImageBlockLOD() const
{
    const ItemHost* canvas = GetOwningCanvas();
    if (!canvas)
        return 2;
    // The board's zoom times the card's own scale: 0.5 and 1.2 give 0.6, which is level 1. The
    // limits belong to the finer level, so exactly 0.7 gives level 0. A card on no board takes the
    // coarsest.
    const double scale = double(canvas->ViewScale()) * GetScale();
    return scale >= kFinestLevelScale ? 0 : scale >= kMiddleLevelScale ? 1 : 2;
}

void NoteItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    const QTransform world = painter->worldTransform();
    // The length of each row of the matrix is the scale along that axis, even under rotation: a
    // quarter turn at zoom 2 has m11 = 0 and m12 = 2, which gives 2. Both are divisors below,
    // hence the early return on zero.
    const qreal sx = std::abs(std::hypot(world.m11(), world.m12()));
    const qreal sy = std::abs(std::hypot(world.m21(), world.m22()));
    if (sx <= 0 || sy <= 0)
        return;
    const qreal w = GetWidth();
    const qreal h = GetHeight();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, IsAntialiased());
    painter->setPen(GetBorderWidth() > 0 ? pen() : QPen(Qt::NoPen));
    painter->setBrush(brush());
    ApplyClipping(painter);
    painter->drawPolygon(CutCorner(w, h, kFoldSize / sx, kFoldSize / sy));

    // Undoes the scale but not the rotation, so that fold, margins and text keep their size at
    // every zoom. A card of 200 by 100 at zoom 1.5 is from here on 300 by 150.
    painter->scale(1 / sx, 1 / sy);
    const QSizeF device(w * sx, h * sy);
    PaintFold(*painter, device);
    if (!m_displayTitle.isEmpty())
        PaintTitleAndPreview(*painter, device);
    painter->restore();
}

void NoteItem::PaintFold(QPainter& painter, const QSizeF& size) const
{
    const qreal W = size.width();
    const qreal H = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_foldColor);
    // The flap lies inside the cut: on 300 by 150 its corners are (280, 150), (300, 130) and (280,
    // 130). The line drawn after it marks the slanted edge even when the card has no border.
    painter.drawPolygon(QPolygonF({{W - kFoldSize, H}, {W, H - kFoldSize}, {W - kFoldSize, H - kFoldSize}}),
                        Qt::OddEvenFill);
    painter.setPen(FoldPen(m_foldColor));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(W - kFoldSize, H), QPointF(W, H - kFoldSize));
}

// Expects a painter whose scale has been undone, with `size` in its units. It leaves its own clip
// behind, which the restore() in paint() removes.
void NoteItem::PaintTitleAndPreview(QPainter& painter, const QSizeF& size)
{
    const qreal W = size.width();
    const qreal H = size.height();
    const int flags = Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap;
    const int aw = int(W) - 2 * kTextMarginPx;
    const int ah = int(H) - 2 * kTextMarginPx;
    const QFont titleFont = FittedTitleFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_LARGE), m_displayTitle,
                                            QRect(kTextMarginPx, kTextMarginPx, aw, ah), flags);
    painter.setFont(titleFont);
    painter.setPen(m_textColor);
    painter.drawText(QRectF(kTextMarginPx, kTextMarginPx, W - 2 * kTextMarginPx, H - 2 * kTextMarginPx), flags,
                     m_displayTitle);

    // Replaces the clip that the title was drawn under with the cut outline, so that the separator
    // and preview cannot run over the missing corner.
    painter.setClipPath(QPainterPath(), Qt::NoClip);
    QPainterPath outline;
    outline.addPolygon(CutCorner(W, H, kFoldSize, kFoldSize));
    painter.setClipPath(outline);

    if (!m_preview)
        return;
    // Measured with the same font, area and flags as the title was drawn with; otherwise the
    // separator would not lie below its last line.
    const int titleHeight = QFontMetrics(titleFont)
                                .boundingRect(QRect(kTextMarginPx, kTextMarginPx, aw, ah), flags, m_displayTitle)
                                .height();
    // The title starts at the margin of 8, the separator lies 4 below its end and the content 4
    // below that. On a height of 150 with a title of 40, the separator is at 52 and the content
    // runs from 56 to 146, which leaves 4 at the bottom.
    const int contentTop = titleHeight + 16;
    const int contentHeight = ah - titleHeight - 4;
    const int separatorY = titleHeight + 12;
    painter.setPen(FoldPen(m_foldColor));
    painter.drawLine(QPointF(kTextMarginPx, separatorY), QPointF(aw + kTextMarginPx, separatorY));

    if (m_preview->imagePath.isEmpty()) {
        if (!m_preview->text.isEmpty()) {
            painter.setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_BODY));
            painter.setPen(m_textColor);
            painter.drawText(QRectF(kTextMarginPx, contentTop, aw, contentHeight), flags, m_preview->text);
        }
        return;
    }
    PaintPreviewImage(painter, QRectF(kTextMarginPx, contentTop, aw, contentHeight));
}

void NoteItem::PaintPreviewImage(QPainter& painter, const QRectF& area)
{
    hx::ImageDiskLodCache::Request request;
    request.sourcePath = m_preview->imagePath;
    request.sourceMtimeSecs = m_preview->imageMtimeSecs;
    request.level = GetImageBlockLOD();
    request.grayscale = false;
    request.requester = quintptr(this);
    // Nothing is drawn while there is no pixmap; the callback asks for a repaint, which comes
    // through here again. The card may be deleted before that, hence the guarded pointer.
    const QSharedPointer<QPixmap> pixmap =
        hx::ImageDiskLodCache::Get().AcquireOrRequest(request, [card = QPointer(this)] {
            if (card)
                card->update();
        });
    // A tall title can use up the room: on a height of 60 with a title of 40 the area is 0 high.
    if (!pixmap || pixmap->isNull() || area.width() <= 0 || area.height() <= 0)
        return;
    // Fitted whole, centred across and aligned to the top: a picture of 400 by 200 in an area of
    // 284 by 90 becomes 180 by 90, moved 52 to the right.
    const QSizeF scaled = QSizeF(pixmap->size()).scaled(area.size(), Qt::KeepAspectRatio);
    hx::ui::DrawPicture(
        painter, QRectF(area.x() + (area.width() - scaled.width()) * 0.5, area.y(), scaled.width(), scaled.height()),
        *pixmap, QRectF(pixmap->rect()));
}

// ---- Creation by dragging ----

void NoteItem::UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
}

void NoteItem::UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current)
{
    // A mere click gives a card of the default size with its top left corner at the point clicked.
    if (IsCreationClick(start, current)) {
        SetWidth(kDefaultWidth);
        SetHeight(kDefaultHeight);
        SetItemTransform(QTransform::fromTranslate(start.x(), start.y()));
        return;
    }
    // Lets the drag go in any direction: from (300, 200) to (100, 150) gives a card of 200 by 50
    // at (100, 150), subject to the minimum size.
    const QRectF r = QRectF(start, current).normalized();
    SetWidth(std::max(float(r.width()), MIN_SIZE));
    SetHeight(std::max(float(r.height()), MIN_SIZE));
    SetItemTransform(QTransform::fromTranslate(r.left(), r.top()));
}

void NoteItem::UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current)
{
    // Size and place follow from the two points alone, so the last call settles them whatever the
    // earlier ones set.
    UpdateItemFromMouseDragPositions(start, current);
}
