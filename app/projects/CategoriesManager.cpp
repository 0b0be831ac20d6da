/*
 * Holds the categories and the project mappings in memory and mirrors both to one JSON file, read
 * once in the constructor. Each public change runs through Commit(), which applies it, writes the
 * whole file and restores the former state if that fails; the signal for the change follows a
 * successful save. A file that did not load is left in place until the first change, when
 * SaveToJson() renames it before writing. The order in m_categories and the display order by
 * sortOrder are separate things.
 */
#include "app/projects/CategoriesManager.h"

#include "app/projects/JsonFile.h"
#include "app/projects/ProjectsMemory.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {

constexpr int kCategoriesFileVersion = 1;

// These keys are the file format: a renamed key makes existing files load without the data stored
// under the old one.
const QString kVersionKey = QStringLiteral("version");
const QString kCategoriesKey = QStringLiteral("categories");
const QString kProjectMappingsKey = QStringLiteral("project_mappings");
const QString kIdKey = QStringLiteral("id");
const QString kNameKey = QStringLiteral("name");
const QString kColorKey = QStringLiteral("color");
const QString kIconNameKey = QStringLiteral("icon_name");
const QString kSortOrderKey = QStringLiteral("sort_order");
const QString kProjectPathKey = QStringLiteral("project_path");
const QString kCategoryIdKey = QStringLiteral("category_id");

QJsonObject CategoryToJson(const Category& category)
{
    // An unreadable colour stays unreadable, rather than turning black at the first save.
    const QString color = category.color.isValid() ? category.color.name() : QString();
    return {
        {kIdKey, category.id.toString()},  {kNameKey, category.name},           {kColorKey, color},
        {kIconNameKey, category.iconName}, {kSortOrderKey, category.sortOrder},
    };
}

// Missing fields do not fail: an absent id becomes null, which LoadFromJson() replaces, and an
// absent sort order becomes 0.
Category CategoryFromJson(const QJsonObject& object)
{
    return {
        .id = QUuid::fromString(object[kIdKey].toString()),
        .name = object[kNameKey].toString(),
        .color = QColor::fromString(object[kColorKey].toString()),
        .iconName = object[kIconNameKey].toString(),
        .sortOrder = object[kSortOrderKey].toInt(),
    };
}

/// A name beside `path` that no file has, for keeping a file that could not be read.
QList<QUuid> IdsOf(const QList<Category>& categories)
{
    // Position i here is position i in `categories`; IndexOf() relies on that.
    QList<QUuid> ids;
    for (const Category& category : categories)
        ids.append(category.id);
    return ids;
}

} // namespace

CategoriesManager* CategoriesManager::Get()
{
    // Not deleted, so the pointer stays valid until the process ends. The data folder depends on
    // the application's name, which must be set before the first call.
    static auto* const instance = new CategoriesManager(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("categories.json"));
    return instance;
}

CategoriesManager::CategoriesManager(const QString& storagePath)
    : m_storagePath(storagePath)
{
    LoadFromJson();
}

Category CategoriesManager::CreateCategory(const QString& name, const QColor& color, const QString& iconName)
{
    // The count serves as the next free position: after categories numbered 0, 1 and 2 the new one
    // gets 3 and is shown last.
    Category category{.name = name, .color = color, .iconName = iconName, .sortOrder = int(m_categories.size())};
    if (!Commit([&] { m_categories.append(category); })) {
        category.id = QUuid();
        return category;
    }
    emit CategoryAdded(category);
    return category;
}

void CategoriesManager::UpdateCategory(const Category& category)
{
    const qsizetype index = IndexOf(category.id);
    if (index < 0)
        return;
    // The sort order is replaced with the rest, so a record built from scratch can also move the
    // category in the display; start from the one that GetCategory() gives.
    if (Commit([&] { m_categories[index] = category; }))
        emit CategoryUpdated(category);
}

void CategoriesManager::DeleteCategory(const QUuid& id)
{
    const qsizetype index = IndexOf(id);
    if (index < 0)
        return;
    const bool removed = Commit([&] {
        m_categories.removeAt(index);
        // Also the boards on a disk that is away, which the lists leave out.
        m_categoryByProject.removeIf([&id](const auto& mapping) { return mapping.value() == id; });
        ApplySortOrder(IdsOf(m_categories));
    });
    if (removed)
        emit CategoryRemoved(id);
}

QList<Category> CategoriesManager::GetAllCategories() const
{
    QList<Category> sorted = m_categories;
    // The sort is stable, so categories with equal sort orders, such as several read without one,
    // stay in stored order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Category& a, const Category& b) { return a.sortOrder < b.sortOrder; });
    return sorted;
}

Category CategoriesManager::GetCategory(const QUuid& id) const
{
    Category none;
    none.id = QUuid();
    // IndexOf() gives -1 for an unknown id, and value() answers an index out of range with `none`.
    return m_categories.value(IndexOf(id), none);
}

void CategoriesManager::MoveCategory(int from, int to)
{
    // QList::move() requires both indices to be in range, so bad ones are turned away before
    // anything changes.
    const auto isIndex = [this](int index) { return index >= 0 && index < m_categories.size(); };
    if (from == to || !isIndex(from) || !isIndex(to))
        return;
    const bool moved = Commit([&] {
        m_categories.move(from, to);
        // Moving A from 0 to 2 in A, B, C stores B, C, A, which are then numbered 0, 1, 2.
        ApplySortOrder(IdsOf(m_categories));
    });
    if (moved)
        emit CategoryOrderChanged();
}

void CategoriesManager::UpdateCategoriesSortOrder(const QList<QUuid>& ids)
{
    if (ids.size() != m_categories.size())
        return;
    bool changed = false;
    // Commit() reports whether the save worked, not whether anything differed, so `changed`
    // carries that out of the lambda. An order equal to the present one gives no signal.
    if (Commit([&] { changed = ApplySortOrder(ids); }) && changed)
        emit CategoryOrderChanged();
}

void CategoriesManager::AssignProjectToCategory(const QString& projectPath, const QUuid& categoryId)
{
    // A project has at most one category: insert() replaces the one it had.
    if (Commit([&] { m_categoryByProject.insert(projectPath, categoryId); }))
        emit ProjectCategoryChanged(projectPath, categoryId);
}

void CategoriesManager::RemoveProjectFromCategory(const QString& projectPath)
{
    // Without this check a project that has no category would cost a write and a signal that
    // announces no change.
    if (!m_categoryByProject.contains(projectPath))
        return;
    if (Commit([&] { m_categoryByProject.remove(projectPath); }))
        emit ProjectCategoryChanged(projectPath, QUuid());
}

QUuid CategoriesManager::GetProjectCategory(const QString& projectPath) const
{
    // An unknown path gives the null id, which stands for no category.
    return m_categoryByProject.value(projectPath);
}

QStringList CategoriesManager::GetProjectsInCategory(const QUuid& categoryId) const
{
    // A search through all mappings, followed by a disk check for each match. The result is in no
    // particular order, and the mappings left out here stay stored.
    QStringList projects = m_categoryByProject.keys(categoryId);
    projects.removeIf([](const QString& path) { return !QFileInfo(path).isDir(); });
    return projects;
}

qsizetype CategoriesManager::IndexOf(const QUuid& id) const
{
    return IdsOf(m_categories).indexOf(id);
}

// Changes the numbers but not the stored order. With A, B, C stored and the ids C, A, B, A gets 1,
// B gets 2 and C gets 0. A category that is not in `ids` keeps its number.
bool CategoriesManager::ApplySortOrder(const QList<QUuid>& ids)
{
    bool changed = false;
    for (Category& category : m_categories) {
        const int position = int(ids.lastIndexOf(category.id));
        if (position >= 0 && position != category.sortOrder) {
            category.sortOrder = position;
            changed = true;
        }
    }
    return changed;
}

void CategoriesManager::LoadFromJson()
{
    const std::optional<QJsonObject> read = ReadJsonObjectFile(m_storagePath);
    const QJsonObject root = read.value_or(QJsonObject());
    const auto isListOrMissing = [&root](const QString& key) { return !root.contains(key) || root[key].isArray(); };
    // A missing file is a normal first start. One that parses but has something other than a list
    // under either key counts as unreadable, since the next save would drop that part.
    m_fileUnreadable = QFileInfo::exists(m_storagePath) &&
                       (!read || !isListOrMissing(kCategoriesKey) || !isListOrMissing(kProjectMappingsKey));
    if (m_fileUnreadable) {
        // Chosen at load, so that UnreadableFileKeptAs() can name the place before any change is
        // made.
        m_keptAsPath = UnreadableFileAsideName(m_storagePath);
        qWarning() << "[Categories] Could not read" << m_storagePath << "- it is set aside at the first change";
    }

    for (const QJsonValue value : root[kCategoriesKey].toArray()) {
        Category category = CategoryFromJson(value.toObject());
        // An id that a hand edit left out or repeated would make a category that cannot be edited or deleted, or one
        // whose deletion removes another.
        if (category.id.isNull() || IndexOf(category.id) >= 0)
            category.id = QUuid::createUuid();
        // Appended within the loop, so the check above sees the earlier entries: of two with the
        // same id, the first keeps it.
        m_categories.append(category);
    }

    // Must come after the categories, because a mapping is kept only when its category has been
    // loaded. Dropped mappings leave the file at the next save.
    for (const QJsonValue mapping : root[kProjectMappingsKey].toArray()) {
        const QString path = mapping[kProjectPathKey].toString();
        const QUuid id = QUuid::fromString(mapping[kCategoryIdKey].toString());
        // A board on a disk that is away keeps its category for when it is back; one whose folder is gone is dropped.
        const bool kept = QFileInfo(path).isDir() || !projects_memory::IsPlaceOfProjectThere(path);
        if (!path.isEmpty() && kept && IndexOf(id) >= 0)
            m_categoryByProject.insert(path, id);
    }
}

bool CategoriesManager::Commit(const std::function<void()>& change)
{
    // Qt's containers share their data until one is changed, so these copies cost little. They
    // cover just these two members: whatever else `change` touches is not taken back.
    const QList<Category> categories = m_categories;
    const QHash<QString, QUuid> projects = m_categoryByProject;
    change();
    if (QString error; !SaveToJson(&error)) {
        qWarning() << "[Categories] Could not save:" << error;
        m_categories = categories;
        m_categoryByProject = projects;
        // Emitted after the state is restored, so a slot that reads the categories sees what is in
        // force.
        emit SaveFailed(error);
        return false;
    }
    return true;
}

bool CategoriesManager::SetAsideUnreadableFile()
{
    if (!m_fileUnreadable || !QFileInfo::exists(m_storagePath))
        return true;
    // Something may have taken the name since.
    const QString aside = QFileInfo::exists(m_keptAsPath) ? UnreadableFileAsideName(m_storagePath) : m_keptAsPath;
    // QFile::rename() does not overwrite an existing file, so nothing kept earlier is lost. On
    // failure the flag stays set, and the next change tries again.
    if (!QFile::rename(m_storagePath, aside)) {
        return false;
    }
    qWarning() << "[Categories] The unreadable file was kept as" << aside;
    m_fileUnreadable = false;
    return true;
}

bool CategoriesManager::SaveToJson(QString* error)
{
    // Must come before the write, which would replace the unreadable content. False here makes
    // Commit() take the change back.
    if (!SetAsideUnreadableFile()) {
        *error = tr("The unreadable file %1 could not be moved aside").arg(QDir::toNativeSeparators(m_storagePath));
        return false;
    }

    // Written in stored order, so the indices that MoveCategory() takes mean the same after a
    // restart.
    QJsonArray categories;
    for (const Category& category : m_categories)
        categories.append(CategoryToJson(category));

    QJsonArray mappings;
    for (auto mapping = m_categoryByProject.cbegin(); mapping != m_categoryByProject.cend(); ++mapping)
        mappings.append(QJsonObject{{kProjectPathKey, mapping.key()}, {kCategoryIdKey, mapping.value().toString()}});

    const QJsonObject root{
        {kVersionKey, kCategoriesFileVersion},
        {kCategoriesKey, categories},
        {kProjectMappingsKey, mappings},
    };
    // The data folder may not exist before the first save; mkpath() also makes its parents, and
    // does nothing when it is there.
    QDir().mkpath(QFileInfo(m_storagePath).absolutePath());
    return WriteJsonObjectFile(m_storagePath, root, error);
}
