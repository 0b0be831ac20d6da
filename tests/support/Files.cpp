/*
 * Gives tests their file paths, whole-file reads and writes, and a few measurements and
 * screenshots. WriteFile() resolves names through ScratchPath(), which reads the environment on
 * each call and so follows the test that is running.
 */
#include "tests/support/Files.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QImage>
#include <QWidget>

namespace test {

QString ScratchPath(const QString& name)
{
    // Each test has a folder of its own; outside a test there is one for the process.
    QString folder = qEnvironmentVariable("TESSARY_TEST_SCRATCH");
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TESSARY_TEST_SANDBOX") + "/scratch";
    // An absolute name ignores the folder, so WriteFile() can also write outside the scratch
    // folder.
    const QFileInfo file(QDir(folder), name);
    QDir().mkpath(file.absolutePath());
    return file.absoluteFilePath();
}

QString SourcePath(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" TESSARY_SOURCE_FROM_BIN "/" + name);
}

QString WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(ScratchPath(name));
    // Ends the process on a short write too, so callers need not check the result.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    return file.fileName();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 ResidentBytes()
{
    const QString status = QString::fromLatin1(ReadFile(QStringLiteral("/proc/self/status")));
    // The line reads like "VmRSS:   12345 kB": the 6 characters of the label and the unit are cut
    // off, and 12345 * 1024 gives 12641280 bytes.
    const qsizetype at = status.indexOf(QLatin1String("VmRSS:"));
    return status.mid(at + 6, status.indexOf(u'\n', at) - at - 6).remove(QLatin1String("kB")).trimmed().toLongLong() *
           1024;
}

QStringList ListFiles(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next());
    // The directory iterator promises no order, so sorting makes two listings comparable.
    files.sort();
    return files;
}

void SaveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("TESSARY_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(folder + "/" + name + ".png");
}

void SaveScreenshot(QWidget* widget, const QString& name)
{
    SaveScreenshot(widget->grab().toImage(), name);
}

} // namespace test
