/*
 * Builds the row of editors and buttons for the selection, places it by the selected items and
 * hides it when idle. FillProperties picks a fill method by item type; that method calls
 * BeginFill, which empties the row and takes over the items, then loads the last item's values,
 * and AppendCommonButtons adds the shared buttons. hideEvent empties the panel through Clear, so
 * it needs a new fill to be shown again. last_items_hash, shared by all panels, lets an unchanged
 * selection skip the rebuild; Refill and RefillAfterBoardChange reset it to force one.
 */
#include "app/properties/PropertiesWidget.h"

#include "app/board/widgets/AnimationTagDropdown.h"
#include "app/canvas/Canvas.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemType.h"
#include "app/items/LabelDefs.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/shapes/CircleRenderer.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/download/BulkRedownloader.h"
#include "app/items/media/download/MissingFile.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/PortalItem.h"
#include "app/properties/PanelPlacement.h"
#include "app/properties/PlaybackControlsPanel.h"
#include "app/properties/editors/ItemEditors.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/widgets/AudioButton.h"
#include "framework/ui/widgets/editors/BorderEditor.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

namespace {

/// Of the items last filled into any panel: a canvas whose selection did not change keeps its sections.
quint32 last_items_hash = 0;

constexpr int kMsPerSecond = 1000;
constexpr int kDefaultAutoHideDelaySeconds = 2;

// Returns the last item if both its type number and its class match, otherwise null; an empty list
// or a deleted item gives null too. The strong reference ends with this call, so the pointer is
// for use at once and not for keeping.
template <typename T>
T* LastAs(const QList<QWeakPointer<BaseRectItem>>& items, int type)
{
    if (items.isEmpty())
        return nullptr;
    BaseRectItem* item = items.last().lock().data();
    // A type number alone does not make the class: cast by the class itself.
    return item && item->type() == type ? dynamic_cast<T*>(item) : nullptr;
}

} // namespace

// XOR makes the result independent of order: hashes 12 and 10 give 6 either way, so the same items
// selected in another order count as unchanged. Deleted entries are left out, and an empty list
// gives 0.
quint32 PropertiesWidget::GetItemsHash(const ItemList& items) const
{
    quint32 hash = 0;
    for (const QWeakPointer<BaseRectItem>& entry : items) {
        if (const QSharedPointer<BaseRectItem> item = entry.lock())
            hash ^= quint32(qHash(item->GetUID(), 0));
    }
    return hash;
}

void PropertiesWidget::ClearLastItemsHash()
{
    last_items_hash = 0;
}

// Fills the panel for the given items, or only updates visibility and position when they are
// already shown. The argument must not be items_ itself, since BeginFill clears that list before
// copying from the argument.
void PropertiesWidget::FillProperties(const QList<QWeakPointer<BaseRectItem>>& items)
{
    // The shortcut needs a visible panel: hideEvent has emptied a hidden one, so an equal hash
    // says nothing about its row.
    if (GetItemsHash(items) == last_items_hash && isVisible()) {
        UpdateVisibility();
        UpdatePosition();
        return;
    }

    // filling_ stays true while the controls are loaded, and the rollback restores it on each way
    // out, early returns included.
    const QScopedValueRollback filling(filling_, true);
    // Deleted entries add no type, so a live image and a deleted note are filled as images and not
    // as a mixed selection.
    QSet<int> types;
    for (const QWeakPointer<BaseRectItem>& entry : items) {
        if (const QSharedPointer<BaseRectItem> item = entry.lock())
            types.insert(item->type());
    }

    // Pairs a type number with its fill method; an item type that is to have a section of its own
    // needs a line in this table.
    struct TypeFill {
        int type;
        void (PropertiesWidget::*fill)(const ItemList&);
    };
    const TypeFill fills[] = {
        {itemtype::kText, &PropertiesWidget::FillForTextEditing},
        {itemtype::kLine, &PropertiesWidget::FillForLineEditing},
        {itemtype::kEdge, &PropertiesWidget::FillForEdgeEditing},
        {itemtype::kImage, &PropertiesWidget::FillForImageEditing},
        {itemtype::kGroup, &PropertiesWidget::FillForGroupEditing},
        {itemtype::kGif, &PropertiesWidget::FillForGifEditing},
        {itemtype::kVideo, &PropertiesWidget::FillForVideoEditing},
        {itemtype::kAudio, &PropertiesWidget::FillForAudioEditing},
        {itemtype::kPdf, &PropertiesWidget::FillForPdfEditing},
        {itemtype::kSvg, &PropertiesWidget::FillForSvgEditing},
        {itemtype::kShape, &PropertiesWidget::FillForShapeEditing},
        {itemtype::kColorSwatch, &PropertiesWidget::FillForColorSwatchEditing},
        {itemtype::kNote, &PropertiesWidget::FillForNoteEditing},
        {itemtype::kTodo, &PropertiesWidget::FillForTodoEditing},
        {itemtype::kPortal, &PropertiesWidget::FillForPortalEditing},
        {itemtype::kWebLink, &PropertiesWidget::FillForWebLinkEditing},
    };
    if (types.size() == 1) {
        const int type = *types.begin();
        const auto match = std::ranges::find(fills, type, &TypeFill::type);
        if (match != std::end(fills)) {
            (this->*match->fill)(items);
            UpdateVisibility();
        } else {
            hide();
        }
    } else if (types.size() > 1) {
        FillForMixedItemsEditing(items);
        UpdateVisibility();
    }

    // Has to follow the type's own fill: BeginFill empties the row and would take these buttons
    // out again.
    AppendCommonButtons(items);

    bool anyVisible = false;
    for (int i = 0; i < layout_->count(); ++i) {
        // isHidden and not isVisible: children of a panel that is itself still hidden are not
        // visible, yet they count here once they have been shown explicitly.
        if (QWidget* widget = layout_->itemAt(i)->widget(); widget && !widget->isHidden())
            anyVisible = true;
    }
    if (!anyVisible) {
        hide();
        return;
    }
    // Size first, since UpdatePosition places the panel by its size.
    Invalidate();
    UpdatePosition();
    // Stored only after a full fill; the returns above leave the former value in place.
    last_items_hash = GetItemsHash(items_);
}

// Rebuilds the row for the same items. The copy is needed because Clear empties items_, and the
// hash is reset because an unchanged selection would otherwise take the shortcut in
// FillProperties.
void PropertiesWidget::Refill()
{
    const ItemList items = items_;
    Clear();
    ClearLastItemsHash();
    FillProperties(items);
}

void PropertiesWidget::AppendToRow(QWidget* widget)
{
    layout_->addWidget(widget);
    // Clear hides what it removes, so putting a widget back into the layout is not enough.
    widget->show();
}

// Common start of the fill methods: takes over the items and adds the section, if one is given.
// Returns the last item, or null when the list is empty or that item is deleted; the section then
// stays hidden.
BaseRectItem* PropertiesWidget::BeginFill(const ItemList& items, QWidget* section)
{
    // Comes before the assignment because it disconnects the former items, which it finds in
    // items_.
    Clear();
    items_ = items;
    BaseRectItem* last = items_.isEmpty() ? nullptr : items_.last().lock().data();
    if (section) {
        layout_->addWidget(section);
        section->setVisible(last != nullptr);
    }
    return last;
}

void PropertiesWidget::FillForTextEditing(const ItemList& items)
{
    if (auto* text = qobject_cast<TextItem*>(BeginFill(items, text_format_editor_))) {
        // One format stands for the whole text: the one at the start of the last item's document,
        // even if it changes further on.
        text_format_editor_->SetCharFormat(text->GetCharFormatAtTheBeginningOfDocument(), text->GetBackgroundColor());
        text_format_editor_->SetHorizontalAlignment(text->GetHorizontalAlignment());
    }
}

void PropertiesWidget::FillForLineEditing(const ItemList& items)
{
    BeginFill(items, arrow_items_editor_);
    // The editor shows the last line only, though an edit goes to all selected lines: with
    // opacities 0.3 and 0.8 selected in that order, the slider shows 0.8.
    if (auto* line = LastAs<LineItem>(items_, itemtype::kLine)) {
        arrow_items_editor_->SetOpacity(float(line->opacity()));
        arrow_items_editor_->SetColor(line->GetColor());
        arrow_items_editor_->SetLhsHead(line->GetLeftArrowHeadType());
        arrow_items_editor_->SetRhsHead(line->GetRightArrowHeadType());
    }
}

void PropertiesWidget::FillForEdgeEditing(const ItemList& items)
{
    BeginFill(items, edge_items_editor_);
    if (auto* edge = LastAs<EdgeItem>(items_, itemtype::kEdge)) {
        edge_items_editor_->SetOpacity(float(edge->opacity()));
        edge_items_editor_->SetColor(edge->GetColor());
        edge_items_editor_->SetDirection(edgeutils::EdgeDirection(edge->GetEffectiveDirection()));
    }
}

void PropertiesWidget::FillForImageEditing(const ItemList& items)
{
    if (BaseRectItem* image = BeginFill(items, image_item_editor_)) {
        image_item_editor_->SetOpacity(float(image->opacity()));
        image_item_editor_->SetColor(image->GetBackgroundColor());
    }
}

void PropertiesWidget::FillForGroupEditing(const ItemList& items)
{
    BeginFill(items, group_item_editor_);
    if (auto* group = LastAs<ItemGroup>(items_, itemtype::kGroup)) {
        group_item_editor_->SetOpacity(float(group->opacity()));
        group_item_editor_->SetColor(group->GetBackgroundColor());
        group_item_editor_->SetAudioCyclingEnabled(group->GetAudioCycling());
    }
}

void PropertiesWidget::FillForGifEditing(const ItemList& items)
{
    BeginFill(items, gif_item_editor_);
    if (auto* gif = LastAs<GifItem>(items_, itemtype::kGif)) {
        gif_item_editor_->SetOpacity(float(gif->opacity()));
        gif_item_editor_->SetColor(gif->GetBackgroundColor());
        SetUpPlaybackFor(gif, itemtype::kGif);
        FillPlaybackTagDropdown(gif);
    }
}

void PropertiesWidget::FillForVideoEditing(const ItemList& items)
{
    BeginFill(items, video_item_editor_);
    if (auto* video = LastAs<VideoItem>(items_, itemtype::kVideo)) {
        video_item_editor_->SetOpacity(float(video->opacity()));
        video_item_editor_->SetColor(video->GetBackgroundColor());
        // The order of these calls is the order in the row where they add to it, since AppendToRow
        // adds at the end.
        SetUpPlaybackFor(video, itemtype::kVideo);
        AppendToRow(trim_video_button_);
        FillPlaybackTagDropdown(video);
    }
}

void PropertiesWidget::FillForAudioEditing(const ItemList& items)
{
    // Audio has no editor section, so null is passed and the row is made of playback controls and
    // buttons.
    BeginFill(items, nullptr);
    if (auto* audio = LastAs<AudioItem>(items_, itemtype::kAudio)) {
        SetUpPlaybackFor(audio, itemtype::kAudio);
        AppendToRow(rename_button_);
    }
}

void PropertiesWidget::FillForPdfEditing(const ItemList& items)
{
    BeginFill(items, nullptr);
    if (auto* pdf = LastAs<PdfItem>(items_, itemtype::kPdf))
        SetUpPlaybackFor(pdf, itemtype::kPdf);
}

void PropertiesWidget::FillForSvgEditing(const ItemList& items)
{
    BaseRectItem* last = BeginFill(items, svg_item_editor_);
    if (!last)
        return;
    svg_item_editor_->SetOpacity(float(last->opacity()));
    auto* svg = LastAs<SvgItem>(items_, itemtype::kSvg);
    // OnSvgStrokeColorDebounceTimeout skips SVGs that are not drawings, so the colour control
    // would do nothing for them and is hidden.
    if (svg && svg->IsDrawing()) {
        svg_item_editor_->SetColor(svg->GetStrokeColor());
        svg_item_editor_->SetColorControlVisible(true);
    } else {
        svg_item_editor_->SetColorControlVisible(false);
    }
}

void PropertiesWidget::FillForShapeEditing(const ItemList& items)
{
    BeginFill(items, border_editor_);
    if (auto* shape = LastAs<ShapeItem>(items_, itemtype::kShape)) {
        border_editor_->SetPen(shape->pen());
        border_editor_->SetCornerRadius(int(shape->GetCornerRadius()));
        // A circle has no corners to round.
        border_editor_->SetCornerRadiusVisible(shape->GetCurrentShape() != CircleRenderer::ID());
        border_editor_->SetColor(shape->GetBackgroundColor());
    }
}

void PropertiesWidget::FillForColorSwatchEditing(const ItemList& items)
{
    BeginFill(items, color_swatch_item_editor_);
    if (auto* swatch = LastAs<ColorSwatchItem>(items_, itemtype::kColorSwatch)) {
        // Without the blocker, loading the last swatch's values could come back as edits and be
        // written to all selected swatches.
        const QSignalBlocker blocker(color_swatch_item_editor_);
        color_swatch_item_editor_->SetColor(swatch->GetColor());
        color_swatch_item_editor_->SetDisplayFormat(swatch->GetDisplayFormat());
        color_swatch_item_editor_->SetShowCaption(swatch->GetShowCaption());
    }
}

void PropertiesWidget::FillForNoteEditing(const ItemList& items)
{
    BaseRectItem* last = BeginFill(items, nullptr);
    if (!last)
        return;
    AppendToRow(note_item_editor_);
    note_item_editor_->SetColor(last->GetBackgroundColor());
}

void PropertiesWidget::FillForTodoEditing(const ItemList& items)
{
    BeginFill(items, nullptr);
    // The base class is enough, as only opacity and background colour are read.
    BaseRectItem* todo = LastAs<BaseRectItem>(items_, itemtype::kTodo);
    if (!todo)
        return;
    AppendToRow(todo_item_editor_);
    todo_item_editor_->SetColorControlVisible(true);
    todo_item_editor_->SetOpacity(float(todo->opacity()));
    todo_item_editor_->SetColor(todo->GetBackgroundColor());
}

void PropertiesWidget::FillForPortalEditing(const ItemList& items)
{
    BeginFill(items, nullptr);
    auto* portal = LastAs<PortalItem>(items_, itemtype::kPortal);
    // Without a valid link there is no partner to go to, so neither button is added.
    if (!portal || !portal->HasValidLink())
        return;
    // The button shows the partner's variant.
    portal_teleport_button_->SetIcon(portal->GetVariant() != 0 ? QStringLiteral(":/resources/icons/portal-a.svg")
                                                               : QStringLiteral(":/resources/icons/portal-b.svg"));
    AppendToRow(portal_teleport_button_);
    AppendToRow(portal_zoom_button_);
}

void PropertiesWidget::FillForWebLinkEditing(const ItemList& items)
{
    BeginFill(items, nullptr);
    // Works only after BeginFill, because FirstSelectedWebLinkItem reads items_ and not the
    // argument.
    if (WebLinkItem* link = FirstSelectedWebLinkItem()) {
        AppendToRow(web_link_item_editor_);
        web_link_item_editor_->SetFooterVisible(link->GetShowFooter());
    }
}

void PropertiesWidget::FillForMixedItemsEditing(const ItemList& items)
{
    if (BaseRectItem* last = BeginFill(items, mixed_items_editor_)) {
        mixed_items_editor_->SetOpacity(float(last->opacity()));
        // Read by name, since the items are of different classes; one without this property yields
        // an invalid QColor.
        mixed_items_editor_->SetColor(last->property("backgroundColor").value<QColor>());
    }
}

// Adds the buttons that are shared between item types. The size tests count items with deleted
// entries included, while tests that look into an item go through live, whose shared pointers keep
// the items alive until the end.
void PropertiesWidget::AppendCommonButtons(const ItemList& items)
{
    QList<QSharedPointer<BaseRectItem>> live;
    for (const QWeakPointer<BaseRectItem>& entry : items) {
        if (QSharedPointer<BaseRectItem> item = entry.lock())
            live.append(item);
    }
    const QSharedPointer<BaseRectItem> last = items.isEmpty() ? nullptr : items.last().lock();
    const auto isDrawing = [](const QSharedPointer<BaseRectItem>& item) {
        return item->type() == itemtype::kSvg && static_cast<SvgItem*>(item.data())->IsDrawing();
    };
    const auto needsRelink = [](const QSharedPointer<BaseRectItem>& item) {
        // Not each item implements IFileItem, hence the dynamic_cast and the null check.
        const auto* file = dynamic_cast<IFileItem*>(item.data());
        return file && file->NeedsRelink();
    };

    if (items.size() > 1) {
        AppendToRow(align_button_);
        AppendToRow(arrange_button_);
    }
    if (items.size() == 1 && last && labeldefs::IsLabelCapableItem(last.data()))
        AppendToRow(edit_label_button_);
    // The same limit as in OnMergeDrawingsClicked: at least two drawings.
    if (std::ranges::count_if(live, isDrawing) > 1)
        AppendToRow(merge_drawings_button_);
    if (!items.isEmpty()) {
        AppendToRow(rating_button_);
        const bool single = items_.size() == 1 && last;
        // A rating is written on the button for a single item only; with several selected the
        // corner stays empty.
        rating_button_->SetCornerText(single ? QString::number(last->GetRating()) : QString());
        rating_button_->update();
    }
    if (std::ranges::any_of(live, [](const auto& item) {
            return item->type() == itemtype::kImage || item->type() == itemtype::kVideo;
        }))
        AppendToRow(ai_edit_button_);
    if (std::ranges::any_of(live, needsRelink))
        AppendToRow(relink_button_);

    // One missing file with an address is enough to show the button, and one running download is
    // enough to disable it: of three such files with one loading, the button appears but is off.
    bool redownloadable = false;
    bool downloading = false;
    for (const QSharedPointer<BaseRectItem>& item : live) {
        auto* file = dynamic_cast<IFileItem*>(item.data());
        if (!file || !file->NeedsRelink() || missingfile::EffectiveRedownloadUrl(item.data(), file).isEmpty())
            continue;
        redownloadable = true;
        downloading = downloading || item->IsDownloading();
        // UniqueConnection keeps a repeated fill from connecting the same item twice, which would
        // handle one download two times. Clear cuts these connections again.
        connect(item.data(), &BaseRectItem::downloaded, this, &PropertiesWidget::OnMissingFileDownloadFinished,
                Qt::UniqueConnection);
        connect(item.data(), &BaseRectItem::downloadFailed, this, &PropertiesWidget::OnMissingFileDownloadFailed,
                Qt::UniqueConnection);
    }
    if (redownloadable) {
        AppendToRow(redownload_button_);
        redownload_button_->setEnabled(!read_only_ && !downloading && !missingfile::IsBulkRedownloadActive());
    }
    if (items.size() == 1)
        AppendToRow(tags_button_);
    if (!items.isEmpty()) {
        AppendToRow(lock_button_);
        if (last) {
            // Showing the item's state must not look like a toggle by the user, so signals are
            // blocked and the icon is updated by hand.
            const QSignalBlocker blocker(lock_button_);
            lock_button_->setChecked(last->IsLocked());
            lock_button_->UpdateIcon();
        }
    }
}

// Empties the row and forgets the items, but keeps the section widgets for the next fill. A
// drawing colour still waiting for the debounce timer is dropped.
void PropertiesWidget::Clear()
{
    svg_stroke_debounce_timer_->stop();
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        // Cuts the signals from the items to this panel, among them those connected in
        // AppendCommonButtons; this has to happen before items_ is emptied.
        if (const QSharedPointer<BaseRectItem> item = entry.lock())
            item->disconnect(this);
    }
    // The widgets are taken out and hidden first, so ClearLayout meets only what is left.
    // findChildren returns a list of its own, which changes to the layout do not disturb.
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (layout_->indexOf(widget) >= 0) {
            layout_->removeWidget(widget);
            widget->hide();
        }
    }
    // These two may sit in the layout of another parent, where the loop above does not find them.
    RemoveWidgetFromItsLayout(playback_controls_);
    RemoveWidgetFromItsLayout(animation_tag_dropdown_);
    if (playback_controls_panel_)
        playback_controls_panel_->hide();
    hx::ui::ClearLayout(layout_);
    items_.clear();
    // The scrub state belongs to the former items and must not carry over to the next selection.
    resume_after_scrub_ = false;
    scrub_paused_items_.clear();
}

void PropertiesWidget::RemoveWidgetFromItsLayout(QWidget* widget)
{
    if (!widget)
        return;
    if (QWidget* parent = widget->parentWidget(); parent && parent->layout()) {
        QLayout* layout = parent->layout();
        // takeAt hands over the layout item, so it is deleted here; the widget is not owned by
        // that item and survives.
        if (const int index = layout->indexOf(widget); index >= 0)
            delete layout->takeAt(index);
    }
    widget->hide();
}

void PropertiesWidget::Invalidate()
{
    adjustSize();
    updateGeometry();
}

// Places the panel by the selection, leaving room for outside labels and the top toolbar. Without
// items, a canvas or a selection rectangle it stays where it is.
void PropertiesWidget::UpdatePosition()
{
    if (items_.isEmpty() || !canvas_)
        return;
    const QRectF selection = canvas_->GetSelectionShapeRect();
    if (selection.isNull())
        return;
    QRect mapped = canvas_->mapFromScene(selection).boundingRect();
    // A label stands outside its item, above the top left corner: the panel keeps clear of it too.
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        if (!item || item->GetLabel().isEmpty() ||
            labeldefs::PositionForType(item->type()) != labeldefs::ELabelPosition::OutsideTopLeft)
            continue;
        const int corner = canvas_->mapFromScene(item->mapToScene(QPointF())).y();
        // Gap and badge are taken off after the mapping to the view, so zooming does not scale
        // them. With a corner at y 200, a gap of 4 and a badge 20 high, say, labelTop would be
        // 176.
        const int labelTop = corner - labeldefs::kOutsideLabelGapPx - labeldefs::BadgeSize(item->GetLabel()).height();
        // Only the top edge moves and the bottom stays, so the rectangle grows upwards to the
        // highest label.
        mapped.setTop(std::min(mapped.top(), labelTop));
    }
    const CanvasFloatingToolbar* toolbar = canvas_->GetTopToolbar();
    // Stays empty when the toolbar is missing or hidden, so there is no area to avoid.
    const QRect keepClear = toolbar && toolbar->isVisible() ? toolbar->geometry() : QRect();
    move(panelplacement::AboveSelection(size(), mapped, canvas_->rect(), keepClear));
    if (playback_controls_panel_)
        playback_controls_panel_->UpdatePosition();
}

// The panel may show during text editing and pan or zoom; in other states it needs a selection and
// the default gizmo mode. Hiding a visible panel runs hideEvent and with it Clear, so its row and
// items are gone afterwards.
void PropertiesWidget::UpdateVisibility()
{
    if (!canvas_)
        return;
    const QString state = canvas_->GetCurrentStateId();
    const bool visible = state == stateids::TEXT_EDITING || state == stateids::PAN_ZOOM ||
                         (!canvas_->GetSelectionRect().isNull() && canvas_->GetGizmoMode() == GizmoMode{});
    setVisible(visible);
    // The separate playback panel follows this one, but only if it has something to show.
    if (playback_controls_panel_)
        playback_controls_panel_->setVisible(visible && playback_controls_panel_->HasContent());
    if (visible)
        StartAutoHideTimer();
}

bool PropertiesWidget::IsAnyTextItemEditing() const
{
    return std::ranges::any_of(items_, [](const QWeakPointer<BaseRectItem>& entry) {
        const auto* text = qobject_cast<const TextItem*>(entry.lock().data());
        return text && text->IsEditing();
    });
}

// Looks at the last entry of items_, the one whose values the panel shows. Gives null if that
// entry is deleted or of another type, even when a web link stands earlier in the list.
WebLinkItem* PropertiesWidget::FirstSelectedWebLinkItem() const
{
    return LastAs<WebLinkItem>(items_, itemtype::kWebLink);
}

// Auto-hide

bool PropertiesWidget::IsAutoHideEnabled() const
{
    return hx::ui::PreferenceOr(Settings::Categories::APPEARANCE, Settings::Appearance::AUTO_HIDE_PROPERTIES_WIDGET,
                                true);
}

int PropertiesWidget::GetAutoHideDelayMs() const
{
    const int seconds = hx::ui::PreferenceOr(Settings::Categories::APPEARANCE,
                                             Settings::Appearance::AUTO_HIDE_PROPERTIES_WIDGET_DELAY_SECONDS,
                                             kDefaultAutoHideDelaySeconds);
    // At least one second: a setting of 0 or -5 gives 1000 ms, a setting of 3 gives 3000 ms.
    return std::max(1, seconds) * kMsPerSecond;
}

// Starting a running QTimer begins the wait anew, so each call postpones the hiding.
void PropertiesWidget::StartAutoHideTimer()
{
    if (IsAutoHideEnabled())
        auto_hide_timer_->start(GetAutoHideDelayMs());
}

// Brings the panel back after an auto-hide and prolongs its stay. The exchange reads and resets
// the flag in one go, so a run of mouse moves asks for one fill only.
void PropertiesWidget::NotifyMouseActivity()
{
    if (std::exchange(hidden_by_auto_hide_, false) && canvas_)
        canvas_->TryFillPropertiesOnSelection();
    if (!isHidden())
        StartAutoHideTimer();
}

// Tells whether the panel still seems to be in use; OnAutoHideTimeout then waits another full
// delay instead of hiding it.
bool PropertiesWidget::ShouldDeferAutoHide() const
{
    if (underMouse() || (playback_controls_panel_ && playback_controls_panel_->underMouse()))
        return true;
    // The volume panel is a window of its own, under neither of them.
    QList<hx::ui::components::AudioButton*> audioButtons = findChildren<hx::ui::components::AudioButton*>();
    if (playback_controls_panel_)
        audioButtons << playback_controls_panel_->findChildren<hx::ui::components::AudioButton*>();
    if (std::ranges::any_of(audioButtons, &hx::ui::components::AudioButton::HoldsPointer))
        return true;
    // A held button, a popup or a modal dialog counts anywhere in the application, not only over
    // the panel.
    if (QApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget())
        return true;
    // Someone typing into one of the panel's fields may have the pointer elsewhere.
    if (const QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        return true;
    return canvas_ && canvas_->GetCurrentStateId() == stateids::TEXT_EDITING;
}

// A timer of 0 fires once the pending events are handled, so many changes in a row bring one
// refill. The panel's own edits are left out, as a refill would rebuild the control the user is
// still working with.
void PropertiesWidget::OnBoardChanged()
{
    if (own_edits_ == 0 && !refill_timer_->isActive())
        refill_timer_->start(0);
}

void PropertiesWidget::RefillAfterBoardChange()
{
    if (!canvas_ || !isVisible())
        return;
    // A refill drops a drawing colour that still waits to be written.
    if (svg_stroke_debounce_timer_->isActive()) {
        // Comes back just after the colour is due: with 120 ms left, the wait is 121 ms.
        refill_timer_->start(svg_stroke_debounce_timer_->remainingTime() + 1);
        return;
    }
    // The selection may be the same as before, and an equal hash would make FillProperties keep
    // the old values.
    ClearLastItemsHash();
    canvas_->TryFillPropertiesOnSelection();
}

void PropertiesWidget::OnSelectionChanged()
{
    // The scene reports each item of a change on its own: one fill for all of them.
    if (isVisible() && !selection_timer_->isActive())
        selection_timer_->start();
}

void PropertiesWidget::FollowSelection()
{
    // A held button ends in a release, which fills the panel itself, once the drag is over.
    if (!canvas_ || !isVisible() || QApplication::mouseButtons() != Qt::NoButton)
        return;
    canvas_->TryFillPropertiesOnSelection();
}

void PropertiesWidget::OnAutoHideTimeout()
{
    if (isHidden() || !IsAutoHideEnabled())
        return;
    if (ShouldDeferAutoHide()) {
        StartAutoHideTimer();
        return;
    }
    // Tells this hide from others, so that mouse activity brings the panel back only after an
    // auto-hide.
    hidden_by_auto_hide_ = true;
    hide();
}

// Switching the option off also brings back a panel it had hidden; a new delay restarts the
// countdown of one that is showing.
void PropertiesWidget::OnAutoHideSettingChanged()
{
    if (IsAutoHideEnabled()) {
        if (!isHidden())
            StartAutoHideTimer();
        return;
    }
    auto_hide_timer_->stop();
    if (std::exchange(hidden_by_auto_hide_, false) && canvas_)
        canvas_->TryFillPropertiesOnSelection();
}

void PropertiesWidget::OnSettingChanged(const QString& category, const QString& key, const QVariant& newValue)
{
    if (category != Settings::Categories::APPEARANCE)
        return;
    if (key == Settings::Appearance::SEEK_SLIDER_SIZE)
        playback_controls_->SetSeekSliderPreferredSize(newValue.value<hx::ui::EUIElementSize>());
    else if (key == Settings::Appearance::DEDICATED_PLAYBACK_PANEL)
        OnDedicatedPlaybackPanelSettingChanged();
    else if (key == Settings::Appearance::AUTO_HIDE_PROPERTIES_WIDGET ||
             key == Settings::Appearance::AUTO_HIDE_PROPERTIES_WIDGET_DELAY_SECONDS)
        OnAutoHideSettingChanged();
}

void PropertiesWidget::showEvent(QShowEvent* event)
{
    Panel::showEvent(event);
    // However the panel came to be shown, it no longer counts as hidden by the timer.
    hidden_by_auto_hide_ = false;
    playback_controls_->SetSeekSliderPreferredSize(hx::ui::PreferenceOr(
        Settings::Categories::APPEARANCE, Settings::Appearance::SEEK_SLIDER_SIZE, hx::ui::EUIElementSize::Medium));
    StartAutoHideTimer();
}

void PropertiesWidget::resizeEvent(QResizeEvent* event)
{
    Panel::resizeEvent(event);
    // A new size needs a new place. UpdatePosition only moves this panel, so it does not lead back
    // here.
    UpdatePosition();
}

void PropertiesWidget::hideEvent(QHideEvent* event)
{
    Panel::hideEvent(event);
    auto_hide_timer_->stop();
    // A hidden panel keeps no items and no connections to them.
    Clear();
}
