/*
 * Draws each tag as a chip with a close button and turns edits and clicks on that button into
 * commands that replace the whole list. createEditor() records the open line edit and its index,
 * from which sizeHint() and paint() know to follow the typed text and to leave drawing it to the
 * editor. On a commit the view calls setModelData(), which splits the text into tags. The model
 * must be a QStringListModel, as setModelData() and editorEvent() cast to it unchecked.
 */
#include "framework/ui/widgets/tags/TagDelegate.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/Badge.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/SvgRendererFactory.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/tags/SetTagsCommand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QUndoStack>

namespace hx::ui::widgets {
namespace {

// The sum of both sides. A text 40 px wide gives a chip of 72 px, and 16 of the 32 extra pixels go
// to the close button and its slack.
constexpr QSize kChipPadding(32, 6);
constexpr int kChipOverhangPx = 2;
constexpr int kChipRadiusPx = 6;
constexpr int kChipShadowPx = 2;
constexpr int kChipHoverLightnessPercent = 120;
constexpr int kCloseButtonSidePx = 12;
constexpr int kCloseButtonInsetPx = 8;
constexpr int kCloseButtonSlackPx = 4;
constexpr int kCloseButtonRadiusPx = 2;

QSize ChipSize(const QString& text)
{
    const QFontMetrics metrics(QApplication::font());
    return QSize(metrics.horizontalAdvance(text), metrics.height()) + kChipPadding;
}

} // namespace

TagDelegate::TagDelegate(QUndoStack* stack, QListView* view)
    : QStyledItemDelegate(view)
    , m_stack(stack)
    , m_view(view)
{
}

// Used for painting and for hit testing, so both agree. An item 72 px wide that starts at 0 has
// right() == 71, which puts the button at 71 - 8 - 12 = 51.
QRect TagDelegate::GetCloseButtonRect(const QRect& itemRect)
{
    return {itemRect.right() - kCloseButtonInsetPx - kCloseButtonSidePx,
            itemRect.top() + (itemRect.height() - kCloseButtonSidePx) / 2, kCloseButtonSidePx, kCloseButtonSidePx};
}

// Any run of whitespace separates tags, and blank text gives an empty list, which setModelData()
// takes as a request to remove the row.
QStringList TagDelegate::SplitIntoTags(const QString& text)
{
    return text.simplified().split(u' ', Qt::SkipEmptyParts);
}

void TagDelegate::CommitOpenEditor()
{
    if (QLineEdit* editor = m_editor; editor && editor->isVisible()) {
        // The commit has to come first, because it makes the view read the editor through
        // setModelData(), and closing gives the editor up.
        emit commitData(editor);
        emit closeEditor(editor);
    }
}

void TagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ScopedPainterState state(painter);
    painter->setRenderHint(QPainter::Antialiasing);

    const QColor base = ThemeColor(BORDER_MUTED);
    // Hover is read from the cursor and not from the option, so the viewport must be repainted
    // whenever the mouse moves or leaves.
    const bool hovered = option.rect.contains(m_view->viewport()->mapFromGlobal(QCursor::pos()));
    components::Badge::Draw(painter, option.rect + (QMargins() + kChipOverhangPx),
                            hovered ? base.lighter(kChipHoverLightnessPercent) : base, false, kChipShadowPx, {},
                            QApplication::font(), hovered, ThemeColor(PRIMARY), kChipRadiusPx);
    // The line edit has a transparent background and shows the text itself, so only the chip is
    // painted beneath it.
    if (IsBeingEdited(index))
        return;

    painter->setFont(QApplication::font());
    painter->setPen(IsLightColor(base) ? Qt::black : Qt::white);
    const QRect textRect = option.rect.adjusted(0, 0, -kCloseButtonSidePx - kCloseButtonSlackPx, 0);
    // For a 72 px chip, textRect is 56 px wide and 56 - 16 = 40 px remain for the text, just what
    // ChipSize() measured. Only a chip that sizeHint() has narrowed gets elided.
    const int textWidth = textRect.width() - (kChipPadding.width() - kCloseButtonSidePx - kCloseButtonSlackPx);
    const QFontMetrics metrics(QApplication::font());
    const QString text = index.data().toString();
    painter->drawText(
        textRect, Qt::AlignCenter,
        metrics.horizontalAdvance(text) <= textWidth ? text : metrics.elidedText(text, Qt::ElideRight, textWidth));

    const QRect closeButton = GetCloseButtonRect(option.rect);
    FillRoundedRect(painter, closeButton, kCloseButtonRadiusPx, ThemeColor(DANGER));
    if (QSvgRenderer* cross = SvgRendererFactory::Get()->GetRenderer(":/resources/icons/cross.svg"))
        cross->render(painter, closeButton);
}

QSize TagDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QSize size = ChipSize(IsBeingEdited(index) ? m_editor->text() : index.data().toString());
    // No wider than the list, so that the close button of a long tag stays within reach; paint() elides its text.
    if (m_view) {
        const int room = m_view->viewport()->width() - 2 * m_view->spacing();
        // A viewport too narrow for even the padding sets no limit, and the chip keeps its natural
        // width.
        if (room > kChipPadding.width())
            size.setWidth(std::min(size.width(), room));
    }
    return size;
}

QWidget* TagDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFont(QApplication::font());
    editor->setStyleSheet("background: transparent;");
    editor->setAlignment(Qt::AlignCenter);
    editor->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    editor->setFrame(false);
    m_editor = editor;
    m_editedIndex = index;

    // This method is const, but sizeHintChanged() is a non-const signal.
    auto* self = const_cast<TagDelegate*>(this);
    connect(editor, &QLineEdit::textChanged, self, [self, editor](const QString& text) {
        editor->setMinimumWidth(ChipSize(text).width());
        // Makes the view ask sizeHint() again, which measures the text being typed, so the chip
        // grows along with its editor.
        emit self->sizeHintChanged(self->m_editedIndex);
    });
    // An abandoned edit gives the chip its old width back.
    connect(
        editor, &QObject::destroyed, self, [self] { emit self->sizeHintChanged(self->m_editedIndex); },
        Qt::QueuedConnection);
    return editor;
}

void TagDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QStringList typed = SplitIntoTags(static_cast<QLineEdit*>(editor)->text());
    if (typed.isEmpty()) {
        model->removeRow(index.row());
        return;
    }

    auto* tagModel = static_cast<QStringListModel*>(model);
    QStringList oldTags = tagModel->stringList();
    QStringList newTags = oldTags;
    // The first word replaces the edited tag and the others go to the end. Typing "c d b" over "a"
    // in [a, b] gives [c, b, d, b], and [c, b, d] without duplicates.
    newTags[index.row()] = typed.first();
    newTags += typed.mid(1);
    newTags.removeDuplicates();
    newTags.removeAll(QString());
    // Takes out the blank row of a tag being added, so that undo doesn't bring it back.
    oldTags.removeAll(QString());

    // Typing "a" into a new row when "a" exists leaves both lists equal. No undo step is made
    // then, and the blank row is removed.
    if (newTags != oldTags)
        m_stack->push(new SetTagsCommand(tagModel, oldTags, newTags));
    else if (index.data().toString().isEmpty())
        model->removeRow(index.row());
}

void TagDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool TagDelegate::eventFilter(QObject* watched, QEvent* event)
{
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (!escape || watched != m_editor)
        return QStyledItemDelegate::eventFilter(watched, event);

    const QString oldText = m_editedIndex.data().toString();
    // With the old text back, a commit that follows from closing the editor finds nothing to
    // change.
    m_editor->setText(oldText);
    // Committing no text removes the row of a tag that was being added.
    if (m_editedIndex.isValid() && oldText.isEmpty())
        emit commitData(m_editor);
    emit closeEditor(m_editor);
    return true;
}

bool TagDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    // Slack on all four sides makes the 12 px button a 20 px target.
    const QRect hitArea = GetCloseButtonRect(option.rect) + (QMargins() + kCloseButtonSlackPx);
    // The type is tested first because the cast is valid only for mouse events.
    if (event->type() != QEvent::MouseButtonPress ||
        !hitArea.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    auto* tagModel = static_cast<QStringListModel*>(model);
    QStringList remaining = tagModel->stringList();
    remaining.removeAll(index.data().toString());
    m_stack->push(new SetTagsCommand(tagModel, tagModel->stringList(), remaining));
    return true;
}

bool TagDelegate::IsBeingEdited(const QModelIndex& index) const
{
    // The pointer clears itself once the editor is deleted, and the visibility test covers an
    // editor that is hidden but not deleted yet.
    return m_editor && m_editor->isVisible() && m_editedIndex == index;
}

} // namespace hx::ui::widgets
