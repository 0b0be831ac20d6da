#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

/// The update service's answer.
struct UpdateInfo {
    QString latestVersion;
    QString releaseDate;
    QString installerUrl;
    /// In bytes; 0 when unknown.
    qint64 installerSize = 0;
    /// Of the installer, in lower-case hexadecimal.
    QString sha256;
    QJsonObject changelog;
    /// A critical update is offered even when the user has skipped its version.
    bool critical = false;
    bool updateAvailable = false;

    static UpdateInfo FromJson(const QJsonObject& response);
};

Q_DECLARE_METATYPE(UpdateInfo)
