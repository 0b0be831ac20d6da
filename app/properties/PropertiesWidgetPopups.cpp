/*
 * Opens the panel's popups and its tags dialog, and turns picks of a rating or of tags into
 * undoable changes of the selected items. The align, arrange and rating popups are built on first
 * use as named children of the panel, found again by that name, shown, and then placed by
 * PlacePopup. The toolbars trigger actions of the input manager, while a rating comes back through
 * OnRatingChosen. The tags dialog is built anew for each opening and blocks in its own event loop,
 * in which suggested tags for an image may arrive; its result goes to the item found again by id.
 */
#include "app/properties/PropertiesWidget.h"

#include "app/ai/ImageTaggingSubsystem.h"
#include "app/canvas/Canvas.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/Actions.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "app/projects/Project.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/input/InputManager.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/editors/RatingPopup.h"
#include "framework/ui/widgets/tags/TagsEditor.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Space left between the panel's edge and a popup, above or below.
constexpr int kPopupGapPx = 5;
constexpr int kTagsHeaderDragHeightPx = 50;
constexpr int kTagsEditorMinHeightPx = 120;

// Keeps the id beside the looked-up action, so that a warning can name the id even when the action
// is null.
struct ActionEntry {
    QString id;
    QAction* action = nullptr;
};

// Qt::Popup makes the toolbar a window of its own that closes on a click outside it, although the
// panel stays its parent. Hiding instead of closing, together with the object name, is what lets
// findChild return the same toolbar at the next opening.
CanvasFloatingToolbar* NewPopupToolbar(QWidget* parent, Qt::Orientation orientation, const QString& name)
{
    auto* popup = new CanvasFloatingToolbar(parent, orientation, false);
    popup->setObjectName(name);
    popup->SetHideOnClose(true);
    popup->setWindowFlags(Qt::Popup | Qt::NoDropShadowWindowHint);
    return popup;
}

} // namespace

// Centres the popup on the anchor horizontally, but takes the height from the panel's edge, so
// that popups of different buttons line up. Call it after show(): before a first show the popup
// has not been given its laid-out size, and both coordinates depend on that size.
void PropertiesWidget::PlacePopup(QWidget* popup, const QWidget* anchor) const
{
    const QPoint anchorCentre = anchor->mapToGlobal(anchor->rect().center());
    const QRect panel(mapToGlobal(QPoint(0, 0)), size());
    // With the anchor's centre at x 300, a popup of 120 by 40 and the panel's top at 200, this
    // gives 300 - 60 = 240 and 200 - 45 = 155. If the usable screen began at 160, the popup would
    // go below instead: a panel 50 high has its bottom() at 249, as QRect counts the last row
    // inside, so y becomes 249 + 1 + 5 = 255.
    QPoint at(anchorCentre.x() - popup->width() / 2, panel.top() - (popup->height() + kPopupGapPx));
    // A panel near the top of the screen leaves no room above it: below it every entry can be reached.
    if (const QScreen* shown = screen(); shown && at.y() < shown->availableGeometry().top())
        at.setY(panel.bottom() + 1 + kPopupGapPx);
    popup->move(at);
}

// The actions are looked up once, when the popup is built; later openings show the same toolbar
// again. Each button triggers the shared action itself, so no signal needs to be connected here.
void PropertiesWidget::OnSpawnItemsAlignPopup()
{
    const QString name = QStringLiteral("ItemsAlignPopup");
    auto* popup = findChild<CanvasFloatingToolbar*>(name);
    if (!popup) {
        popup = NewPopupToolbar(this, Qt::Horizontal, name);
        const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
        const auto action = [&input](const QString& id) { return input ? input->GetAction(id) : nullptr; };
        popup->UpdateFromActions({
            action(actions::ALIGN_SELECTION_LEFT),
            action(actions::ALIGN_SELECTION_RIGHT),
            action(actions::ALIGN_SELECTION_TOP),
            action(actions::ALIGN_SELECTION_BOTTOM),
            hx::ui::CreateSeparatorAction(popup),
            action(actions::ALIGN_SELECTION_VERTICAL_CENTER),
            action(actions::ALIGN_SELECTION_HORIZONTAL_CENTER),
            hx::ui::CreateSeparatorAction(popup),
            action(actions::DISTRIBUTE_SELECTION_HORIZONTALLY),
            action(actions::DISTRIBUTE_SELECTION_VERTICALLY),
        });
    }
    popup->show();
    PlacePopup(popup, align_button_);
}

void PropertiesWidget::OnSpawnItemsArrangePopup()
{
    // The manager is needed for the lookups of the first opening, but its absence ends later
    // openings too.
    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    if (!input) {
        qWarning("OnSpawnItemsArrangePopup: InputManager::Get() returned null");
        return;
    }
    const QString name = QStringLiteral("ItemsArrangePopup");
    auto* popup = findChild<CanvasFloatingToolbar*>(name);
    if (!popup) {
        popup = NewPopupToolbar(this, Qt::Vertical, name);
        popup->SetItemsAlignment(Qt::AlignLeft);
        // A plain button stands in for each action, to get a labelled, left-aligned column. The
        // wrapper takes its texts from the action at build time, so a later change of the action's
        // text does not reach the popup.
        QList<QAction*> widgetActions;
        for (const QString& id :
             {actions::ACTION_ARRANGE_BFDH, actions::ACTION_ARRANGE_BFDW, actions::ACTION_ARRANGE_MER,
              actions::ACTION_ARRANGE_ADDED_DATE, actions::ACTION_ARRANGE_FILE_CREATION_DATE,
              actions::ACTION_ARRANGE_FILE_MODIFICATION_DATE, actions::ACTION_ARRANGE_FILE_NAME}) {
            const ActionEntry entry{id, input->GetAction(id)};
            if (!entry.action) {
                qWarning() << "OnSpawnItemsArrangePopup: action not found" << entry.id;
                continue;
            }
            // Owned by the popup, and in turn owner of the button that setDefaultWidget hands over
            // below, so the button needs no parent when it is created.
            auto* widgetAction = new QWidgetAction(popup);
            widgetAction->setText(entry.action->text());
            widgetAction->setToolTip(entry.action->toolTip());
            // An action without text still gets a readable button: its object name is the
            // fallback.
            const QString label = entry.action->text().isEmpty() ? entry.action->objectName() : entry.action->text();
            auto* button = new hx::ui::components::Button(label);
            button->GetUIComponent()->SetRole(hx::ui::BACKGROUND);
            // The click triggers the real action, not the wrapper. The action is the receiver, so
            // Qt drops the connection if the action is destroyed while the popup is kept.
            if (!connect(button, &QAbstractButton::clicked, entry.action, &QAction::trigger))
                qWarning() << "OnSpawnItemsArrangePopup: failed to connect button click to action trigger" << entry.id;
            widgetAction->setDefaultWidget(button);
            widgetActions.append(widgetAction);
        }
        // One missing action merely shortens the list; with none found the popup is dropped, so
        // that the next opening builds it afresh instead of finding an empty one.
        if (widgetActions.isEmpty()) {
            qWarning("OnSpawnItemsArrangePopup: no widget actions created; aborting popup");
            popup->deleteLater();
            return;
        }
        popup->UpdateFromActions(widgetActions);
    }
    popup->show();
    PlacePopup(popup, arrange_button_ ? static_cast<const QWidget*>(arrange_button_) : this);
}

void PropertiesWidget::OnSpawnRatingPopup()
{
    const QString name = QStringLiteral("RatingPopup");
    auto* popup = findChild<hx::ui::widgets::RatingPopup*>(name);
    if (!popup) {
        popup = new hx::ui::widgets::RatingPopup(this);
        // Kept for the next opening.
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
        popup->SetHideOnClose(true);
        popup->setObjectName(name);
        connect(popup, &hx::ui::widgets::RatingPopup::ratingChanged, this, &PropertiesWidget::OnRatingChosen);
    }
    popup->show();
    PlacePopup(popup, rating_button_);
    // Done at every opening, because the kept popup still shows the rating of the previous use.
    // With several items selected the last one decides: ratings 2 and 5 show as 5.
    if (!items_.isEmpty()) {
        if (const QSharedPointer<BaseRectItem> last = items_.last().lock())
            popup->SetRating(last->GetRating());
    }
}

// Gives the picked rating to the whole selection in one push. With items rated 2 and 5, a pick of
// 5 changes just the first.
void PropertiesWidget::OnRatingChosen(int rating)
{
    if (items_.isEmpty())
        return;
    if (!CanEdit()) {
        // The stars go back to the rating that the item keeps.
        auto* popup = findChild<hx::ui::widgets::RatingPopup*>(QStringLiteral("RatingPopup"));
        if (const QSharedPointer<BaseRectItem> last = items_.last().lock(); popup && last)
            popup->SetRating(last->GetRating());
        return;
    }
    PropertyChanges changes;
    for (const QWeakPointer<BaseRectItem>& entry : items_) {
        // The popup also reports a pick of the rating it shows; only the items that differ take a step.
        if (const QSharedPointer<BaseRectItem> item = entry.lock(); item && item->GetRating() != rating)
            changes.Set(*item, "rating", rating);
    }
    // Lives until the method returns, so it spans the push.
    const OwnEdit own(this);
    changes.Push(canvas_);
    // The corner text is set from the pick itself, also when no item differed from it.
    rating_button_->SetCornerText(QString::number(rating));
}

// Edits the tags of exactly one item. The dialog works on a copy: the item changes only after
// Apply, through a command on the canvas.
void PropertiesWidget::OnSpawnTagsDialog()
{
    if (items_.size() != 1 || !canvas_)
        return;
    // Held only while the dialog is built, so that nothing keeps the item alive while the dialog runs.
    QSharedPointer<BaseRectItem> item = items_.first().lock();
    if (!item)
        return;

    auto* dialog = new hx::ui::widgets::MessageBoxDialog(canvas_);
    dialog->setObjectName(QStringLiteral("TagsEditor"));
    dialog->SetHeaderDragHeight(kTagsHeaderDragHeightPx);
    dialog->SetTitleIcon(QStringLiteral(":/resources/icons/tag.svg"));
    dialog->SetTitle(tr("Edit tags"));
    dialog->SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    dialog->SetDefaultButton(QMessageBox::Ok);
    dialog->SetButtonText(QMessageBox::Ok, tr("Apply"));

    // There may be no registry or no tagging subsystem, and the item may be no image. In these
    // cases the dialog still edits tags by hand, with the suggestion control hidden and nothing
    // connected to it.
    SubsystemRegistry* registry = Project::GetSubsystemRegistry();
    const QPointer<ImageTaggingSubsystem> tagging =
        registry ? registry->GetProjectSubsystem<ImageTaggingSubsystem>() : nullptr;
    const QPointer<ImageItem> image = qobject_cast<ImageItem*>(item.data());
    const bool suggest = tagging && image;
    // The delegate holds the item by reference, so it has to run inside this call, before
    // item.reset() empties the pointer.
    dialog->RebuildWithExternalDelegate([this, &item, tagging, image, suggest](QWidget* content, QVBoxLayout* layout) {
        auto* hint = new QLabel(tr("Type tags below. Double click to add new tag, or use context menu"), content);
        hint->setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_BODY));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        layout->addWidget(hint);
        auto* editor = new hx::ui::widgets::TagsEditor(canvas_->GetUndoGroup(), content);
        editor->setObjectName(QStringLiteral("TagsEditor"));
        editor->setMinimumHeight(kTagsEditorMinHeightPx);
        editor->SetTags(item->GetTags());
        editor->SetAutoTagVisible(suggest);
        layout->addWidget(editor);
        if (suggest)
            ConnectTagSuggestions(editor, tagging, image);
    });
    // The dialog runs its own event loop, in which the board, the panel's canvas or the item may go away.
    const QPointer<Canvas> canvas = canvas_;
    // The id outlives the strong reference; after the dialog it tells whether the item is still on
    // the board.
    const QUuid uid = item->GetUID();
    item.reset();
    // The dialog is a child of the canvas and is destroyed with it, possibly inside exec(). Both
    // guards must be tested before the dialog or a member of the panel is used again.
    const QPointer<hx::ui::widgets::MessageBoxDialog> guard = dialog;
    const QPointer<PropertiesWidget> self(this);
    dialog->exec();
    if (!guard || !self)
        return;
    // Deletion waits for the event loop, so the dialog and its editor can still be read below, and
    // every return from here on is covered.
    dialog->deleteLater();

    // The dialog has the same object name, but findChild searches only its descendants and matches
    // the type as well.
    const auto* editor = dialog->findChild<hx::ui::widgets::TagsEditor*>(QStringLiteral("TagsEditor"));
    // Besides Cancel, this drops the tags if the panel now shows another canvas or if editing was
    // forbidden while the dialog was open.
    if (dialog->GetResult() != QMessageBox::Ok || !editor || !canvas || canvas != canvas_ || !CanEdit())
        return;
    const QSharedPointer<BaseRectItem> target = canvas->GetItemByUuid(uid).lock();
    if (!target)
        return;
    // The old value is read now and not when the dialog opened, so undo returns to the tags the
    // item had just before this command.
    auto* command = new SetPropertyCommand(canvas, uid, QStringLiteral("tags"), QVariant(target->GetTags()),
                                           QVariant(editor->GetTags()));
    command->setText(tr("Set tags"));
    const OwnEdit own(this);
    canvas->PushCommand(command);
}

// Links the editor's suggestion button to the tagging queue. The three handlers share one request
// id, which is null while no answer is awaited. They have the editor as context, so Qt disconnects
// them when it dies and their plain editor pointer stays valid; none of them uses the panel.
void PropertiesWidget::ConnectTagSuggestions(hx::ui::widgets::TagsEditor* editor, ImageTaggingSubsystem* subsystem,
                                             ImageItem* image)
{
    using hx::ui::widgets::TagsEditor;
    const auto requestId = std::make_shared<QUuid>();
    const QPointer<ImageTaggingSubsystem> tagging = subsystem;
    const QPointer<ImageItem> item = image;
    connect(editor, &TagsEditor::autoTagRequested, editor, [editor, tagging, item, requestId] {
        if (!tagging || !item)
            return;
        const QPixmap frame = item->GetFrame();
        if (frame.isNull())
            return;
        editor->SetTaggingBusy(true);
        // An idle queue starts the request, and may fail it, before the call returns its id: take the id as it
        // starts, so that such a failure ends the busy state.
        *requestId = QUuid();
        // If request A starts and fails inside the call, the lasting failure handler, connected
        // earlier, runs first and clears the shared id. This second copy still holds A, so the
        // early failure is recognised. Without the flag the returned A would be stored again and
        // awaited although it has already ended.
        QUuid startedId;
        bool ended = false;
        const QMetaObject::Connection started =
            connect(tagging, &ImageTaggingSubsystem::taggingStarted, editor, [requestId, &startedId](QUuid id) {
                if (startedId.isNull())
                    startedId = *requestId = id;
            });
        const QMetaObject::Connection failedEarly =
            connect(tagging, &ImageTaggingSubsystem::taggingFailed, editor,
                    [&startedId, &ended](QUuid id) { ended = ended || id == startedId; });
        // If the queue is busy, no start arrives during the call and the returned id is the one to
        // wait for. The two temporary connections write to local variables, so they must be cut
        // before this handler returns.
        const QUuid id = tagging->EnqueueTagRequest(frame);
        QObject::disconnect(started);
        QObject::disconnect(failedEarly);
        *requestId = ended ? QUuid() : id;
    });
    connect(tagging, &ImageTaggingSubsystem::taggingFinished, editor,
            [editor, requestId](QUuid id, const QList<QString>& tags) {
                // The subsystem also reports requests made elsewhere. The null test matters
                // because the shared id is null when nothing is awaited, and two null ids would
                // compare equal.
                if (id.isNull() || id != *requestId)
                    return;
                *requestId = QUuid();
                editor->SetTaggingBusy(false);
                // Suggestions join the tags already typed; they reach the item only if the user
                // applies the dialog.
                editor->AppendTags(tags, true);
            });
    connect(tagging, &ImageTaggingSubsystem::taggingFailed, editor,
            [editor, requestId](QUuid id, const QString& message) {
                if (id.isNull() || id != *requestId)
                    return;
                *requestId = QUuid();
                editor->SetTaggingBusy(false);
                hx::ui::widgets::MessageBoxDialog::Info(editor, tr("AI Tagging"), message);
            });
}
