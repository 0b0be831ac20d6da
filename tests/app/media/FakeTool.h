#pragma once

#include "tests/support/Files.h"

#include <QFile>
#include <QFileInfo>

/// While it lives, a script of that name comes first on PATH, to provoke what the real tool cannot be made to do.
/// Tests of one process share PATH, so the real tool must be back once the test is over.
class FakeTool
{
public:
    FakeTool(const QString& name, const QByteArray& body, const QByteArray& interpreter = "/bin/sh")
    {
        const QString path = test::WriteFile("fake-tools/" + name, "#!" + interpreter + '\n' + body + '\n');
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        qputenv("PATH", QFileInfo(path).path().toLocal8Bit() + ':' + m_path);
    }
    ~FakeTool() { qputenv("PATH", m_path); }

    FakeTool(const FakeTool&) = delete;
    FakeTool& operator=(const FakeTool&) = delete;

private:
    const QByteArray m_path = qgetenv("PATH");
};
