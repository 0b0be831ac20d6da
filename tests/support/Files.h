#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;
class QWidget;

namespace test {

/// An absolute path in the current test's scratch folder, which is not the working directory. Creates the folders
/// above. A second process of the test shares the folder.
QString ScratchPath(const QString& name);

/// A file of the source tree, such as "tests/app/items/data/board.json".
QString SourcePath(const QString& name);

/// Writes a file and the folders above it; a relative name is a scratch path. Returns the absolute path.
QString WriteFile(const QString& name, const QByteArray& bytes);

/// Empty when the file cannot be read.
QByteArray ReadFile(const QString& path);

/// What the process holds in memory now, in bytes.
qint64 ResidentBytes();

/// Every file below `folder`, hidden ones included, as sorted relative paths.
QStringList ListFiles(const QString& folder);

/// Saves NAME.png for a person to look at, when TESSARY_SCREENSHOTS names a folder.
void SaveScreenshot(const QImage& image, const QString& name);
void SaveScreenshot(QWidget* widget, const QString& name);

} // namespace test
