#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QTextDocument;

namespace tessary::scripting {

class LuauHighlighter;

/// One script of the console: its text, highlighted as Luau, where it lives on disk or what it is called until it
/// does, whether it has unsaved changes, where the caret and the scroll stood while another tab was shown, and the name
/// of its copy in the console's session folder.
///
/// The text may be edited by anyone who holds the text document; a change to it marks the script dirty, a change of
/// its colours alone does not. Only loading, saving, `SetContent(text, false)` and `SetDirty(false)` make it clean.
class ScriptDocument : public QObject
{
    Q_OBJECT

public:
    explicit ScriptDocument(const QString& untitledName, QObject* parent = nullptr);
    ~ScriptDocument() override;

    QTextDocument* Document() const { return m_document; }
    /// The text as its file holds it, every character as it was typed or read.
    QString Text() const;

    // Names
    /// The override, else the untitled name while there is no file, else the file's name.
    QString DisplayTitle() const;
    /// The path, else the override, else the untitled name.
    QString ToolTip() const;
    /// `number` is that of a name the console made, which it makes anew in another language; 0 for a name kept as
    /// it stands.
    void SetUntitledName(const QString& name, int number = 0)
    {
        m_untitledName = name;
        m_untitledNumber = number;
    }
    int UntitledNumber() const { return m_untitledNumber; }
    /// Shown in place of every other name until the next load or save; a template's name.
    void SetDisplayNameOverride(const QString& name) { m_displayNameOverride = name; }
    bool HasDisplayNameOverride() const { return !m_displayNameOverride.isEmpty(); }

    // File
    bool HasFilePath() const { return !m_filePath.isEmpty(); }
    QString FilePath() const { return m_filePath; }
    /// Taken as it stands; nothing else changes.
    void SetFilePath(const QString& path) { m_filePath = path; }

    bool IsDirty() const { return m_dirty; }
    void SetDirty(bool dirty);
    /// A fresh untitled tab nobody has touched: no file, clean and empty.
    bool IsPristine() const;

    /// Replaces the whole text without marking it dirty, then sets the dirty flag to `dirty`.
    void SetContent(const QString& text, bool dirty);
    /// Reads the file as UTF-8. On success the script is clean, has the absolute path and its caret and scroll at the
    /// start; on failure, also for a file that ReadScriptFile() refuses, nothing changes and `error` says so.
    bool LoadFromFile(const QString& path, QString* error = nullptr);
    /// Writes the text as UTF-8 in place of the file, which is either the whole new text or untouched. On success the
    /// script is clean and has the absolute path; on failure nothing changes and `error` says so.
    bool SaveToFile(const QString& path, QString* error = nullptr);
    /// The most a script file may hold to be opened.
    static constexpr qint64 kMaxScriptBytes = 4 * 1024 * 1024;
    /// A script file's text, its line ends made line feeds; nothing, with the reason when there is one, for a file
    /// that cannot be read, is larger than kMaxScriptBytes, or is not UTF-8 text, which the console could not save
    /// again unchanged.
    static std::optional<QString> ReadScriptFile(const QString& path, QString* reason = nullptr);

    // Where the view stood while the script was not shown
    int CursorPosition() const { return m_cursorPosition; }
    void SetCursorPosition(int position) { m_cursorPosition = position; }
    int ScrollPosition() const { return m_scrollPosition; }
    void SetScrollPosition(int position) { m_scrollPosition = position; }

    /// The file name, without folder, of the script's copy in the session folder; empty until one is given.
    QString SessionTempName() const { return m_sessionTempName; }
    void SetSessionTempName(const QString& name) { m_sessionTempName = name; }

private:
    static constexpr qint64 kBytesPerMegabyte = 1024 * 1024;

    void OnContentsChanged();
    void MarkClean();

    QTextDocument* m_document = nullptr;
    LuauHighlighter* m_highlighter = nullptr;
    QString m_filePath;
    QString m_untitledName;
    int m_untitledNumber = 0;
    QString m_displayNameOverride;
    bool m_dirty = false;
    bool m_loading = false;
    int m_cursorPosition = 0;
    int m_scrollPosition = 0;
    QString m_sessionTempName;
};

} // namespace tessary::scripting
