/*
 * Edits a group's name in place and records a changed name as one undo step on the group. A press
 * or double click makes the text editable and gives it the focus, and gaining the focus stores the
 * text as it was. Losing the focus, for whatever reason, ends the edit: the text is made plain and
 * compared with the stored one, and a command is pushed if they differ. Formatting that gets in
 * during the edit is removed by KeepPlainText, shortly after the change that brought it.
 */
#include "app/items/structure/GroupLabel.h"

#include "app/identifiers/CanvasStateIds.h"
#include "app/items/ItemHost.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTimer>

#include <algorithm>

#include <utility>

namespace {

constexpr qreal kGroupLabelRadiusPx = 4;

bool IsPlainText(const QTextDocument& document)
{
    // Tables and other nested frames show up as child frames of the root.
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textList())
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A picture takes up one object replacement character in the text, so that character
            // counts as formatting too.
            if (!fragment.charFormat().properties().isEmpty() ||
                fragment.text().contains(QChar::ObjectReplacementCharacter))
                return false;
        }
    }
    return true;
}

} // namespace

GroupLabel::GroupLabel(const QString& text, QGraphicsItem* parent)
    : QGraphicsTextItem(text, parent)
{
    setTabChangesFocus(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // The signal comes while the document is still being edited, so the clean-up waits for the
    // event loop. With the label as its context, the timer does nothing once the label is gone.
    connect(document(), &QTextDocument::contentsChanged, this,
            [this] { QTimer::singleShot(0, this, &GroupLabel::KeepPlainText); });
}

void GroupLabel::KeepPlainText()
{
    // This also ends the cycle: setPlainText below changes the contents and so queues one more
    // call, which finds plain text and stops here.
    if (IsPlainText(*document()))
        return;
    const int position = textCursor().position();
    QString text = hx::ui::widgets::PlainTextOf(*document());
    text.remove(QChar::ObjectReplacementCharacter);
    setPlainText(text);
    QTextCursor cursor(document());
    // Removing characters can leave the text shorter than the old cursor position: with the cursor
    // at 10 and 8 characters left, it goes to 8.
    cursor.setPosition(std::min(position, int(text.size())));
    setTextCursor(cursor);
}

ItemGroup* GroupLabel::Group() const
{
    return ItemGroup::GetParentGroupForItem(this);
}

ItemHost* GroupLabel::OwningCanvas() const
{
    const ItemGroup* group = Group();
    return group ? group->GetOwningCanvas() : nullptr;
}

bool GroupLabel::CanStartEditing() const
{
    const ItemHost* canvas = OwningCanvas();
    // A label without a canvas counts as editable. One already being edited does not, which lets
    // mousePressEvent leave clicks inside the text to the base class.
    return textInteractionFlags() != Qt::TextEditorInteraction && !(canvas && canvas->IsReadOnly());
}

void GroupLabel::StartEditing()
{
    show(); // A hidden item cannot take the focus.
    // Has to come before setFocus: a text item without interaction flags does not accept the
    // focus.
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setFocus();
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::Document);
    setTextCursor(cursor);
}

void GroupLabel::CommitEditing()
{
    ClearSelection();
    // The undo step comes from here, since losing the focus runs focusOutEvent. A label without
    // the focus records nothing.
    clearFocus();
    HideIfEmpty();
}

void GroupLabel::CancelEditing()
{
    CommitEditing();
}

void GroupLabel::AbandonEditing()
{
    // With the stored text brought up to date first, focusOutEvent sees no difference and pushes
    // no command.
    m_textAtFocusIn = hx::ui::widgets::PlainTextOf(*document());
    clearFocus();
}

void GroupLabel::ClearSelection()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    update();
}

void GroupLabel::HideIfEmpty()
{
    if (toPlainText().isEmpty())
        hide();
}

void GroupLabel::GoToTextEditingState()
{
    if (ItemHost* canvas = OwningCanvas())
        canvas->TransitionToState(stateids::TEXT_EDITING);
}

void GroupLabel::GoToIdleState()
{
    if (ItemHost* canvas = OwningCanvas())
        canvas->TransitionToState(stateids::IDLE);
}

void GroupLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (const ItemGroup* group = Group()) {
        const QColor fill = group->GetBorderColor();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(boundingRect(), kGroupLabelRadiusPx, kGroupLabelRadiusPx);
        // Setting the colour asks for another repaint.
        if (const QColor textColor = hx::ui::GetTextColorFor(fill); textColor != defaultTextColor())
            setDefaultTextColor(textColor);
    }
    QGraphicsTextItem::paint(painter, option, widget);
}

bool GroupLabel::sceneEvent(QEvent* event)
{
    if (event->type() == QEvent::GraphicsSceneMouseDoubleClick && CanStartEditing()) {
        // Unlike StartEditing, this selects nothing, so typing does not replace the whole name.
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setFocus();
        event->accept();
        return true;
    }
    return QGraphicsTextItem::sceneEvent(event);
}

void GroupLabel::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!CanStartEditing()) {
        QGraphicsTextItem::mousePressEvent(event);
        return;
    }
    StartEditing();
    event->accept();
}

void GroupLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        // An ignored key goes on to the parent items, so Return ends the edit here without being
        // used up or adding a line.
        event->ignore();
        CommitEditing();
        break;
    case Qt::Key_Escape:
        event->ignore();
        CancelEditing();
        break;
    case Qt::Key_Tab:
        event->ignore();
        break;
    default:
        QGraphicsTextItem::keyPressEvent(event);
    }
}

void GroupLabel::focusInEvent(QFocusEvent* event)
{
    QGraphicsTextItem::focusInEvent(event);
    m_textAtFocusIn = hx::ui::widgets::PlainTextOf(*document());
    GoToTextEditingState();
}

void GroupLabel::focusOutEvent(QFocusEvent* event)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    QGraphicsTextItem::focusOutEvent(event);
    // The queued clean-up may not have run yet, and the undo step must hold plain text only.
    KeepPlainText();
    // Taken before anything that could end the editing a second time, which then finds no change.
    const QString newText = hx::ui::widgets::PlainTextOf(*document());
    const QString oldText = std::exchange(m_textAtFocusIn, newText);
    GoToIdleState();
    HideIfEmpty();
    ClearSelection();

    ItemHost* canvas = OwningCanvas();
    if (!canvas || newText == oldText)
        return;
    // Group() cannot be null here, because OwningCanvas finds a canvas only through the group. The
    // command names the group by its id and not the label, which has no id of its own here.
    auto* command = new SetPropertyCommand(canvas, Group()->GetUID(), QStringLiteral("labelText"), oldText, newText);
    command->setText(tr("Change group label"));
    canvas->PushCommand(command);
}
