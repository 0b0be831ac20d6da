#pragma once

#include "framework/ui/components/inputs/TextEdit.h"

#include <QStringList>
#include <QTextBlockUserData>

namespace tessary::scripting {

class ScriptOutputHighlighter;

/// What an entry of the output is; kept as an int in each line's block.
enum class ScriptOutputCategory : int {
    Info = 0,      ///< "[info]": a script's info line
    Warning = 1,   ///< "[warn]"
    Error = 2,     ///< "[error]": a script's error line, and a run's error
    Result = 3,    ///< what a run returned
    Timing = 4,    ///< the timing line
    Separator = 5, ///< the line that opens a run's output
    Traceback = 6, ///< a traceback or an error's location
};

/// The category of one line of the output, and whether the line opens its entry.
class ScriptOutputBlockData : public QTextBlockUserData
{
public:
    ScriptOutputBlockData(ScriptOutputCategory category, bool firstLine)
        : category(category)
        , firstLine(firstLine)
    {
    }

    ScriptOutputCategory category = ScriptOutputCategory::Info;
    bool firstLine = true;
};

/// The console's read-only output: each entry is one line block per line, the first marked and tagged by category.
/// It keeps the plain text of every entry beside what it shows, which is the start of a line of thousands of
/// characters, followed by an ellipsis. The user can select and copy, nothing else.
class ScriptOutputView : public hx::ui::widgets::TextEdit
{
    Q_OBJECT

public:
    explicit ScriptOutputView(QWidget* parent = nullptr);

    /// While one lives, appended entries are laid out, coloured and scrolled to once, when the last one ends: a run
    /// that printed a hundred thousand lines would otherwise hold the window for many seconds, a line at a time.
    class Batch
    {
    public:
        explicit Batch(ScriptOutputView& view);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ScriptOutputView& m_view;
    };

    /// A non-empty `source` is added as " (source:line)", or " (source)" for a line of 0 or less.
    void AppendEntry(ScriptOutputCategory category, const QString& message, const QString& source = {}, int line = 0);
    void ClearOutput();
    /// The entries' texts, without markers and tags, one entry to a line.
    QString OutputText() const;
    /// Of the block with this 0-based number; `Info` when there is none.
    ScriptOutputCategory CategoryAtLine(int line) const;
    /// 1 for an empty view.
    int LineCount() const;
    void SetWordWrapEnabled(bool enabled);
    bool IsWordWrapEnabled() const { return m_wordWrap; }

signals:
    void wordWrapChanged(bool enabled);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyWordWrap();
    void AppendLineBlock(ScriptOutputCategory category, const QString& line, bool firstLine);

    /// Scrolls to the end, unless a batch is open.
    void ScrollToEnd();

    ScriptOutputHighlighter* m_highlighter = nullptr;
    /// The batches open on the view.
    int m_batches = 0;
    QStringList m_entries;
    bool m_wordWrap = true;
};

} // namespace tessary::scripting
