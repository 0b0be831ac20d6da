#include "framework/codeeditor/CodeEditor.h"

#include "framework/codeeditor/CodeDocumentLayout.h"
#include "framework/codeeditor/CodeText.h"
#include "framework/codeeditor/CompletionPopup.h"
#include "framework/codeeditor/DocumentText.h"
#include "framework/codeeditor/LineNumberGutter.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace hx::ui::widgets {
namespace {

constexpr int kMinimumTabWidth = 1;
constexpr int kMaximumTabWidth = 16;
constexpr int kMinimumPointSize = 6;
constexpr int kMaximumPointSize = 48;
/// What a pixel-sized font zooms from.
constexpr int kFallbackPointSize = 10;
constexpr int kWheelNotch = 120;
constexpr int kGutterPaddingPx = 8;
/// Up to this many rectangles of a region to repaint are painted one by one, more as one.
constexpr int kMostPaintedRects = 8;

/// The editor needs a fixed pitch: the family that the platform names for code, or else the font it calls fixed.
QFont FixedPitchFont()
{
    static const QString kFamily = QStringLiteral("Menlo");
    if (QFontDatabase::hasFamily(kFamily))
        return QFont(kFamily, QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSize());
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

bool IsMovementKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

/// Modifiers that a key typing text may carry.
constexpr Qt::KeyboardModifiers kTypingModifiers = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;

bool IsReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CodeEditor::CodeEditor(QWidget* parent)
    : TextEdit(parent)
    , m_completionPopup(new CompletionPopup(viewport()))
    , m_documentText(new DocumentText(this))
{
    setAcceptRichText(false);
    setFont(FixedPitchFont());
    AdoptDocument();
    connect(m_completionPopup, &CompletionPopup::completionAccepted, this, &CodeEditor::InsertCompletion);
    connect(m_completionPopup, &CompletionPopup::currentCompletionChanged, this, &CodeEditor::completionPreviewed);
    // A newly set document reports a cursor of its own.
    connect(this, &QTextEdit::cursorPositionChanged, this, &CodeEditor::AdoptDocument);
    // The placeholder is drawn over the whole text area but belongs to no line, and a keystroke repaints only the
    // lines it changes: the rest of it would stay when typing starts, and be missing when the text is cleared.
    connect(this, &QTextEdit::textChanged, this, [this] {
        const bool empty = document() && document()->isEmpty();
        if (empty != m_placeholderShown) {
            m_placeholderShown = empty;
            if (!placeholderText().isEmpty())
                viewport()->update();
        }
    });
}

CodeEditor::~CodeEditor() = default;

void CodeEditor::AdoptDocument()
{
    QTextDocument* doc = document();
    if (doc && !qobject_cast<CodeDocumentLayout*>(doc->documentLayout()))
        doc->setDocumentLayout(new CodeDocumentLayout(doc));
}

// Options

void CodeEditor::SetTabWidth(int width)
{
    m_tabWidth = qBound(kMinimumTabWidth, width, kMaximumTabWidth);
    ApplyDocumentOptions();
}

void CodeEditor::SetIndentWithSpaces(bool spaces)
{
    m_indentWithSpaces = spaces;
}

void CodeEditor::SetAutoIndentEnabled(bool enabled)
{
    m_autoIndentEnabled = enabled;
}

void CodeEditor::SetAutoPairingEnabled(bool enabled)
{
    m_autoPairingEnabled = enabled;
}

void CodeEditor::SetCommentPrefix(const QString& prefix)
{
    m_commentPrefix = prefix;
}

void CodeEditor::SetCompletionEnabled(bool enabled)
{
    m_completionEnabled = enabled;
    if (!enabled)
        HideCompletionPopup();
}

void CodeEditor::SetWhitespaceVisible(bool visible)
{
    m_whitespaceVisible = visible;
    ApplyDocumentOptions();
    viewport()->update();
}

void CodeEditor::SetLineNumbersVisible(bool visible)
{
    m_lineNumbersVisible = visible;
    if (m_lineNumberGutter) {
        m_lineNumberGutter->setVisible(visible);
        m_lineNumberGutter->updateGeometry();
    }
    viewport()->update();
}

void CodeEditor::ApplyDocumentOptions()
{
    QTextDocument* doc = document();
    m_optionsDocument = doc;
    if (!doc)
        return;
    QTextOption option = doc->defaultTextOption();
    QTextOption::Flags flags = option.flags();
    flags.setFlag(QTextOption::ShowTabsAndSpaces, m_whitespaceVisible);
    // A tab shows as wide as the indentation it stands for.
    const qreal tabStop = m_tabWidth * QFontMetricsF(doc->defaultFont()).horizontalAdvance(u' ');
    // Setting the option lays the whole document out again.
    if (flags == option.flags() && qFuzzyCompare(tabStop, option.tabStopDistance()))
        return;
    option.setFlags(flags);
    option.setTabStopDistance(tabStop);
    doc->setDefaultTextOption(option);
}

// Text queries

QString CodeEditor::IndentUnit() const
{
    return m_indentWithSpaces ? QString(m_tabWidth, u' ') : QStringLiteral("\t");
}

QString CodeEditor::TextBeforeCaret() const
{
    if (!document())
        return {};
    m_documentText->SetDocument(document());
    return m_documentText->TextBefore(textCursor().position());
}

quint64 CodeEditor::TextBeforeCaretVersion() const
{
    if (!document())
        return 0;
    TextBeforeCaret();
    return m_documentText->TextBeforeVersion();
}

QString CodeEditor::SelectedTextOrAll() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return SourceText(*document());
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

QString CodeEditor::SymbolPathUnderCursor() const
{
    const QTextCursor cursor = textCursor();
    const QString line = cursor.block().text();
    // The caret may stand inside the last name ("tessary.items.fi|nd"): the path runs to that name's end.
    qsizetype end = cursor.positionInBlock();
    while (end < line.size() && code::IsIdentifierChar(line[end]))
        ++end;
    return code::TrailingPath(QStringView(line).left(end)).toString();
}

// Zoom

int CodeEditor::GetZoomPointSize() const
{
    if (!document())
        return 0;
    const QFont font = document()->defaultFont();
    return font.pointSize() < 1 ? QFontInfo(font).pointSize() : font.pointSize();
}

void CodeEditor::SetZoomPointSize(int pointSize)
{
    QTextDocument* doc = document();
    if (!doc)
        return;
    pointSize = qBound(kMinimumPointSize, pointSize, kMaximumPointSize);
    if (pointSize == GetZoomPointSize())
        return;
    QFont font = doc->defaultFont();
    font.setPointSize(pointSize);
    doc->setDefaultFont(font);
    setFont(font);
    ApplyDocumentOptions();
    RefreshGutter();
    viewport()->update();
}

void CodeEditor::ZoomBy(int steps)
{
    if (steps == 0 || !document())
        return;
    const int current = GetZoomPointSize();
    const int size = qBound(kMinimumPointSize, (current < 1 ? kFallbackPointSize : current) + steps, kMaximumPointSize);
    if (size == current)
        return;
    SetZoomPointSize(size);
    emit zoomChanged(size);
}

bool CodeEditor::HandleZoomWheel(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    ZoomBy(event->angleDelta().y() / kWheelNotch);
    event->accept();
    return true;
}

void CodeEditor::wheelEvent(QWheelEvent* event)
{
    if (!HandleZoomWheel(event))
        TextEdit::wheelEvent(event);
}

bool CodeEditor::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Wheel && HandleZoomWheel(static_cast<QWheelEvent*>(event)))
        return true;
    return TextEdit::viewportEvent(event);
}

// Line-number gutter

LineNumberGutter* CodeEditor::CreateLineNumberGutter(QWidget* parent)
{
    if (m_lineNumberGutter)
        return m_lineNumberGutter;
    m_lineNumberGutter = new LineNumberGutter(this, parent);
    m_lineNumberGutter->setVisible(m_lineNumbersVisible);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_lineNumberGutter, qOverload<>(&QWidget::update));
    WireGutter();
    return m_lineNumberGutter;
}

int CodeEditor::GetLineNumberAreaWidth() const
{
    if (!m_lineNumbersVisible || !document())
        return 0;
    int digits = 1;
    for (int count = qMax(1, document()->blockCount()); count >= 10; count /= 10)
        ++digits;
    return digits * QFontMetrics(document()->defaultFont()).horizontalAdvance(u'9') + kGutterPaddingPx;
}

void CodeEditor::WireGutter()
{
    // Each switch of documents wires the gutter again: connections to the documents before would pile up.
    disconnect(m_gutterContentsConnection);
    disconnect(m_gutterLayoutConnection);
    m_gutterDocument = document();
    if (!document())
        return;
    AdoptDocument();
    m_gutterBlockCount = document()->blockCount();
    // The connections end with the gutter; the editor may end first, and the document live on.
    const QPointer<CodeEditor> editor(this);
    // Only a new number of lines can change the gutter's width or every number below a change.
    m_gutterContentsConnection = connect(document(), &QTextDocument::contentsChanged, m_lineNumberGutter, [editor] {
        if (editor && editor->document() && editor->document()->blockCount() != editor->m_gutterBlockCount) {
            editor->m_gutterBlockCount = editor->document()->blockCount();
            editor->RefreshGutter();
        }
    });
    // Other numbers move where the text does: the gutter repaints the band of the document that the editor does.
    m_gutterLayoutConnection =
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, m_lineNumberGutter,
                [editor](const QRectF& changed) {
                    if (!editor)
                        return;
                    LineNumberGutter* gutter = editor->m_lineNumberGutter;
                    const int offset = gutter->mapFromGlobal(editor->viewport()->mapToGlobal(QPoint(0, 0))).y() -
                                       editor->verticalScrollBar()->value();
                    const qreal top = qMax<qreal>(changed.top() + offset, 0);
                    const qreal bottom = qMin<qreal>(changed.bottom() + offset, gutter->height());
                    if (bottom > top)
                        gutter->update(0, int(top), gutter->width(), int(bottom - top) + 1);
                });
}

void CodeEditor::RefreshGutter()
{
    if (!m_lineNumberGutter)
        return;
    m_lineNumberGutter->updateGeometry();
    m_lineNumberGutter->update();
}

// Events

void CodeEditor::mousePressEvent(QMouseEvent* event)
{
    ClearSecondaryCursors();
    HideCompletionPopup();
    TextEdit::mousePressEvent(event);
}

void CodeEditor::focusOutEvent(QFocusEvent* event)
{
    HideCompletionPopup();
    TextEdit::focusOutEvent(event);
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* event)
{
    // What an input method composes (a dead key, a compose sequence, Chinese or Japanese) is typed text as much as a
    // key's: with several cursors it goes in at each of them.
    if (m_secondaryCursors.isEmpty() || event->commitString().isEmpty() || event->replacementLength() != 0) {
        TextEdit::inputMethodEvent(event);
        return;
    }
    // The composition shown at the widget's cursor ends first; what follows it, if anything, is composed at that
    // cursor alone.
    QInputMethodEvent end;
    TextEdit::inputMethodEvent(&end);
    const QString text = event->commitString();
    EditAllCursors([&text](QTextCursor& cursor) { cursor.insertText(text); },
                   document()->revision() == m_typingRevision);
    m_typingRevision = document()->revision();
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent next(event->preeditString(), event->attributes());
        TextEdit::inputMethodEvent(&next);
    }
    event->accept();
    UpdateCompletionPopup(false);
}

void CodeEditor::paintEvent(QPaintEvent* event)
{
    AdoptDocument();
    if (document() != m_optionsDocument)
        ApplyDocumentOptions();
    if (m_lineNumberGutter && document() != m_gutterDocument) {
        WireGutter();
        RefreshGutter();
    }
    if (auto* layout = document() ? qobject_cast<CodeDocumentLayout*>(document()->documentLayout()) : nullptr) {
        // Text drawn on a solid colour can be copied onto it again.
        const QBrush background = viewport()->palette().brush(viewport()->backgroundRole());
        const bool solid =
            viewport()->autoFillBackground() && background.style() == Qt::SolidPattern && background.isOpaque();
        layout->SetBackground(solid ? background.color() : QColor());
    }
    // The text edit paints every line across the bounding rectangle of what needs painting. When the popup moves
    // along the line being typed, that is a narrow strip beside it and the line itself, with many lines between.
    const QRegion& region = event->region();
    if (region.rectCount() > 1 && region.rectCount() <= kMostPaintedRects) {
        for (const QRect& rect : region) {
            QPaintEvent part(rect);
            TextEdit::paintEvent(&part);
        }
    } else {
        TextEdit::paintEvent(event);
    }

    if (m_secondaryCursors.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(ThemeManager::Get()->Color(PRIMARY, Qt::black), 1));
    for (const QTextCursor& cursor : m_secondaryCursors) {
        const QRect caret = cursorRect(cursor);
        painter.drawLine(caret.topLeft(), caret.bottomLeft());
    }
}

void CodeEditor::keyPressEvent(QKeyEvent* event)
{
    AdoptDocument();
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers & Qt::ControlModifier;
    const bool commandOrControl = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    const bool severalCursors = !m_secondaryCursors.isEmpty();

    if (control && key == Qt::Key_Space) {
        ShowCompletionPopup();
        event->accept();
        return;
    }
    if (HandleCompletionKey(event))
        return;
    if (key == Qt::Key_Escape && severalCursors) {
        ClearSecondaryCursors();
        event->accept();
        return;
    }
    if (severalCursors && IsMovementKey(key)) {
        ClearSecondaryCursors();
        TextEdit::keyPressEvent(event);
        UpdateCompletionPopup(false);
        return;
    }
    if (IsReturn(key) && commandOrControl) {
        HideCompletionPopup();
        emit runRequested();
        event->accept();
        return;
    }
    if (control && (key == Qt::Key_D || key == Qt::Key_Slash)) {
        if (key == Qt::Key_D)
            AddNextOccurrence();
        else
            ToggleComment();
        event->accept();
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        HideCompletionPopup();
        IndentSelection(key == Qt::Key_Backtab);
        event->accept();
        return;
    }
    if (IsReturn(key) && (m_autoIndentEnabled || severalCursors)) {
        InsertNewLine();
        event->accept();
        return;
    }
    if (m_autoPairingEnabled && HandleAutoPair(event)) {
        if (event->text() == u"(")
            ShowCallSignaturePopup();
        else if (event->text() == u")")
            HideCompletionPopup();
        else
            UpdateCompletionPopup(false);
        event->accept();
        return;
    }
    if (severalCursors && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        ApplyToAllCursors([key](QTextCursor& cursor) {
            if (cursor.hasSelection())
                cursor.removeSelectedText();
            else if (key == Qt::Key_Backspace)
                cursor.deletePreviousChar();
            else
                cursor.deleteChar();
        });
        event->accept();
        UpdateCompletionPopup(false);
        return;
    }
    // Digits of the number pad and characters of the third level (AltGr) carry modifiers of their own, and are typed
    // text all the same.
    if (severalCursors && !event->text().isEmpty() && !(modifiers & ~kTypingModifiers)) {
        // Typed on without anything else in between, it is undone as a whole, as typing at one cursor is.
        const QString text = event->text();
        EditAllCursors([&text](QTextCursor& cursor) { cursor.insertText(text); },
                       document()->revision() == m_typingRevision);
        m_typingRevision = document()->revision();
        event->accept();
        UpdateCompletionPopup(false);
        return;
    }

    const int revision = document() ? document()->revision() : 0;
    TextEdit::keyPressEvent(event);
    if (!document() || document()->revision() == revision) {
        if (commandOrControl)
            HideCompletionPopup();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1 && (text[0].isLetter() || text[0] == u'}'))
        DedentClosingLine();
    if (text == u"(" || text == u",")
        ShowCallSignaturePopup();
    else if (text == u")")
        HideCompletionPopup();
    // Backspace and Delete carry a control character, which is not typed text: correcting an argument keeps the help,
    // as does typing the text of a string argument.
    else if (m_signatureHelpActive && !text.isEmpty() && text[0].isPrint() && !code::IsIdentifierChar(text[0]) &&
             !text[0].isSpace() && !(m_callSignatureProvider && m_callSignatureProvider(TextBeforeCaret()).inLiteral))
        HideCompletionPopup();
    else
        UpdateCompletionPopup(false);
}

} // namespace hx::ui::widgets
