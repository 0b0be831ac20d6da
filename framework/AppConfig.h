#pragma once

#include <QString>

namespace hx {

/// The identity of an application built on the framework.
class AppConfig
{
public:
    virtual ~AppConfig() = default;

    virtual QString GetOrganizationName() const = 0;
    virtual QString GetAppName() const = 0;
    virtual QString GetAppVersion() const = 0;
    /// Extension of the application's documents, without the dot.
    virtual QString GetFileExtension() const = 0;
    /// File name of the main document inside a project folder.
    virtual QString GetProjectFileName() const = 0;
    /// Version of the document format that the application writes.
    virtual int GetFileVersion() const = 0;
    virtual QString GetWebsiteUrl() const = 0;
};

} // namespace hx
