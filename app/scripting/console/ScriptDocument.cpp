#include "app/scripting/console/ScriptDocument.h"

#include "app/scripting/highlighting/HighlightSymbols.h"
#include "app/scripting/highlighting/LuauHighlighter.h"
#include "framework/codeeditor/DocumentText.h"
#include "framework/fileutils/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextDocument>
#include <QUtf8StringView>

namespace tessary::scripting {
namespace {

QString Message(const char* text, const QString& path)
{
    return QCoreApplication::translate("ScriptDocument", text).arg(path);
}

} // namespace

std::optional<QString> ScriptDocument::ReadScriptFile(const QString& path, QString* reason)
{
    const auto fail = [reason](const QString& why) -> std::optional<QString> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail({});
    // The editor takes tens of times a file's size in memory and seconds for each megabyte: a large file would hold
    // the program for minutes and take gigabytes.
    const QByteArray bytes = file.read(kMaxScriptBytes + 1);
    if (bytes.size() > kMaxScriptBytes)
        return fail(QCoreApplication::translate("ScriptDocument", "It is larger than the %1 MB that the console opens.")
                        .arg(QLocale().toString(kMaxScriptBytes / kBytesPerMegabyte)));
    // Another encoding would show stand-ins for its other characters, and saving would write those in their place.
    if (!QUtf8StringView(bytes).isValidUtf8())
        return fail(QCoreApplication::translate("ScriptDocument",
                                                "It is not UTF-8 text, the only kind the console reads and writes."));
    return QString::fromUtf8(bytes);
}

ScriptDocument::ScriptDocument(const QString& untitledName, QObject* parent)
    : QObject(parent)
    , m_document(new QTextDocument(this))
    , m_untitledName(untitledName)
{
    m_highlighter = new LuauHighlighter(m_document);
    m_highlighter->SetSymbols(HighlightSymbols());
    // First of all handlers, so that the flag is set when the window hears of the change.
    connect(m_document, &QTextDocument::contentsChanged, this, &ScriptDocument::OnContentsChanged);
}

ScriptDocument::~ScriptDocument() = default;

void ScriptDocument::OnContentsChanged()
{
    // Highlighting reports its new colours as a change of the contents too; only an edit of the text marks the text
    // document modified. That mark is cleared only where the script becomes clean (MarkClean), never here: the text
    // document merges typing into one undo step only while it is marked modified.
    if (m_document->isModified() && !m_loading)
        m_dirty = true;
}

void ScriptDocument::SetDirty(bool dirty)
{
    if (dirty)
        m_dirty = true;
    else
        MarkClean();
}

void ScriptDocument::MarkClean()
{
    m_dirty = false;
    m_document->setModified(false);
}

QString ScriptDocument::DisplayTitle() const
{
    if (!m_displayNameOverride.isEmpty())
        return m_displayNameOverride;
    if (m_filePath.isEmpty())
        return m_untitledName;
    return QFileInfo(m_filePath).fileName();
}

QString ScriptDocument::ToolTip() const
{
    if (!m_filePath.isEmpty())
        return m_filePath;
    if (!m_displayNameOverride.isEmpty())
        return m_displayNameOverride;
    return m_untitledName;
}

QString ScriptDocument::Text() const
{
    return hx::ui::widgets::SourceText(*m_document);
}

bool ScriptDocument::IsPristine() const
{
    return m_filePath.isEmpty() && !m_dirty && m_document->isEmpty();
}

void ScriptDocument::SetContent(const QString& text, bool dirty)
{
    m_loading = true;
    m_document->setPlainText(text);
    m_loading = false;
    SetDirty(dirty);
}

bool ScriptDocument::LoadFromFile(const QString& path, QString* error)
{
    QString reason;
    const std::optional<QString> text = ReadScriptFile(path, &reason);
    if (!text) {
        if (error) {
            *error = Message(QT_TRANSLATE_NOOP("ScriptDocument", "Could not open %1"), path);
            if (!reason.isEmpty())
                *error += u'\n' + reason;
        }
        return false;
    }
    m_loading = true;
    m_document->setPlainText(*text);
    m_loading = false;

    MarkClean();
    m_displayNameOverride.clear();
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_cursorPosition = 0;
    m_scrollPosition = 0;
    return true;
}

bool ScriptDocument::SaveToFile(const QString& path, QString* error)
{
    QString reason;
    if (!hx::fileutils::WriteFileAtomically(path, Text().toUtf8(), &reason)) {
        if (error) {
            *error = Message(QT_TRANSLATE_NOOP("ScriptDocument", "Could not write %1"), path);
            if (!reason.isEmpty())
                *error += u'\n' + reason;
        }
        return false;
    }
    MarkClean();
    m_displayNameOverride.clear();
    m_filePath = QFileInfo(path).absoluteFilePath();
    return true;
}

} // namespace tessary::scripting
