#pragma once

#include <QDir>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>

class QJsonArray;
class QJsonObject;

/// Prepares a board's file paths for leaving the machine: makes them relative to the content folder, and gives every
/// file from elsewhere a name of its own at the top of that folder. Use one for each export.
///
/// Nothing fails: a path that cannot be handled stays as it is and adds to `warnings`, which may be null.
class AssetLocalizer
{
public:
    /// Brings an external file in under its new name; false when it could not.
    using FileCopier = std::function<bool(const QString& sourcePath, const QString& name)>;

    /// `reservedNames` are those already in use at the top of the content folder. With a `copier`, a path is rewritten
    /// only after its file has been copied.
    AssetLocalizer(const QString& contentFolder, const QSet<QString>& reservedNames, FileCopier copier = {});

    /// The names of the visible files and folders at the top of a content folder, and of its notes folder.
    static QSet<QString> ReservedNames(const QDir& contentFolder);

    /// The path to store in place of `path`.
    QString Localize(const QString& path, QList<QString>* warnings);

    /// The files from outside the content folder: new name to absolute source path.
    const QMap<QString, QString>& external_files() const { return m_externalFiles; }

private:
    QString LocalizeExternal(const QString& path, const QFileInfo& fileInfo, QList<QString>* warnings);
    QString FreeName(const QString& fileName, const QString& sourceKey) const;

    QDir m_contentFolder;
    FileCopier m_copier;
    /// By lower-case name, since the board may be opened on a file system that ignores case.
    QHash<QString, QString> m_sourceByName;
    QHash<QString, QString> m_nameBySource;
    QSet<QString> m_uncopiedSources;
    QMap<QString, QString> m_externalFiles;
};

/// Rewrites the path properties in a board's item records.
void LocalizeItemProperties(QJsonArray* items, AssetLocalizer& localizer, QList<QString>* warnings);

/// LocalizeItemProperties() on the items of a whole board file.
void LocalizeBoardFile(QJsonObject* boardFile, AssetLocalizer& localizer, QList<QString>* warnings);

/// Rewrites the files of a note's media blocks.
void LocalizeNoteBlocks(QJsonObject* note, AssetLocalizer& localizer, QList<QString>* warnings);

/// Empties each item path of a board file that leads out of its content folder, wherever that folder stands: an
/// absolute path, or one that climbs up. True when any path was emptied.
bool DropOutsidePaths(QJsonObject* boardFile);

/// The same for the files of a note's media blocks.
bool DropOutsideNotePaths(QJsonObject* note);

/// LocalizeNoteBlocks() on the text of the note file at `path`. Text that is no note comes back unchanged.
QByteArray LocalizeNoteText(const QByteArray& text, const QString& path, AssetLocalizer& localizer,
                            QList<QString>* warnings);
