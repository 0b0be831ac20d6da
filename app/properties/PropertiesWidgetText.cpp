#include "app/properties/PropertiesWidget.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/items/ItemType.h"
#include "app/items/content/TextItem.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"

#include <QCoreApplication>
#include <functional>

namespace {

QList<TextItem*> TextItemsOf(const QList<QWeakPointer<BaseRectItem>>& items)
{
    QList<TextItem*> texts;
    for (const QWeakPointer<BaseRectItem>& entry : items) {
        BaseRectItem* item = entry.lock().data();
        if (item && item->type() == itemtype::kText)
            texts.append(static_cast<TextItem*>(item));
    }
    return texts;
}

/// Changes the whole text of each item as one undo step, so that the board counts as changed. While an item is
/// being edited its own commit at the end of the editing records the change instead.
void RecordWholeTextChange(Canvas* canvas, const QList<TextItem*>& texts, const std::function<void(TextItem&)>& change)
{
    PropertyChanges changes;
    for (TextItem* text : texts) {
        const QString before = text->GetHTML();
        const float height = text->GetHeight();
        change(*text);
        const QString after = text->GetHTML();
        if (after == before)
            continue;
        // The old values are read from the item, so put them back for a moment: the text, and the box it may have
        // outgrown.
        text->SetHTML(before);
        text->SetHeight(height);
        changes.Set(*text, "html", after);
    }
    changes.Push(canvas);
}

} // namespace

void PropertiesWidget::ApplyFormatFromEditorToSelectedItems(const QTextCharFormat& newFormat)
{
    if (EditRefused())
        return;
    if (IsAnyTextItemEditing()) {
        for (TextItem* text : TextItemsOf(items_))
            text->ApplyCharFormat(newFormat, false);
    } else {
        const OwnEdit own(this);
        RecordWholeTextChange(canvas_, TextItemsOf(items_),
                              [&newFormat](TextItem& text) { text.ApplyCharFormat(newFormat, true); });
    }
    canvas_->UpdateGizmoRect();
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::CHAR_FORMAT,
                                                QVariant::fromValue<QTextFormat>(newFormat));
}

void PropertiesWidget::ApplyFillColorToSelectedItems(const QColor& newColor)
{
    if (EditRefused())
        return;
    const bool editing = IsAnyTextItemEditing();
    // One step for all the texts, so that a drag's next colour merges into it.
    PropertyChanges changes;
    for (TextItem* text : TextItemsOf(items_)) {
        if (!editing || text->IsEditing())
            changes.Set(*text, "backgroundColor", newColor);
    }
    const OwnEdit own(this);
    changes.Push(canvas_);
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::BACKGROUND_COLOR, newColor);
}

void PropertiesWidget::OnResetFormatRequested()
{
    if (EditRefused())
        return;
    const QList<TextItem*> texts = TextItemsOf(items_);
    if (IsAnyTextItemEditing()) {
        const auto edited = std::ranges::find_if(texts, &TextItem::IsEditing);
        if (edited != texts.end())
            (*edited)->ResetFormat(false);
    } else {
        const OwnEdit own(this);
        RecordWholeTextChange(canvas_, texts, [](TextItem& text) { text.ResetFormat(true); });
    }
    canvas_->UpdateGizmoRect();
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::CHAR_FORMAT,
                                                QVariant::fromValue<QTextFormat>(TextItem::GetDefaultCharFormat()));
}

void PropertiesWidget::OnTextHorizontalAlignmentChanged(Qt::Alignment alignment)
{
    if (EditRefused())
        return;
    const QList<TextItem*> texts = TextItemsOf(items_);
    if (!texts.isEmpty()) {
        // The alignment goes to every paragraph, which need not have shared one: the step keeps the whole text too.
        // Undo then puts the alignment back first and the paragraphs after it.
        const OwnEdit own(this);
        const UndoMacro step(canvas_->GetUndoStack(), QCoreApplication::translate("UndoCommand", "Set Properties"));
        for (TextItem* text : texts) {
            const Qt::Alignment oldAlignment = text->GetHorizontalAlignment();
            // While an item is edited its own commit at the end of the editing records the text.
            if (!text->IsEditing()) {
                const QString before = text->GetHTML();
                const float height = text->GetHeight();
                text->SetHorizontalAlignment(alignment);
                const QString after = text->GetHTML();
                text->SetHorizontalAlignment(oldAlignment);
                text->SetHTML(before);
                text->SetHeight(height);
                canvas_->PushCommand(
                    new SetPropertyCommand(canvas_, text->GetUID(), QStringLiteral("html"), before, after));
            }
            canvas_->PushCommand(new SetPropertyCommand(canvas_, text->GetUID(), QStringLiteral("textAlignment"),
                                                        QVariant::fromValue(oldAlignment),
                                                        QVariant::fromValue(alignment)));
        }
    }
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::TEXT_ALIGNMENT, uint(alignment));
}

void PropertiesWidget::ApplyFormatFromItemToTextEditor(const QTextCharFormat& format)
{
    if (items_.isEmpty())
        return;
    const QSharedPointer<BaseRectItem> last = items_.last().lock();
    if (auto* text = qobject_cast<TextItem*>(last.data()))
        text_format_editor_->SetCharFormat(format, text->GetBackgroundColor());
}
