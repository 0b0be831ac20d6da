/*
 * Builds one checklist row and keeps its editor, checkbox and the item behind them in step. Typed
 * text runs from the document's change signal into OnContentChanged, which stores cleaned HTML in
 * the item and refits the height; a toggled checkbox writes the flag, restyles the text and then
 * tells the block. Keys and drags that concern the tree's structure change nothing here: they
 * leave as signals carrying the row's path. The row writes through a plain pointer to the item, so
 * after the tree changes it needs SetNode first and then SetPathDepth, which reads the item's
 * children.
 */
#include "framework/notes/blocks/CheckListItemRow.h"

#include "framework/notes/blocks/MarkdownBlock.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace hx::ui::widgets {

namespace {

constexpr int kRowIconPx = 18;

// Merging changes just the strike-out and the foreground, so bold, italics, sizes and the like
// survive on each character.
void ApplyLook(QTextDocument& document, bool struck, ERole colour)
{
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontStrikeOut(struck);
    format.setForeground(QBrush(ThemeManager::Get()->Color(colour, Qt::black)));
    all.mergeCharFormat(format);
}

} // namespace

CheckListItemRow::CheckListItemRow(CheckListBlock::ItemNode* item, const Path& path, int depth, QWidget* parent)
    : QWidget(parent)
    , m_item(item)
    , m_key(item->key)
    , m_path(path)
    , m_depth(depth)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(depth * CheckListBlock::kIndentPx, 0, 0, 0);
    m_layout->setSpacing(4);

    auto* controls = new QWidget(this);
    auto* column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(4);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    column->addLayout(line);
    column->addStretch();

    m_dragHandle = new components::IconButton(":/resources/icons/drag2.svg", controls);
    m_dragHandle->SetSize(kRowIconPx);
    m_dragHandle->setCursor(Qt::OpenHandCursor);
    m_dragHandle->installEventFilter(this);
    QSizePolicy handlePolicy = m_dragHandle->sizePolicy();
    handlePolicy.setRetainSizeWhenHidden(true);
    m_dragHandle->setSizePolicy(handlePolicy);
    m_arrow = new components::IconButton(":/resources/icons/right.svg", controls);
    m_arrow->SetSize(kRowIconPx);
    m_arrow->hide();
    // The lambda reads m_path when clicked, so the request carries the path last given by
    // SetPathDepth, not the one from construction.
    connect(m_arrow, &QAbstractButton::clicked, this, [this] { emit toggleExpandedRequested(m_path); });
    m_checkBox = new QCheckBox(controls);
    // Set before toggled is connected below, so showing the stored state emits no checkedChanged.
    m_checkBox->setChecked(item->checked);
    m_progress = new QLabel(controls);
    m_progress->hide();
    m_progress->setStyleSheet(QString("color: %1;").arg(ThemeManager::Get()->Color(BORDER, Qt::black).name()));
    line->addWidget(m_dragHandle);
    line->addWidget(m_arrow);
    line->addWidget(m_checkBox);
    line->addWidget(m_progress);
    line->addStretch();
    m_layout->addWidget(controls, 0, Qt::AlignTop);

    m_editor = new QTextEdit(this);
    // The document is replaced before fonts, margins and signals are set up, since those belong to
    // the document object and would otherwise stay with the old one.
    m_editor->setDocument(new BoundedTextDocument(m_editor));
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_editor->setStyleSheet("background: transparent;");
    m_editor->setTabChangesFocus(false);
    m_editor->setAcceptRichText(true);
    const QFont font = ThemeManager::Get()->font(TYPOGRAPHY_LARGE);
    m_editor->setFont(font);
    m_editor->document()->setDefaultFont(font);
    ZeroDocumentMargins(*m_editor->document());
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_editor->setPalette(palette);
    m_layout->addWidget(m_editor, 1, Qt::AlignTop);
    m_editor->installEventFilter(this);
    m_editor->viewport()->installEventFilter(this);

    UpdateArrow();
    UpdateProgress();
    {
        const QSignalBlocker blocker(m_editor->document());
        m_editor->setHtml(item->html);
        // Repeated because setHtml replaces the content that the first call worked on.
        ZeroDocumentMargins(*m_editor->document());
        if (item->checked)
            UpdateStrikethrough();
    }
    AdjustHeight();

    // The flag is stored first, since UpdateStrikethrough reads it from the item; the signal goes
    // out last, so that listeners find item and look already changed.
    connect(m_checkBox, &QCheckBox::toggled, this, [this](bool checked) {
        m_item->checked = checked;
        UpdateStrikethrough();
        emit checkedChanged(m_path, checked);
    });
    // Connected after loading, so the stored HTML is not written back just because it was shown.
    connect(m_editor->document(), &QTextDocument::contentsChanged, this, &CheckListItemRow::OnContentChanged);
}

QWidget* CheckListItemRow::GetDragHandle() const
{
    return m_dragHandle;
}

QWidget* CheckListItemRow::GetArrow() const
{
    return m_arrow;
}

// Arrow and progress are refreshed too, as an item may have gained or lost children along with its
// place. Depth 2 gives a left margin of 2 * 48 = 96 pixels.
void CheckListItemRow::SetPathDepth(const Path& path, int depth)
{
    m_path = path;
    m_depth = depth;
    m_layout->setContentsMargins(depth * CheckListBlock::kIndentPx, 0, 0, 0);
    UpdateArrow();
    UpdateProgress();
}

void CheckListItemRow::UpdateArrow()
{
    const bool hasChildren = !m_item->children.isEmpty();
    m_arrow->setVisible(hasChildren);
    if (hasChildren)
        m_arrow->SetIcon(m_item->expanded ? ":/resources/icons/down.svg" : ":/resources/icons/right.svg");
}

void CheckListItemRow::UpdateProgress()
{
    const bool hasChildren = !m_item->children.isEmpty();
    m_progress->setVisible(hasChildren);
    if (hasChildren)
        m_progress->setText(QString("%1/%2").arg(m_item->CheckedCount()).arg(m_item->TotalCount()));
}

void CheckListItemRow::UpdateStrikethrough()
{
    // Merging a format emits contentsChanged synchronously; the flag makes OnContentChanged ignore
    // it, so a mere restyle is not saved as an edit.
    m_updating = true;
    ApplyLook(*m_editor->document(), m_item->checked, m_item->checked ? TEXT_MUTED : TEXT);
    m_updating = false;
}

QString CheckListItemRow::CurrentCleanHtml() const
{
    // On a copy: the row's own document keeps its look and its undo history.
    const std::unique_ptr<QTextDocument> copy(m_editor->document()->clone());
    ApplyLook(*copy, false, TEXT);
    return copy->toHtml();
}

void CheckListItemRow::OnContentChanged()
{
    if (m_updating)
        return;
    m_item->html = CurrentCleanHtml();
    AdjustHeight();
    // Only the row being typed in scrolls into view, in its nearest enclosing scroll area; changes
    // made to other rows from code leave the view where it is.
    if (m_editor->hasFocus()) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(m_editor, 0, 0);
                break;
            }
        }
    }
}

// The width is set first because wrapping decides the document's height. With a font height of 20,
// a document 41.3 high gives 42 + 2 = 44 pixels, while one of 20 gets the minimum of 24.
void CheckListItemRow::AdjustHeight()
{
    m_editor->document()->setTextWidth(m_editor->viewport()->width());
    const int height =
        std::max(m_editor->fontMetrics().height() + 4, int(std::ceil(m_editor->document()->size().height())) + 2);
    // Resizing the editor resizes its viewport, which leads back here through eventFilter;
    // skipping an unchanged height ends that loop.
    if (m_editor->height() != height || m_editor->minimumHeight() != height)
        m_editor->setFixedHeight(height);
    updateGeometry();
}

bool CheckListItemRow::eventFilter(QObject* watched, QEvent* event)
{
    // Handled mouse events are consumed, so the button itself never sees a press on the handle. A
    // null m_pressPoint means that no drag is pending.
    if (watched == m_dragHandle) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_pressPoint = static_cast<QMouseEvent*>(event)->position().toPoint();
            return true;
        case QEvent::MouseMove: {
            if (m_pressPoint.isNull())
                return true;
            const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Exchanging the point for a null one lets a press start one drag at most. With a drag
            // distance of 10, a move by (7, 5) counts 12 and starts it.
            if ((position - m_pressPoint).manhattanLength() > QApplication::startDragDistance())
                emit dragStarted(m_path, m_dragHandle->mapToGlobal(std::exchange(m_pressPoint, QPoint())));
            return true;
        }
        case QEvent::MouseButtonRelease:
            m_pressPoint = {};
            return true;
        default:
            break;
        }
    } else if (watched == m_editor) {
        if (event->type() == QEvent::FocusIn)
            emit focusReceived(m_editor);
        else if (event->type() == QEvent::KeyPress)
            return HandleKey(static_cast<QKeyEvent*>(event));
    } else if (watched == m_editor->viewport() && event->type() == QEvent::Resize) {
        AdjustHeight();
    }
    return QWidget::eventFilter(watched, event);
}

// True consumes the key, false leaves it to the editor: Shift+Enter thus still breaks the line
// inside the item, and Backspace edits normally until the text is empty. The signals take the path
// by value, so a slot may give this row a new one while it runs.
bool CheckListItemRow::HandleKey(QKeyEvent* event)
{
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shift)
            return false;
        emit newItemRequested(m_path);
        return true;
    case Qt::Key_Backspace:
        if (event->modifiers() != Qt::NoModifier || !m_editor->toPlainText().isEmpty())
            return false;
        emit deleteRequested(m_path);
        return true;
    case Qt::Key_Tab:
        if (shift)
            emit outdentRequested(m_path);
        else
            emit indentRequested(m_path);
        return true;
    case Qt::Key_Backtab:
        emit outdentRequested(m_path);
        return true;
    case Qt::Key_Up:
        if (control)
            return false;
        emit focusUpRequested(m_path);
        return true;
    case Qt::Key_Down:
        if (control)
            return false;
        emit focusDownRequested(m_path);
        return true;
    default:
        return false;
    }
}

} // namespace hx::ui::widgets
