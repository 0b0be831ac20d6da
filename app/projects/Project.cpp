/*
 * Ties a project folder to its board file and content folder, and holds the one current project
 * against which relative content paths are resolved. Thumbnails live inside the board's JSON, so
 * reading one parses the whole file, and updating one reads it, changes two keys and writes it
 * back whole. Whether a folder is a project is judged from its listing, and the answer is
 * remembered per thread while a Use lives. The free functions at the end choose the folders for
 * projects and for cached files, with a fallback for each.
 */
#include "app/projects/Project.h"

#include "app/identifiers/Settings.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/JsonFile.h"
#include "app/projects/ProjectLayout.h"
#include "app/shell/TessaryAppConfig.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/platform/UserPrompts.h"
#include "framework/settings/UserPreferences.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPixmap>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

const QString kThumbnailKey = QStringLiteral("thumbnail");
const QString kThumbnailSourceKey = QStringLiteral("thumbnail_source");
const QString kPictureKey = QStringLiteral("picture");
const QString kFramingKey = QStringLiteral("framing");
/// Four times the thumbnail's usual side, enough to zoom into; a photo's full size would weigh on every board read.
constexpr int kThumbnailSourceMaxSidePx = 1024;
constexpr int kThumbnailSourceJpegQuality = 90;

QString EncodePicture(const QImage& picture)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    // A photo as JPEG, a picture with transparency as PNG.
    if (picture.hasAlphaChannel())
        picture.save(&bytes, "PNG");
    else
        picture.save(&bytes, "JPG", kThumbnailSourceJpegQuality);
    return QString::fromLatin1(bytes.data().toBase64());
}

// Takes the source by value, because picture and framing are scaled in place.
QJsonObject ThumbnailSourceRecord(Project::ThumbnailSource source)
{
    if (std::max(source.picture.width(), source.picture.height()) > kThumbnailSourceMaxSidePx) {
        const QSize before = source.picture.size();
        source.picture = source.picture.scaled(kThumbnailSourceMaxSidePx, kThumbnailSourceMaxSidePx,
                                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The framing is in pixels of the picture and has to shrink with it. A picture of 4000 x
        // 2000 becomes 1024 x 512, a factor of 0.256, and a framing at (1000, 500) of 2000 x 1000
        // moves to (256, 128) with 512 x 256.
        const double factor = double(source.picture.width()) / before.width();
        source.framing = QRectF(source.framing.topLeft() * factor, source.framing.size() * factor);
    }
    const QRectF& framing = source.framing;
    return {{kPictureKey, EncodePicture(source.picture)},
            {kFramingKey, QJsonArray{framing.x(), framing.y(), framing.width(), framing.height()}}};
}

bool IsFileSystemRoot(const QDir& folder)
{
    // The canonical path follows links, so a link to the root counts as the root. A folder that
    // does not exist has no such path and is not taken for one.
    return QDir(folder.canonicalPath()).isRoot();
}

bool IsUsableForProject(const QDir& folder)
{
    // An empty folder is refused, so CreateEmptyProjectStructureAt() has to run before a Project
    // is made for a new folder.
    return folder.path() != "." && !folder.isEmpty() && !IsFileSystemRoot(folder);
}

/// The folder's board file; a new project's is the main one.
QString BoardFileOf(const QDir& folder)
{
    const QString found = projectlayout::FindBoardFile(folder);
    return found.isEmpty() ? folder.filePath(projectlayout::MainBoardFileName()) : found;
}

QDir ProjectsRootBelow(const QString& base)
{
    const TessaryAppConfig config;
    return QDir(
        QDir(base).filePath(QStringLiteral("%1/%2/Projects").arg(config.GetOrganizationName(), config.GetAppName())));
}

/// Whether a stored path is one to look up in the current project's content folder.
bool IsContentRelative(const QString& path)
{
    // The text is tested first, because IsValid() may have to list the project's folder. An empty
    // path is turned away, as it would otherwise resolve to the content folder itself.
    return !path.isEmpty() && !QDir::isAbsolutePath(path) && Project::GetCurrent()->IsValid();
}

// The memory of the innermost living Use on this thread. While null, each test lists the folder.
thread_local FolderTestMemory* t_folderTests = nullptr;

bool ListsAsProjectFolder(const QDir& folder)
{
    // Through a fresh QDir: one that has been listed before may answer from its cache.
    const QStringList names = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    const QString boardSuffix = '.' + projectlayout::BoardFileExtension();
    // A project has an entry with the content folder's name and at least one whose name ends in
    // the board suffix, both in exact letter case. A folder that does not exist lists nothing and
    // fails.
    return names.contains(projectlayout::kContentFolderName) &&
           std::any_of(names.begin(), names.end(), [&](const QString& name) { return name.endsWith(boardSuffix); }) &&
           !IsFileSystemRoot(folder);
}

QString CurrentContentPath()
{
    return QDir::cleanPath(Project::GetCurrent()->GetContentFolder().absolutePath());
}

} // namespace

// An unusable folder is replaced by the default project's without an error, so callers who care
// have to look at the folder first. Nothing is created on disk here. The paths are built from
// m_folder, which therefore has to be declared before m_paths.
Project::Project(const QDir& folder)
    : m_folder(IsUsableForProject(folder) ? folder : QDir(GetDefaultProjectsFolder().filePath("DefaultProject")))
    , m_paths{{ProjectItem::MainBoardFile, BoardFileOf(m_folder)},
              {ProjectItem::ContentFolder, m_folder.filePath(projectlayout::kContentFolderName)}}
{
}

bool Project::IsValid() const
{
    return IsValidProjectFolder(m_folder);
}

QDir Project::GetContentFolder() const
{
    return QDir(m_paths.value(ProjectItem::ContentFolder));
}

QString Project::GetMainBoardFilePath() const
{
    return m_paths.value(ProjectItem::MainBoardFile);
}

QString Project::GetProjectFileName() const
{
    return QFileInfo(GetMainBoardFilePath()).fileName();
}

QString Project::GetProjectName() const
{
    // The name of the folder that holds the board file, not of the file: a board in "Trips/Rome"
    // gives "Rome".
    return QFileInfo(GetMainBoardFilePath()).absoluteDir().dirName();
}

QPixmap Project::GetThumbnail() const
{
    const std::optional<QJsonObject> board = ReadJsonObjectFile(GetMainBoardFilePath());
    return board ? Base64ToPixmap(board->value(kThumbnailKey).toString()) : QPixmap();
}

std::optional<Project::ThumbnailSource> Project::GetThumbnailSource() const
{
    const std::optional<QJsonObject> board = ReadJsonObjectFile(GetMainBoardFilePath());
    const QJsonObject record = board ? board->value(kThumbnailSourceKey).toObject() : QJsonObject();
    const QImage picture = QImage::fromData(QByteArray::fromBase64(record.value(kPictureKey).toString().toLatin1()));
    const QJsonArray framing = record.value(kFramingKey).toArray();
    // A missing board, a missing record and a damaged picture all end here, since each step above
    // turns an absent value into an empty one. The four numbers are x, y, width and height, in the
    // order ThumbnailSourceRecord() writes them.
    if (picture.isNull() || framing.size() != 4)
        return std::nullopt;
    return ThumbnailSource{
        picture, QRectF(framing[0].toDouble(), framing[1].toDouble(), framing[2].toDouble(), framing[3].toDouble())};
}

bool Project::UpdateThumbnail(const QPixmap& thumbnail, QString* error, const std::optional<ThumbnailSource>& source)
{
    std::optional<QJsonObject> board = ReadJsonObjectFile(GetMainBoardFilePath());
    if (!board) {
        // The loader's own words, which say the same of the same file.
        if (error) {
            // The failed read above tells only that it failed, so the file is opened again to
            // learn whether opening or parsing was the trouble.
            QFile file(GetMainBoardFilePath());
            QJsonParseError parse{};
            const bool opened = file.open(QIODevice::ReadOnly);
            if (opened)
                QJsonDocument::fromJson(file.readAll(), &parse);
            *error = !opened ? QCoreApplication::translate("BoardLoader", "Could not open the board file.")
                             : QCoreApplication::translate("BoardLoader", "Could not parse the board file: %1")
                                   .arg(parse.errorString());
        }
        return false;
    }
    board->insert(kThumbnailKey, PixmapToBase64(thumbnail));
    // Without a new source the old one has to go, or GetThumbnailSource() would return a picture
    // that does not belong to this thumbnail.
    if (source && !source->picture.isNull())
        board->insert(kThumbnailSourceKey, ThumbnailSourceRecord(*source));
    else
        board->remove(kThumbnailSourceKey);
    return WriteJsonObjectFile(GetMainBoardFilePath(), *board, error);
}

void Project::RemoveEmptyFolders()
{
    const QDir content = GetContentFolder();
    // Hidden folders are not listed: they may be someone's work, as a hidden file may be. rmdir() takes a folder only
    // while it holds nothing at all, also when something is written into it meanwhile.
    for (const QString& name :
         content.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted)) {
        // Only folders directly in the content folder are tried, so one that holds just an empty
        // folder stays. The protected ones stay even when empty.
        if (!ProtectedContentFolders().contains(name))
            content.rmdir(name);
    }
}

QList<QString> Project::ProtectedContentFolders()
{
    return {projectlayout::kNotesFolderName};
}

bool Project::IsValidProjectFolder(const QDir& folder)
{
    if (!t_folderTests)
        return ListsAsProjectFolder(folder);
    const QString key = folder.absolutePath();
    // Both answers are remembered, yes and no, and neither is renewed. A memory should therefore
    // cover only work during which no folder becomes a project or stops being one.
    if (const auto known = t_folderTests->m_valid.constFind(key); known != t_folderTests->m_valid.cend())
        return *known;
    const bool valid = ListsAsProjectFolder(folder);
    t_folderTests->m_valid.insert(key, valid);
    return valid;
}

// Keeps the memory before it and puts it back at the end, so nested Uses have to end in reverse
// order, on the same thread.
FolderTestMemory::Use::Use(FolderTestMemory& memory)
    : m_previous(std::exchange(t_folderTests, &memory))
{
}

FolderTestMemory::Use::~Use()
{
    t_folderTests = m_previous;
}

bool Project::IsValidFolderForNewProject(const QDir& folder, QString* errorMessage)
{
    QString refusal;
    // A folder that does not exist yet counts as empty and passes.
    if (!folder.isEmpty() || IsFileSystemRoot(folder))
        refusal = tr("Invalid folder for new project");
    else if (QDir parent = folder; parent.cdUp() && IsValidProjectFolder(parent))
        refusal = tr("Cannot create project inside another project");

    if (errorMessage && !refusal.isEmpty())
        *errorMessage = refusal;
    return refusal.isEmpty();
}

bool Project::CreateEmptyProjectStructureAt(const QDir& folder)
{
    // mkpath() creates the project folder along with the content folder, and succeeds when both
    // exist. Without the first test, an empty path would put a content folder into the working
    // directory.
    return contentfileutils::HasContentFolder(folder) && folder.mkpath(projectlayout::kContentFolderName);
}

QDir Project::AskUserForNewProjectLocation(bool& accepted, QWidget* parent)
{
    const QDir root = GetProjectsFolder();
    // A save dialog lets the user name a folder that does not exist yet.
    const QString path = hx::platform::AskSaveFile(parent, tr("Select New Project Location"),
                                                   root.exists() ? root.absolutePath() : QDir::homePath(), {});
    // After a cancel the returned QDir stands for the working directory, so `accepted` has to be
    // checked before it is used.
    accepted = !path.isEmpty();
    return QDir(path);
}

Project* Project::GetCurrent()
{
    // Made on the first call. The empty path is unusable for a project, so until
    // SetCurrentProject() is called, the current project is the default one.
    static Project current{QDir(QString())};
    return &current;
}

// Assigns into the one object, so pointers from GetCurrent() stay valid and show the new project
// from then on.
void Project::SetCurrentProject(const Project& project)
{
    *GetCurrent() = project;
}

QString Project::ResolveContentRelativePath(const QString& path)
{
    if (!IsContentRelative(path))
        return path;
    const QString base = CurrentContentPath();
    const QString candidate = QDir::cleanPath(base + '/' + path);
    // Cleaning resolves "..", so with the base "/p/content" the path "../a.png" becomes "/p/a.png"
    // and is returned as it was given. The slash in the prefix keeps out neighbours such as
    // "/p/content2". The file need not exist.
    return candidate == base || candidate.startsWith(base + '/') ? candidate : path;
}

QString Project::CheckInContentFolderIfNotExists(const QString& path)
{
    if (!IsContentRelative(path))
        return path;
    const QString base = CurrentContentPath();
    const QString candidate = QDir(base).absoluteFilePath(path);
    // Unlike ResolveContentRelativePath(), this changes the path only when the file is there.
    return QFileInfo::exists(candidate) && hx::fileutils::IsPathInsideFolder(base, candidate) ? candidate : path;
}

QString Project::ImportFileIntoContentFolder(const QString& path, QString* error, const QSet<QString>& namesInUse)
{
    // Turned away before any path is worked out, and even when the file would only be used where
    // it is.
    if (const QString refusal = hx::fileutils::WhyNotARegularFile(path); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return {};
    }
    const QFileInfo file(path);
    QString absolutePath = QDir::cleanPath(file.absoluteFilePath());
    // Without a valid project GetCacheFolder() gives no folder, and the file is used where it is.
    // The copy below is thus reached only with a content folder to copy into.
    if (!contentfileutils::WillStoreFileInContentFolder(GetCacheFolder(), absolutePath))
        return absolutePath;
    return contentfileutils::CopyFileToContentFolder(CurrentContentPath(), absolutePath, error, namesInUse);
}

QDir GetDefaultProjectsFolder()
{
    return ProjectsRootBelow(QDir::homePath());
}

QDir GetProjectsFolder()
{
    const QFileInfo configured(hx::ui::PreferenceOr(Settings::Categories::SAVING_LOADING,
                                                    Settings::SavingLoading::PROJECTS_LOCATION, QString()));
    // An unset, missing or read-only location falls through to the default one.
    if (configured.isDir() && configured.isWritable())
        return QDir(configured.filePath());

    const QDir defaultRoot = GetDefaultProjectsFolder();
    // mkpath(".") creates the folder itself and is also true when it exists, so a failure means
    // that it cannot be had.
    if (defaultRoot.mkpath("."))
        return defaultRoot;

    qWarning() << "Failed to create projects directory at:" << defaultRoot.path();
    const QDir fallback = ProjectsRootBelow(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    fallback.mkpath(".");
    return fallback;
}

bool IsValidProjectsRoot(const QDir& folder)
{
    // Only a folder that is itself a project is refused; one that does not exist is accepted.
    return !Project::IsValidProjectFolder(folder);
}

QDir GetCacheFolder()
{
    const Project* project = Project::GetCurrent();
    // The QDir of an empty path means that there is no folder. Callers have to test it with
    // HasContentFolder() before use, or they would work in the current directory.
    return project->IsValid() ? project->GetContentFolder() : QDir(QString());
}

QDir GetWritableCacheFolder()
{
    // Prefers the project's content folder, and takes the program's own cache when no valid
    // project is current.
    if (const QDir content = GetCacheFolder(); contentfileutils::HasContentFolder(content))
        return content;
    return GetProgramCacheFolder();
}

QDir GetProgramCacheFolder()
{
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    cache.mkpath(".");
    return cache;
}
