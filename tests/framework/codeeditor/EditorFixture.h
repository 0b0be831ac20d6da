/*
 * Lets tests state an editor's text and carets as one plain string, with "|" for a caret. Start
 * loads such a string, Type and Press send key events to the editor, and Shown writes the
 * resulting carets back into the text for comparison. The completion popup is found below the
 * editor's viewport and read through Listed and CurrentLabel, while Entry builds the completions
 * to offer.
 */
#pragma once

#include "framework/codeeditor/CodeEditor.h"
#include "framework/codeeditor/CompletionPopup.h"
#include "tests/support/Testing.h"

#include <QListView>
#include <QTextBlock>

/// A shown code editor, driven by key events as a user types.
class EditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        editor.resize(640, 420);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }

    /// `text` with "|" where the caret goes; a second "|" selects from the first to it.
    void Start(const QString& text)
    {
        QString plain = text;
        // The text must hold at least one "|". The first is removed before the second is sought,
        // so both offsets fit the plain text: "a|bc|d" gives anchor 1 and position 3, which
        // selects "bc".
        const int anchor = int(plain.indexOf(u'|'));
        plain.remove(anchor, 1);
        const int position = int(plain.indexOf(u'|'));
        if (position >= 0)
            plain.remove(position, 1);
        // Drops extra cursors left from earlier in the same test, so that only the main one is
        // placed.
        editor.ClearSecondaryCursors();
        editor.setPlainText(plain);
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(anchor);
        if (position >= 0)
            cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }

    void Type(const QString& text) { QTest::keyClicks(&editor, text); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&editor, key, modifiers); }

    /// The text with "|" at the caret of every cursor.
    QString Shown() const
    {
        QList<int> carets;
        for (const QTextCursor& cursor : editor.AllCursors())
            carets.append(cursor.position());
        std::sort(carets.begin(), carets.end());
        QString text = editor.toPlainText();
        // Inserts from the last caret to the first, since each insertion shifts the text after it:
        // carets 1 and 3 in "abcd" give "abc|d", then "a|bc|d".
        for (auto it = carets.rbegin(); it != carets.rend(); ++it)
            text.insert(*it, u'|');
        return text;
    }

    hx::ui::widgets::CompletionPopup* Popup() const
    {
        return editor.viewport()->findChild<hx::ui::widgets::CompletionPopup*>();
    }

    /// The labels the popup lists, or nothing while it is hidden.
    QStringList Listed() const
    {
        QStringList labels;
        // Checked before the popup is looked up, so tests may call this when none has been opened.
        if (!editor.IsCompletionPopupVisible())
            return labels;
        const auto* model = Popup()->findChild<QListView*>("codeCompletionList")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            labels.append(model->index(row, 0).data().toString());
        return labels;
    }

    // Call only once the popup exists, as the lookup result is used directly.
    QString CurrentLabel() const { return Popup()->CurrentCompletion().label; }

    hx::ui::widgets::CodeEditor editor;
};

// The kind also serves as the detail, so an entry made from a label alone has the detail
// "function".
inline hx::ui::widgets::CodeCompletion Entry(const QString& label, const QString& scope = {},
                                             const QString& insertText = {}, const QString& kind = "function")
{
    hx::ui::widgets::CodeCompletion entry;
    entry.label = label;
    entry.scope = scope;
    entry.insertText = insertText;
    entry.kind = kind;
    entry.detail = kind;
    return entry;
}
