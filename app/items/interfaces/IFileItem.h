#pragma once

#include <QString>
#include <QStringList>

/// An item that shows a file.
class IFileItem
{
public:
    virtual bool IsFileMissing() const = 0;
    virtual bool NeedsRelink() const { return IsFileMissing(); }
    /// Points the item at another file.
    virtual void RelinkFile(const QString& path) = 0;
    virtual void ReloadFile() = 0;
    /// Whether the file changed on disk since it was loaded.
    virtual bool IsFileModified() const = 0;
    virtual QStringList SupportedExtensions() const = 0;
    virtual QString GetFilePath() const = 0;
    virtual void SetFilePath(const QString& path) = 0;

protected:
    ~IFileItem() = default;
};
