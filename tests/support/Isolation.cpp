#include "tests/support/Isolation.h"

#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/notifications/ToastWidget.h"
#include "framework/ui/theme/Theme.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/TestApplication.h"

#include <QApplication>
#include <QCursor>
#include <QDirIterator>
#include <QFile>
#include <QThreadPool>
#include <QWidget>

namespace test {
namespace {

// The folders that a test may leave something in. The runtime folder is left alone: it holds the sockets of servers
// that live as long as the process.
constexpr const char* kRestoredFolders[] = {"home", "tmp", "work"};
constexpr char kSnapshotFolder[] = "before-the-tests";
constexpr char kScratchVariable[] = "TESSARY_TEST_SCRATCH";
constexpr int kBackgroundWorkTimeoutMs = 60'000;
constexpr int kMaxOpenPopups = 16;

/// Suite and name, as a file name.
QString FolderName(const testing::TestInfo& test)
{
    QString name = QString::fromUtf8(test.test_suite_name()) + '.' + QString::fromUtf8(test.name());
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != '.' && c != '-')
            c = '_';
    }
    return name;
}

/// A test may have made folders read-only.
void MakeWritable(const QString& folder)
{
    const auto kOwnerAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(folder, QFile::permissions(folder) | kOwnerAll);
    for (QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            QFile::setPermissions(path, QFile::permissions(path) | kOwnerAll);
    }
}

/// Keeps the folder itself, which may be the working directory.
void Empty(const QString& folder)
{
    MakeWritable(folder);
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                 : QFile::remove(entry.filePath());
        if (!removed)
            qWarning("Cannot remove %s, which the next test will find", qPrintable(entry.filePath()));
    }
}

void Copy(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString source = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(source);
        const QFileInfo& entry = it.fileInfo();
        const bool copied = entry.isSymLink() ? QFile::link(entry.symLinkTarget(), target)
                            : entry.isDir()   ? QDir().mkpath(target)
                                              : QFile::copy(source, target);
        if (!copied)
            qFatal("Cannot copy %s to %s", qPrintable(source), qPrintable(target));
    }
}

/// Every category, each followed by its subcategories.
QList<hx::ui::SettingsCategory*> AllCategories(const QList<hx::ui::SettingsCategory*>& categories)
{
    QList<hx::ui::SettingsCategory*> all;
    for (hx::ui::SettingsCategory* category : categories)
        all << category << AllCategories(category->Subcategories());
    return all;
}

} // namespace

IsolatedTests::IsolatedTests(const QString& sandbox)
    : m_sandbox(sandbox)
{
}

IsolatedTests::~IsolatedTests() = default;

void IsolatedTests::OnTestStart(const testing::TestInfo& test)
{
    if (!m_hasSnapshot)
        TakeSnapshot();

    // A repeated run meets the folder of the run before.
    const QString scratch = m_sandbox.filePath("scratch/" + FolderName(test));
    QDir(scratch).removeRecursively();
    qputenv(kScratchVariable, QFile::encodeName(scratch));
}

void IsolatedTests::OnTestEnd(const testing::TestInfo&)
{
    // A popup that the test left open, such as one that the product keeps for reuse, would take the next test's input.
    for (int left = kMaxOpenPopups; QApplication::activePopupWidget() && left > 0; --left)
        QApplication::activePopupWidget()->close();
    // On the offscreen platform every window that shows takes the activation, a toast as well.
    hx::ui::widgets::ToastManager::Instance()->DismissAll();
    // A dismissed toast fades out before it goes, and the last test of a process would leave it to outlive the
    // application.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<hx::ui::widgets::ToastWidget*>(widget))
            delete widget;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Its entries name the files of a test that is over.
    hx::ImageDiskLodCache::Get().ClearMemoryCache();
    // What the test left running must not write into the state of the next one.
    if (!QThreadPool::globalInstance()->waitForDone(kBackgroundWorkTimeoutMs))
        qWarning("Background work of the test is still running");

    ResetApplicationState();
    RestoreFolders();
    RestorePreferences();
    RestoreTheme();
    QCursor::setPos(m_pointer);
    qunsetenv(kScratchVariable);
}

void IsolatedTests::TakeSnapshot()
{
    m_hasSnapshot = true;
    m_pointer = QCursor::pos();
    for (const char* folder : kRestoredFolders)
        Copy(m_sandbox.filePath(folder), m_sandbox.filePath(QString(kSnapshotFolder) + '/' + folder));

    m_preferences = hx::ui::UserPreferences::Get();
    if (m_preferences) {
        for (const hx::ui::SettingsCategory* category : AllCategories(m_preferences->Categories())) {
            for (const hx::ui::SettingItem* setting : category->Settings()) {
                if (!setting->IsSecret())
                    m_preferenceValues.insert({category->id(), setting->Key()}, setting->Value());
            }
        }
    }

    const hx::ui::ThemeManager* themes = hx::ui::ThemeManager::Get();
    m_themeName = themes->CurrentTheme().displayName;
    m_theme = std::make_unique<hx::ui::Theme>(themes->CurrentTheme());
}

void IsolatedTests::RestoreFolders() const
{
    for (const char* folder : kRestoredFolders) {
        Empty(m_sandbox.filePath(folder));
        Copy(m_sandbox.filePath(QString(kSnapshotFolder) + '/' + folder), m_sandbox.filePath(folder));
    }
}

void IsolatedTests::RestorePreferences() const
{
    if (!m_preferences)
        return;
    // Setting the values back runs their callbacks and signals, which puts back what follows from them.
    for (auto it = m_preferenceValues.cbegin(); it != m_preferenceValues.cend(); ++it) {
        const auto& [category, key] = it.key();
        if (m_preferences->GetSettingValue(category, key) != it.value())
            m_preferences->SetSettingValue(category, key, it.value());
    }
}

void IsolatedTests::RestoreTheme() const
{
    hx::ui::ThemeManager* themes = hx::ui::ThemeManager::Get();
    themes->RegisterTheme(*m_theme);
    themes->SetTheme(m_themeName);
    themes->EmitCurrentThemeChanged();
}

} // namespace test
