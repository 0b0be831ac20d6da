#pragma once

#include "app/projects/Category.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

/// Stores the project categories and which project, named by its absolute folder path, belongs to which.
/// The null id stands for no category. Every change is saved before its signal is emitted; a change that cannot be
/// saved is taken back, and `SaveFailed` tells why instead. GUI thread only.
class CategoriesManager : public QObject
{
    Q_OBJECT

public:
    /// The application's store, in its data folder; loaded on the first call.
    static CategoriesManager* Get();

    /// A store kept in the file `storagePath`, which is read here and never again.
    explicit CategoriesManager(const QString& storagePath);

    // Categories

    /// A record with a null id when it could not be saved.
    Category CreateCategory(const QString& name, const QColor& color, const QString& iconName);
    /// Replaces the whole record that has the same id.
    void UpdateCategory(const Category& category);
    /// Its projects become uncategorised.
    void DeleteCategory(const QUuid& id);
    /// In display order.
    QList<Category> GetAllCategories() const;
    /// A record with a null id when there is none.
    Category GetCategory(const QUuid& id) const;

    // Order

    /// The indices count in stored order, which then becomes the display order.
    void MoveCategory(int from, int to);
    /// Takes the ids of all categories, in display order.
    void UpdateCategoriesSortOrder(const QList<QUuid>& ids);

    // Projects

    void AssignProjectToCategory(const QString& projectPath, const QUuid& categoryId);
    void RemoveProjectFromCategory(const QString& projectPath);
    QUuid GetProjectCategory(const QString& projectPath) const;
    /// Those whose folder is there: one on a disk that is away keeps its category, unseen until the disk is back.
    QStringList GetProjectsInCategory(const QUuid& categoryId) const;

    // The file

    /// Where the file that did not load will be kept at the first change; empty once it is kept, or when it loaded.
    QString UnreadableFileKeptAs() const { return m_fileUnreadable ? m_keptAsPath : QString(); }
    QString StoragePath() const { return m_storagePath; }

signals:
    void CategoryAdded(const Category& category);
    void CategoryUpdated(const Category& category);
    void CategoryRemoved(const QUuid& category_id);
    void CategoryOrderChanged();
    void ProjectCategoryChanged(const QString& project_path, const QUuid& category_id);
    /// A change was taken back, because the file could not be written for `reason`.
    void SaveFailed(const QString& reason);

private:
    qsizetype IndexOf(const QUuid& id) const;
    /// Gives each category its index in `ids` as its sort order; true when any changed.
    bool ApplySortOrder(const QList<QUuid>& ids);
    void LoadFromJson();
    /// Saves what `change` does; takes it back and emits `SaveFailed` when the file cannot be written.
    bool Commit(const std::function<void()>& change);
    bool SaveToJson(QString* error);
    /// Moves a file that could not be read out of the way of the first save; false when it stays in the way.
    bool SetAsideUnreadableFile();

    QString m_storagePath;
    /// The file exists but did not load, so a save would destroy what it holds.
    bool m_fileUnreadable = false;
    QString m_keptAsPath;
    QList<Category> m_categories;
    QHash<QString, QUuid> m_categoryByProject;
};
