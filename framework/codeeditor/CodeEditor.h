#pragma once

#include "framework/codeeditor/CodeCompletion.h"
#include "framework/ui/components/inputs/TextEdit.h"

#include <QPointer>
#include <QTextCursor>

#include <functional>

class QTextBlock;

namespace hx::ui::widgets {

class CompletionPopup;
class DocumentText;
class LineNumberGutter;

/// A plain-text source editor: indentation with automatic indent after block openers, bracket and quote pairing,
/// line comments, several cursors at once, completion with call-signature help, zoom and visible white space. It
/// knows no language beyond a few block words: the host sets the indentation, the comment prefix, the completion
/// catalogue and the callbacks that compute local completions, type contexts and signature help, and lays out the
/// line-number gutter beside it. The callbacks receive the document's text from its start to the caret.
class CodeEditor : public TextEdit
{
    Q_OBJECT

public:
    /// What stands in front of the caret when completions are looked for.
    struct CompletionContext {
        /// The owner path before the last "." or ":", such as "tessary.items"; empty when there is none.
        QString qualifier;
        /// The identifier characters right before the caret.
        QString prefix;
        /// Where the prefix begins; accepting an entry replaces the text from here to the caret.
        int replaceStart = 0;
        /// A qualifier or a prefix was found, or completion was asked for.
        bool active = false;
        /// The caret stands where a type is expected; then only the prefix counts.
        bool typeContext = false;
    };

    using LocalCompletionProvider =
        std::function<QList<CodeCompletion>(const QString& textBeforeCaret, const QString& prefix)>;
    using TypeContextPredicate = std::function<bool(const QString& textBeforeCaret)>;
    using CallSignatureProvider = std::function<CodeSignatureHelp(const QString& textBeforeCaret)>;

    explicit CodeEditor(QWidget* parent = nullptr);
    ~CodeEditor() override;

    // Options
    /// Clamped to 1..16 spaces.
    void SetTabWidth(int width);
    void SetIndentWithSpaces(bool spaces);
    void SetAutoIndentEnabled(bool enabled);
    void SetAutoPairingEnabled(bool enabled);
    /// An empty prefix comments with "--".
    void SetCommentPrefix(const QString& prefix);
    /// Off also hides the popup.
    void SetCompletionEnabled(bool enabled);
    void SetWhitespaceVisible(bool visible);
    void SetLineNumbersVisible(bool visible);
    /// Applies the white-space option to the current document; painting does it for a newly set document.
    void ApplyDocumentOptions();

    // Text queries
    /// Spaces of the tab width, or a tab.
    QString IndentUnit() const;
    /// The whole plain text from its start to the caret.
    QString TextBeforeCaret() const;
    /// The number of the text TextBeforeCaret() gives now; the same number always means the same text, in any editor.
    quint64 TextBeforeCaretVersion() const;
    /// The selection, or the whole text without one, as it was typed, with line breaks as "\n".
    QString SelectedTextOrAll() const;
    /// The dotted or colon path whose last name holds the caret or ends at it, such as "tessary.items.find" for the
    /// caret after "fi" or after "find"; empty when there is none.
    QString SymbolPathUnderCursor() const;

    // Zoom
    /// The point size of the document's font; 0 without a document.
    int GetZoomPointSize() const;
    /// Clamped to 6..48. Emits nothing.
    void SetZoomPointSize(int pointSize);
    /// Emits zoomChanged() when the size changes.
    void ZoomBy(int steps);

    // Completion
    /// An empty catalogue hides the popup.
    void SetCompletions(const QList<CodeCompletion>& completions);
    void SetLocalCompletionProvider(LocalCompletionProvider provider);
    void SetTypeContextPredicate(TypeContextPredicate predicate);
    /// An empty provider hides the popup.
    void SetCallSignatureProvider(CallSignatureProvider provider);
    /// `explicitRequest`: completion was asked for, so an empty prefix counts too.
    CompletionContext CurrentCompletionContext(bool explicitRequest) const;
    /// Shows, refreshes or hides the popup for the text before the caret.
    void UpdateCompletionPopup(bool explicitRequest);
    /// An explicit request (Control+Space).
    void ShowCompletionPopup();
    /// Also ends signature help.
    void HideCompletionPopup();
    bool IsCompletionPopupVisible() const;
    /// Inserts the popup's current entry while it is shown.
    void AcceptCompletion();
    /// Replaces the typed prefix with the entry's text, at every cursor; "()" at its end opens signature help.
    void InsertCompletion(const hx::ui::widgets::CodeCompletion& completion);
    void ShowCallSignaturePopup();
    /// False when there is no signature help to show; it has then ended.
    bool UpdateCallSignaturePopup();

    // Editing commands, each one undo step at every cursor
    /// A line break with the indentation of the line, one unit more after a block opener, none more before a closer.
    void InsertNewLine();
    /// A line that has just become a block's closing word ("end", "else") moves back to its block's indentation.
    void DedentClosingLine();
    /// Indents or unindents the selected lines; without a selection, indenting inserts one unit at the caret.
    void IndentSelection(bool unindent);
    /// Comments the lines of all cursors, or uncomments them when all non-blank ones are commented.
    void ToggleComment();

    // Several cursors
    /// The widget's own cursor first, then the secondary ones in the order they were added.
    QList<QTextCursor> AllCursors() const;
    /// Runs `edit` at every cursor as one undo step.
    void ApplyToAllCursors(const std::function<void(QTextCursor&)>& edit);
    /// Selects the next occurrence of the selection (or of the word at the caret) as a further cursor, wrapping
    /// around the end of the document.
    void AddNextOccurrence();
    void ClearSecondaryCursors();
    void RefreshSecondarySelections();
    int SecondaryCursorCount() const { return int(m_secondaryCursors.size()); }

    // Line-number gutter
    /// Created once with `parent`; later calls return the same gutter.
    LineNumberGutter* CreateLineNumberGutter(QWidget* parent);
    /// 0 while line numbers are hidden.
    int GetLineNumberAreaWidth() const;

signals:
    /// Control+Return.
    void runRequested();
    /// The popup's current entry changed.
    void completionPreviewed(const hx::ui::widgets::CodeCompletion& completion);
    void zoomChanged(int pointSize);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Keys
    bool HandleCompletionKey(QKeyEvent* event);
    /// Whether inserting `completion` would only write again the word typed before the caret.
    bool RepeatsTypedWord(const hx::ui::widgets::CodeCompletion& completion) const;
    bool HandleAutoPair(QKeyEvent* event);
    /// Control+wheel zooms; true when the event was taken.
    bool HandleZoomWheel(QWheelEvent* event);
    void IndentBlock(const QTextBlock& block, bool unindent);

    /// `joinPrevious`: the edit joins the undo step of the edit before it.
    void EditAllCursors(const std::function<void(QTextCursor&)>& edit, bool joinPrevious);

    // Documents
    /// Installs the editor's document layout on a document it has not shown yet.
    void AdoptDocument();
    void RefreshGutter();
    /// Refreshes the gutter from the current document's changes.
    void WireGutter();
    /// Where the popup goes and how wide it asks to be, with `currentRow` current.
    void ShowPopupAtCaret(int currentRow = 0);

    // Options
    int m_tabWidth = 4;
    bool m_indentWithSpaces = true;
    bool m_autoIndentEnabled = true;
    bool m_autoPairingEnabled = true;
    bool m_completionEnabled = true;
    bool m_whitespaceVisible = false;
    QString m_commentPrefix = QStringLiteral("--");

    // Completion
    QList<CodeCompletion> m_completions;
    LocalCompletionProvider m_localCompletionProvider;
    TypeContextPredicate m_typeContextPredicate;
    CallSignatureProvider m_callSignatureProvider;
    bool m_signatureHelpActive = false;
    CompletionPopup* m_completionPopup = nullptr;

    // Several cursors
    QList<QTextCursor> m_secondaryCursors;
    /// The document's revision after the last text typed at several cursors, so that typing on undoes as one step;
    /// -1 once the cursors change.
    int m_typingRevision = -1;

    // Line-number gutter and documents
    /// Owned by the parent the host gave it, which may delete it first.
    QPointer<LineNumberGutter> m_lineNumberGutter;
    QPointer<QTextDocument> m_gutterDocument;
    QPointer<QTextDocument> m_optionsDocument;
    bool m_lineNumbersVisible = true;
    int m_gutterBlockCount = 0;
    /// The gutter's connections to the document it was wired to last, undone when another is wired.
    QMetaObject::Connection m_gutterContentsConnection;
    QMetaObject::Connection m_gutterLayoutConnection;
    /// The document was empty at its last change, so that the placeholder showed.
    bool m_placeholderShown = true;
    /// The shown document's text, kept for the text before the caret.
    DocumentText* m_documentText = nullptr;
};

} // namespace hx::ui::widgets
