/*
 * Shows key holds and animation tags in modal dialogs and passes accepted values on to the
 * document. Each dialog is created on first use and then reused, so its fields are set again
 * before every exec(). Playback is stopped before a dialog opens. Creating and editing tags share
 * AskForTag, which stores nothing itself: its caller adds or updates the returned tag through an
 * undoable call, and an empty result leaves the document as it is.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/panels/KeyPropertiesDialog.h"
#include "framework/paint/panels/TagPropertiesDialog.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"

#include <algorithm>
#include <array>

namespace hx::paint {

namespace {

/// New tags take their colours from here in turn.
const std::array<QColor, 8>& TagPalette()
{
    static const std::array<QColor, 8> palette = {
        QColor(120, 200, 255), QColor(255, 170, 90),  QColor(150, 220, 130), QColor(230, 130, 200),
        QColor(255, 215, 90),  QColor(150, 160, 255), QColor(110, 220, 210), QColor(240, 130, 120),
    };
    return palette;
}

} // namespace

KeyPropertiesDialog* TimelineWidget::EnsureKeyPropertiesDialog()
{
    if (!m_keyDialog)
        m_keyDialog = new KeyPropertiesDialog(DialogParent());
    return m_keyDialog;
}

TagPropertiesDialog* TimelineWidget::EnsureTagDialog()
{
    if (!m_tagDialog)
        m_tagDialog = new TagPropertiesDialog(DialogParent());
    return m_tagDialog;
}

void TimelineWidget::ShowKeyProperties(int row, PaintLayer* layer, int frame)
{
    if (!layer || frame < 0 || !m_document)
        return;
    StopIfPlaying();
    const QPointer<TimelineWidget> self(this);
    const QPointer<PaintLayer> guard(layer);
    KeyPropertiesDialog* dialog = EnsureKeyPropertiesDialog();
    dialog->SetKey(frame, layer->HasHoldAt(frame), layer->HoldFramesAt(frame));
    dialog->exec();
    // The dialog's event loop may have taken the timeline, the document or the layer away.
    if (!self || !guard || !dialog || !dialog->WasAccepted())
        return;
    // Goes by row and frame, not by layer: the dialog shows the hold of one layer's key, but
    // ApplyKeyHold sets the accepted hold on all keys that KeysAt finds there.
    ApplyKeyHold(row, frame, dialog->HoldEnabled(), dialog->HoldFrames());
}

std::optional<AnimationTag> TimelineWidget::AskForTag(const QString& title, const AnimationTag& tag)
{
    const QPointer<TimelineWidget> self(this);
    TagPropertiesDialog* dialog = EnsureTagDialog();
    dialog->SetTitle(title);
    // Under a locked length TimelineExtent() is just that length, so a tag that already ends later
    // raises the maximum: length 24 and a tag ending at 30 give 30.
    dialog->SetFrameMaximum(std::max(TimelineExtent(), tag.end));
    dialog->SetTag(tag);
    dialog->exec();
    if (!self || !m_document || !dialog || !dialog->WasAccepted())
        return std::nullopt;
    AnimationTag edited = dialog->Tag();
    if (edited.name.isEmpty())
        return std::nullopt;
    return edited;
}

void TimelineWidget::CreateTagFromRange()
{
    if (!m_document)
        return;
    // Stopping returns to the start of the range, so only playback that runs is stopped: the current frame of a
    // paused or stopped timeline is the tag's proposed span.
    StopIfPlaying();
    int first = m_document->CurrentFrame();
    int last = first;
    if (IsRangeEnabled()) {
        first = std::min(PlaybackStart(), PlaybackEnd());
        last = std::max(PlaybackStart(), PlaybackEnd());
    } else if (const QList<KeyRef> keys = LiveKeySelection(); !keys.isEmpty()) {
        // minmax needs a non-empty list, which the branch condition ensures. Keys selected at
        // frames 5, 12 and 8 propose a tag from 5 to 12.
        const auto [low, high] = std::ranges::minmax(keys, {}, &KeyRef::frame);
        first = low.frame;
        last = high.frame;
    }
    const qsizetype count = m_document->Tags().size();
    AnimationTag tag;
    tag.id = QUuid::createUuid();
    tag.start = std::max(0, first);
    tag.end = std::max(0, last);
    tag.name = tr("Tag %1").arg(count + 1);
    // The count before adding picks the colour and wraps past the last entry: with 8 tags present
    // the new one is offered as Tag 9 with palette entry 0.
    tag.color = TagPalette()[size_t(count % qsizetype(TagPalette().size()))];
    const std::optional<AnimationTag> created = AskForTag(tr("New Tag"), tag);
    if (created && m_document->AddTagUndoable(*created))
        SetActiveTag(created->id);
}

void TimelineWidget::EditTag(const QUuid& id)
{
    if (!m_document)
        return;
    const AnimationTag tag = m_document->TagById(id);
    // The tag found must carry the id asked for, so an unknown id opens no dialog. Null is tested
    // apart, since an empty tag could match it.
    if (id.isNull() || tag.id != id)
        return;
    StopIfPlaying();
    if (const std::optional<AnimationTag> edited = AskForTag(tr("Tag Properties"), tag))
        m_document->UpdateTagUndoable(*edited);
}

} // namespace hx::paint
