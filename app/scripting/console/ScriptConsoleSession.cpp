// The session: the open tabs, written shortly after every change and read back at the next start, so that scripts
// come back without ever being saved. The session file is outside input: whatever it holds, it reads and deletes
// nothing outside its folder.

#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/scripting/console/ScriptDocument.h"
#include "framework/fileutils/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>
#include <QUuid>

#include <optional>

namespace tessary::scripting {
namespace {

/// Far more new scripts than a person makes, and far from the largest int.
constexpr int kMaxUntitledCounter = 1'000'000;

const char kSessionDirVariable[] = "TESSARY_SCRIPT_EDITOR_SESSION_DIR";
const QString kSessionFile = QStringLiteral("session.json");
const QString kTabFilePattern = QStringLiteral("tab-*.luau");

namespace key {
const QString version = QStringLiteral("version");
const QString active = QStringLiteral("active");
const QString untitledCounter = QStringLiteral("untitledCounter");
const QString tabs = QStringLiteral("tabs");
const QString kind = QStringLiteral("kind");
const QString path = QStringLiteral("path");
const QString displayName = QStringLiteral("displayName");
const QString untitledNumber = QStringLiteral("untitledNumber");
const QString temp = QStringLiteral("temp");
const QString dirty = QStringLiteral("dirty");
const QString cursor = QStringLiteral("cursor");
const QString scroll = QStringLiteral("scroll");
} // namespace key

const QString kFileKind = QStringLiteral("file");
const QString kTemplateKind = QStringLiteral("template");
const QString kUntitledKind = QStringLiteral("untitled");

/// Whether a tab's copy may be read, written and deleted under this name: a plain name of the form the console gives
/// its copies, with no control character, so that no session file can point it at another file of the folder or at one
/// outside it.
bool IsTabFileName(const QString& name)
{
    static const QRegularExpression kTabFile(QStringLiteral("^tab-[^/\\\\\\x{0}-\\x{1f}]+\\.luau$"));
    return kTabFile.match(name).hasMatch();
}

/// The whole of a regular file as UTF-8; nothing when it cannot be read. A script file is read as the console opens
/// one, so that it compares with the text of its tab.
std::optional<QString> ReadText(const QString& path, bool scriptFile)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    if (scriptFile)
        return ScriptDocument::ReadScriptFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QString KindOf(const ScriptDocument& document)
{
    if (document.HasFilePath())
        return kFileKind;
    return document.HasDisplayNameOverride() ? kTemplateKind : kUntitledKind;
}

} // namespace

QString ScriptConsoleWindow::NewSessionTempName()
{
    return QStringLiteral("tab-%1.luau").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QString ScriptConsoleWindow::SessionStorageRoot() const
{
    const QString overridden = qEnvironmentVariable(kSessionDirVariable);
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("script_editor/session"));
}

void ScriptConsoleWindow::ScheduleSessionSave()
{
    if (m_restoringSession || !m_sessionSaveTimer)
        return;
    m_sessionSaveTimer->start();
}

void ScriptConsoleWindow::SaveSessionNow()
{
    if (m_sessionSaveTimer)
        m_sessionSaveTimer->stop();
    WriteSession();
}

bool ScriptConsoleWindow::WriteSession()
{
    if (m_restoringSession)
        return false;
    StoreActiveDocumentState();
    const QString root = SessionStorageRoot();
    if (root.isEmpty() || !QDir().mkpath(root))
        return false;
    const QDir folder(root);

    const ScriptDocument* shown = ActiveDocument();
    QJsonArray tabs;
    QSet<QString> keep;
    QHash<QString, QJsonObject> written;
    int activePosition = -1;
    for (const auto& owned : m_documents) {
        ScriptDocument& document = *owned;
        // A fresh empty tab is never saved.
        if (document.IsPristine())
            continue;
        if (document.SessionTempName().isEmpty())
            document.SetSessionTempName(NewSessionTempName());
        const QString temp = document.SessionTempName();
        if (!IsTabFileName(temp))
            continue;

        QJsonObject entry;
        if (hx::fileutils::WriteFileAtomically(folder.filePath(temp), document.Text().toUtf8())) {
            entry = {
                {key::kind, KindOf(document)},
                {key::path, document.HasFilePath() ? document.FilePath() : QString()},
                {key::displayName, document.DisplayTitle()},
                {key::temp, temp},
                {key::dirty, document.IsDirty()},
                {key::cursor, document.CursorPosition()},
                {key::scroll, document.ScrollPosition()},
            };
            // The number, so that a name the console made follows the language of the next start.
            if (KindOf(document) == kUntitledKind && document.UntitledNumber() > 0)
                entry.insert(key::untitledNumber, document.UntitledNumber());
        } else {
            // The copy that is there holds what the last session said of the tab: better that than no tab at all.
            entry = m_sessionEntries.value(temp);
            if (entry.isEmpty())
                continue;
        }
        if (&document == shown)
            activePosition = int(tabs.size());
        tabs.append(entry);
        keep.insert(temp);
        written.insert(temp, entry);
    }

    const QJsonObject session{
        {key::version, 1},
        {key::active, std::max(activePosition, 0)},
        {key::untitledCounter, m_nextUntitledNumber},
        {key::tabs, tabs},
    };
    if (!hx::fileutils::WriteFileAtomically(folder.filePath(kSessionFile),
                                            QJsonDocument(session).toJson(QJsonDocument::Indented)))
        return false;
    m_sessionEntries = written;
    if (m_sessionFilesMayBeCleaned)
        CleanupSessionFiles(keep);
    return true;
}

void ScriptConsoleWindow::RestoreSession()
{
    const QString root = SessionStorageRoot();
    if (root.isEmpty())
        return;
    const QDir folder(root);
    QFile file(folder.filePath(kSessionFile));
    if (!file.open(QIODevice::ReadOnly)) {
        // Without a session file, copies that lie there are someone's work: leave them until a session was read.
        m_sessionFilesMayBeCleaned = folder.entryList({kTabFilePattern}, QDir::Files).isEmpty();
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !json.isObject()) {
        m_sessionFilesMayBeCleaned = false;
        return;
    }
    const QJsonObject session = json.object();
    const QJsonArray tabs = session.value(key::tabs).toArray();
    if (tabs.isEmpty()) {
        m_sessionFilesMayBeCleaned = true;
        return;
    }

    const int active = session.value(key::active).toInt(0);
    int restoredActive = -1;
    QSet<QString> keep;
    for (int position = 0; position < tabs.size(); ++position) {
        const QJsonObject entry = tabs.at(position).toObject();
        if (entry.isEmpty())
            continue;
        const QString kind = entry.value(key::kind).toString();
        const QString path = entry.value(key::path).toString();
        const QString displayName = entry.value(key::displayName).toString();
        const QString temp = entry.value(key::temp).toString();
        if (!IsTabFileName(temp))
            continue;

        const bool isFile = kind == kFileKind && !path.isEmpty();
        const std::optional<QString> saved = ReadText(folder.filePath(temp), false);
        const std::optional<QString> disk = isFile ? ReadText(path, true) : std::nullopt;
        if (!saved && !disk)
            continue;

        ScriptDocument* document = CreateDocument();
        if (isFile) {
            document->SetFilePath(path);
            // A tab that was clean shows the file as it is now, also when another program changed it meanwhile.
            const bool storedDirty = entry.value(key::dirty).toBool(false);
            if (saved && (storedDirty || !disk))
                document->SetContent(*saved, !disk || *disk != *saved);
            else
                document->SetContent(*disk, false);
        } else {
            const int number = entry.value(key::untitledNumber).toInt(0);
            if (kind == kTemplateKind)
                document->SetDisplayNameOverride(displayName);
            else if (number > 0)
                document->SetUntitledName(UntitledName(number), number);
            else if (!displayName.isEmpty())
                document->SetUntitledName(displayName);
            document->SetContent(*saved, entry.value(key::dirty).toBool(false));
        }
        // A copy that an earlier tab of the file already took stays that tab's: this one keeps the fresh name it was
        // made with, so that the next write does not put one tab's text in place of the other's.
        if (!keep.contains(temp)) {
            document->SetSessionTempName(temp);
            keep.insert(temp);
            m_sessionEntries.insert(temp, entry);
        }
        document->SetCursorPosition(entry.value(key::cursor).toInt(0));
        document->SetScrollPosition(entry.value(key::scroll).toInt(0));
        if (position == active)
            restoredActive = DocumentCount() - 1;
    }
    m_sessionFilesMayBeCleaned = true;
    if (m_documents.empty())
        return;

    // Counting on from a number near the top of an int would go past it.
    const int counter = session.value(key::untitledCounter).toInt(1);
    m_nextUntitledNumber = counter >= 1 && counter <= kMaxUntitledCounter ? counter : 1;
    m_activeIndex = -1;
    ActivateDocument(std::clamp(restoredActive, 0, DocumentCount() - 1));
    CleanupSessionFiles(keep);
}

void ScriptConsoleWindow::ReopenSession()
{
    m_sessionSaveTimer->stop();
    // The editor must not go on showing a document that is about to be destroyed; it shows this one until the session
    // has shown one of its own.
    QTextDocument interim;
    if (m_editor)
        m_editor->setDocument(&interim);
    m_documents.clear();
    m_activeIndex = -1;
    m_nextUntitledNumber = 1;
    m_sessionEntries.clear();
    m_sessionFilesMayBeCleaned = false;

    m_restoringSession = true;
    RestoreSession();
    m_restoringSession = false;
    if (m_documents.empty())
        CreateInitialDocument();
    RefreshTabBar();
    UpdateWindowTitle();
}

void ScriptConsoleWindow::CleanupSessionFiles(const QSet<QString>& keep)
{
    const QDir folder(SessionStorageRoot());
    if (SessionStorageRoot().isEmpty() || !folder.exists())
        return;
    for (const QString& name : folder.entryList({kTabFilePattern}, QDir::Files)) {
        if (!keep.contains(name))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace tessary::scripting
