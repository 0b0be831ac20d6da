#include "framework/platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QStandardPaths>
#include <QStyleHints>

namespace hx::platform {

void ApplyDarkColorScheme(const QPalette& palette)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Dark);
#endif
    QApplication::setPalette(palette);
}

bool SupportsMoveToTrash()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return QFile::supportsMoveToTrash();
#else
    return true;
#endif
}

bool MoveToTrash(const QString& path, QString* error)
{
    // Qt creates the home trash but not the folder above it, which a new account lacks.
    if constexpr (!kIsMacOS)
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));

    QFile file(path);
    if (file.moveToTrash())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace hx::platform
