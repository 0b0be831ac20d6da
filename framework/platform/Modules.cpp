/*
 * Finds a module's entry function by trying a few folders in order; the first library that loads
 * and exports it wins, and failures are gathered into one warning.
 */
#include "framework/platform/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace hx::platform {
namespace {

QStringList ModuleFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), program.filePath(TESSARY_MODULE_INSTALL_DIR), program.filePath("../PlugIns")};
}

} // namespace

QFunctionPointer ResolveModuleEntry(const char* moduleName, const char* entryName, const char* purpose)
{
    QStringList errors;
    for (const QString& folder : ModuleFolders()) {
        // QLibrary adds the platform's prefix and suffix to the bare name. Its destructor does not
        // unload, so the returned entry stays valid.
        QLibrary library(QDir(folder).filePath(QString::fromUtf8(moduleName)));
        if (!library.load()) {
            errors.append(library.errorString());
            continue;
        }
        if (const QFunctionPointer entry = library.resolve(entryName))
            return entry;
        errors.append(library.errorString());
        library.unload();
    }
    qWarning("%s: the module %s did not load (%s)", purpose, moduleName, qUtf8Printable(errors.join("; ")));
    return nullptr;
}

} // namespace hx::platform
