#pragma once

#include "app/shell/subsystems/SubsystemRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

#include <optional>

class QPixmap;
class QWidget;

enum class ProjectItem { MainBoardFile = 1, ContentFolder = 2 };

/// Names a project: a folder with a main board file and a content folder for media, generated files and notes.
/// It is only a name; validity and thumbnail are read from disk on each call. The statics belong to the GUI thread.
class Project
{
    Q_DECLARE_TR_FUNCTIONS(Project)

public:
    /// A missing or empty folder, a file-system root or no path at all gives "DefaultProject" in the default root.
    explicit Project(const QDir& folder);

    bool IsValid() const;
    QDir GetFolder() const { return m_folder; }
    QDir GetContentFolder() const;
    QString GetMainBoardFilePath() const;
    QString GetProjectFileName() const;
    QString GetProjectName() const;

    /// The picture a thumbnail was framed from, so that editing it again loses nothing of the picture.
    struct ThumbnailSource {
        QImage picture;
        /// The rectangle of the picture's pixels that the thumbnail shows.
        QRectF framing;
    };

    /// The picture stored in the main board file; null when there is none.
    QPixmap GetThumbnail() const;
    /// None when the board file keeps no such picture.
    std::optional<ThumbnailSource> GetThumbnailSource() const;
    /// A null pixmap clears it. `source`, when given, is kept beside it, downscaled when it is very large. On false the
    /// board file is as it was, and `error`, when given, says why.
    bool UpdateThumbnail(const QPixmap& thumbnail, QString* error = nullptr,
                         const std::optional<ThumbnailSource>& source = std::nullopt);

    /// Removes the content folder's direct sub-folders that hold nothing at all, hidden files included, except the
    /// protected ones and hidden ones.
    void RemoveEmptyFolders();
    static QList<QString> ProtectedContentFolders();

    // Project folders

    /// Lists the folder, unless a FolderTestMemory in use on this thread has the answer already.
    static bool IsValidProjectFolder(const QDir& folder);
    static bool IsValidFolderForNewProject(const QDir& folder, QString* errorMessage = nullptr);
    /// Creates the folder and its content folder; the board file is the caller's to write.
    static bool CreateEmptyProjectStructureAt(const QDir& folder);
    static QDir AskUserForNewProjectLocation(bool& accepted, QWidget* parent);

    // The current project: that of the board being shown

    /// Never null, and the same object for the life of the process. Not valid until a project is set.
    static Project* GetCurrent();
    static void SetCurrentProject(const Project& project);

    /// The absolute form of a path relative to the content folder, whether or not the file exists.
    /// Any other path, one that climbs out of the folder included, comes back unchanged.
    static QString ResolveContentRelativePath(const QString& path);
    /// Like ResolveContentRelativePath(), but only when something exists there.
    static QString CheckInContentFolderIfNotExists(const QString& path);
    /// The path a board should use for the file: that of a copy in the content folder when the storage policy asks for
    /// one, else its own. Empty when it is no regular file or the copy fails, with the reason in `error`. The copy
    /// takes no name among `namesInUse` (see contentfileutils::UniqueContentFileName()).
    static QString ImportFileIntoContentFolder(const QString& path, QString* error = nullptr,
                                               const QSet<QString>& namesInUse = {});

    // Project subsystems

    static void SetSubsystemRegistry(SubsystemRegistry* registry) { s_registry = registry; }
    static SubsystemRegistry* GetSubsystemRegistry() { return s_registry; }

    /// Null when the open project has no such subsystem.
    template <typename T>
    static T* GetSubsystem()
    {
        return s_registry ? s_registry->GetProjectSubsystem<T>() : nullptr;
    }

private:
    QDir m_folder;
    QHash<ProjectItem, QString> m_paths;

    static inline SubsystemRegistry* s_registry = nullptr;
};

/// What Project::IsValidProjectFolder() found of each folder, for work that asks it of the same folders again and again
/// while they stay as they are, such as the load of a board whose items resolve their paths through the current
/// project. It answers only while a Use of it lives, and only on the thread of that Use.
class FolderTestMemory
{
public:
    class Use
    {
    public:
        explicit Use(FolderTestMemory& memory);
        ~Use();
        Q_DISABLE_COPY_MOVE(Use)

    private:
        FolderTestMemory* m_previous;
    };

private:
    friend class Project;
    /// By absolute path.
    QHash<QString, bool> m_valid;
};

/// home/organisation/application/Projects. Creates nothing.
QDir GetDefaultProjectsFolder();

/// Where projects are listed and created: the configured root when it is usable, else the default one, created here.
QDir GetProjectsFolder();

/// Any folder that is not itself a project.
bool IsValidProjectsRoot(const QDir& folder);

/// The current project's content folder. Without a project the result has no path, which QDir takes for the working
/// directory: test it with contentfileutils::HasContentFolder(), or use GetWritableCacheFolder().
QDir GetCacheFolder();

/// Where downloaded and generated files go: GetCacheFolder(), or without a project the application's cache location,
/// created when missing.
QDir GetWritableCacheFolder();

/// The application's cache location, created when missing: where the files of a board of no project go.
QDir GetProgramCacheFolder();
