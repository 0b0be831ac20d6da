#pragma once

#include "tests/support/Files.h"

#include <QFile>
#include <QFileInfo>

/// Puts a script of that name first on PATH, to provoke what the real tool cannot be made to do.
inline void InstallFakeTool(const QString& name, const QByteArray& body, const QByteArray& interpreter = "/bin/sh")
{
    const QString path = test::WriteFile("fake-tools/" + name, "#!" + interpreter + '\n' + body + '\n');
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    qputenv("PATH", QFileInfo(path).path().toLocal8Bit() + ':' + qgetenv("PATH"));
}
