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
const QString kUnreadableSessionFile = QStringLiteral("session-unreadable.json");
/// Those after the first take a number: "session-unreadable-2.json" and on.
const QString kNumberedUnreadableSessionFile = QStringLiteral("session-unreadable-%1.json");
/// Far more damaged sessions than any user meets.
constexpr int kMaxUnreadableSessionFiles = 1000;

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
    if (m_restoringSession || !m_mayWriteSessionFile)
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
    const QString sessionPath = folder.filePath(kSessionFile);
    QSet<QString> keep;
    int restoredActive = -1;
    QFile file(sessionPath);
    if (file.open(QIODevice::ReadOnly)) {
        QJsonParseError parseError;
        const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
        file.close();
        if (parseError.error == QJsonParseError::NoError && json.isObject())
            restoredActive = RestoreSessionTabs(json.object(), folder, keep);
        else
            SetAsideUnreadableSession(folder);
    } else if (QFileInfo::exists(sessionPath)) {
        SetAsideUnreadableSession(folder);
    }
    // A copy that no session names is still someone's script: one written just before the program was killed, or one
    // whose session file was damaged or lost. It comes back as a tab of its own rather than being deleted unseen.
    m_sessionFilesMayBeCleaned = RestoreUnnamedCopies(folder, keep);
    if (m_documents.empty())
        return;

    m_activeIndex = -1;
    ActivateDocument(std::clamp(restoredActive, 0, DocumentCount() - 1));
    if (m_sessionFilesMayBeCleaned)
        CleanupSessionFiles(keep);
}

int ScriptConsoleWindow::RestoreSessionTabs(const QJsonObject& session, const QDir& folder, QSet<QString>& keep)
{
    const QJsonArray tabs = session.value(key::tabs).toArray();
    const int active = session.value(key::active).toInt(0);
    int restoredActive = -1;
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
    if (m_documents.empty())
        return restoredActive;

    // Counting on from a number near the top of an int would go past it.
    const int counter = session.value(key::untitledCounter).toInt(1);
    m_nextUntitledNumber = counter >= 1 && counter <= kMaxUntitledCounter ? counter : 1;
    return restoredActive;
}

bool ScriptConsoleWindow::RestoreUnnamedCopies(const QDir& folder, QSet<QString>& keep)
{
    bool allRead = true;
    // Oldest first, as the tabs were most likely opened.
    const QStringList names = folder.entryList({kTabFilePattern}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QString& name : names) {
        if (keep.contains(name) || !IsTabFileName(name))
            continue;
        const std::optional<QString> text = ReadText(folder.filePath(name), false);
        if (!text) {
            // Left where it is, and with it every other copy, until a later start can read it.
            allRead = false;
            continue;
        }
        // An empty copy holds nothing to lose.
        if (text->isEmpty())
            continue;
        ScriptDocument* document = CreateDocument();
        document->SetContent(*text, true);
        document->SetSessionTempName(name);
        keep.insert(name);
    }
    return allRead;
}

void ScriptConsoleWindow::SetAsideUnreadableSession(const QDir& folder)
{
    // Kept for whoever wants to see what it held, under a name that no write of the session replaces and no clean-up
    // deletes. When it cannot be moved, the session is not written in this run, so that it is never written over.
    // One set aside earlier is kept too: the next free name takes this one.
    m_mayWriteSessionFile = false;
    for (int number = 1; number <= kMaxUnreadableSessionFiles && !m_mayWriteSessionFile; ++number) {
        const QString aside =
            folder.filePath(number == 1 ? kUnreadableSessionFile : kNumberedUnreadableSessionFile.arg(number));
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        m_mayWriteSessionFile = QFile::rename(folder.filePath(kSessionFile), aside);
        if (!m_mayWriteSessionFile)
            return;
    }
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
    m_mayWriteSessionFile = true;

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
