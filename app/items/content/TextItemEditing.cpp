// Editing a text item in place.

#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemHost.h"
#include "app/items/content/TextEditItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/ItemValueCommand.h"
#include "app/shell/events/TextFormatChangeEvent.h"
#include "framework/settings/UserPreferences.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kCaretKeys = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};

/// The text of a box and the height it had with it: typing grows the box, and the text put back must not keep the room
/// that it no longer needs.
struct TextAndHeight {
    QString html;
    float height = 0;
};

class SetTextItemHTMLCommand : public ItemValueCommand<TextAndHeight>
{
public:
    SetTextItemHTMLCommand(ItemHost* canvas, const QUuid& uid, const TextAndHeight& before, const TextAndHeight& after)
        : ItemValueCommand(canvas, QCoreApplication::translate("UndoCommand", "Set HTML"), uid, before, after, nullptr)
    {
    }

private:
    void Apply(BaseRectItem& item, const TextAndHeight& value) override
    {
        auto* text = qobject_cast<TextItem*>(&item);
        if (!text)
            return;
        text->SetHTML(value.html);
        text->SetHeight(value.height);
        if (auto* group = qgraphicsitem_cast<ItemGroup*>(text->parentItem()))
            group->FitToChildren();
    }
    void OnItemGone() override {}
};

/// The change of format that a key asks for; nothing for any other key.
std::optional<QTextCharFormat> FormatToggledBy(const QKeyEvent& event, const QTextCharFormat& current)
{
    if (event.modifiers() != Qt::ControlModifier)
        return std::nullopt;
    QTextCharFormat change;
    if (event.key() == Qt::Key_B)
        change.setFontWeight(current.fontWeight() == QFont::Normal ? QFont::Bold : QFont::Normal);
    else if (event.key() == Qt::Key_I)
        change.setFontItalic(!current.fontItalic());
    else if (event.key() == Qt::Key_U)
        change.setFontUnderline(!current.fontUnderline());
    else
        return std::nullopt;
    return change;
}

} // namespace

bool TextItem::IsEditing() const
{
    return m_editor && m_editor->IsOpen();
}

void TextItem::StartEditing()
{
    ItemHost* canvas = GetOwningCanvas();
    if (canvas && canvas->IsReadOnly())
        return;
    if (IsEditing()) {
        // The edit goes on, and its undo step must still reach back to where it began.
        m_editor->setFocus(Qt::OtherFocusReason);
        return;
    }

    CreateTextItem();
    m_editor->Open();
    PlaceInitialCursor();
    FillInFormatForTyping();
    m_htmlAtEditingStart = GetHTML();
    m_heightAtEditingStart = GetHeight();
    SetTranslationLocked(true);
    if (canvas)
        canvas->SetUIActionsDisabled(true);

    emit editingStarted();
    GoToTextEditingState();
    FinalizeTextItem();
    emit documentChanged();
}

void TextItem::PlaceInitialCursor()
{
    if (hx::ui::PreferenceOr(Settings::Categories::ITEMS, Settings::Items::SELECT_NOTE_TEXT_ON_EDIT, false)) {
        SelectAllText();
        return;
    }
    const ItemHost* canvas = GetOwningCanvas();
    if (!canvas)
        return;
    const QPointF pointer = m_editor->mapFromScene(canvas->GetSceneMousePosition());
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(std::max(0, m_editor->document()->documentLayout()->hitTest(pointer, Qt::FuzzyHit)));
    m_editor->setTextCursor(cursor);
}

void TextItem::CommitEditing()
{
    if (!IsEditing())
        return;
    CloseEditor();

    const QString html = GetHTML();
    const bool changed = html != m_htmlAtEditingStart;
    if (ItemHost* canvas = GetOwningCanvas(); canvas && changed)
        canvas->PushCommand(new SetTextItemHTMLCommand(canvas, GetUID(), {m_htmlAtEditingStart, m_heightAtEditingStart},
                                                       {html, GetHeight()}));
    FinishEditing();

    if (auto* group = qgraphicsitem_cast<ItemGroup*>(parentItem()); group && changed)
        group->FitToChildren();
}

void TextItem::CancelEditing()
{
    if (!IsEditing())
        return;
    CloseEditor();
    const bool changed = GetHTML() != m_htmlAtEditingStart;
    SetHTML(m_htmlAtEditingStart);
    SetHeight(m_heightAtEditingStart);
    FinishEditing();
    // An autosave may have written the text that is now put back.
    if (changed)
        MarkBoardModified();
}

void TextItem::OnAboutToBeRemoved()
{
    // No undo step: the removal may be one itself.
    if (IsEditing()) {
        CloseEditor();
        FinishEditing();
    }
    BaseRectItem::OnAboutToBeRemoved();
}

void TextItem::CloseEditor()
{
    SetTranslationLocked(false);
    if (ItemHost* canvas = GetOwningCanvas())
        canvas->SetUIActionsDisabled(false);
    m_editor->Close();
}

void TextItem::FinishEditing()
{
    emit editingFinished();
    GoToIdleState();
    FinalizeTextItem();
}

void TextItem::GoToTextEditingState()
{
    if (ItemHost* canvas = GetOwningCanvas())
        canvas->TransitionToState(stateids::TEXT_EDITING);
}

void TextItem::GoToIdleState()
{
    if (ItemHost* canvas = GetOwningCanvas())
        canvas->TransitionToState(stateids::IDLE);
}

void TextItem::EmitCursorFormat()
{
    QTimer::singleShot(0, this, [this] {
        ItemHost* canvas = GetOwningCanvas();
        if (!canvas || !m_editor)
            return;
        // The caret's own format is the one that typing takes: that of the character before it, or at the start of a
        // paragraph of the one after it.
        QCoreApplication::postEvent(canvas->GetView(), new TextFormatChangeEvent(m_editor->textCursor().charFormat()));
    });
}

bool TextItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || !IsEditing())
        return false;

    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The editor's own keys come before the menus' shortcuts.
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() != Qt::Key_Escape && !FormatToggledBy(key, {}))
            return false;
        event->accept();
        return true;
    }
    case QEvent::KeyPress:
        // A key that moved the cursor in an empty text has made it forget the format for what is typed next.
        FillInFormatForTyping();
        return FilterKeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        FillInFormatForTyping();
        return false;
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseMove:
        EmitCursorFormat();
        return false;
    default:
        return false;
    }
}

bool TextItem::FilterKeyPress(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        CommitEditing();
        setSelected(false);
        return true;
    }
    if (const auto change = FormatToggledBy(event, m_editor->textCursor().charFormat())) {
        ApplyCharFormat(*change, false);
        // Some platforms bind the same key in the editor: Ctrl+U would go on to delete the line.
        return true;
    }
    if (std::ranges::find(kCaretKeys, event.key()) != kCaretKeys.end())
        EmitCursorFormat();
    return false;
}

void TextItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    BaseRectItem::mousePressEvent(event);
    // A press in the box below the text leaves the edit open, but has taken the focus from the editor.
    if (IsEditing())
        m_editor->setFocus(Qt::MouseFocusReason);
}

void TextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    BaseRectItem::mouseDoubleClickEvent(event);
    StartEditing();
}
