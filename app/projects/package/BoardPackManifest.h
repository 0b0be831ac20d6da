#pragma once

#include <QCoreApplication>
#include <QString>

class QJsonObject;

/// The entry that marks a zip archive as a board package.
struct BoardPackManifest {
    Q_DECLARE_TR_FUNCTIONS(BoardPackManifest)

public:
    static constexpr int kNewestFormatVersion = 1;
    static constexpr const char* kEntryName = "container.json";

    /// As the package gives it: sanitise it before naming a folder after it.
    QString board_name;
    QString app_version;
    QString created_at;
    int format_version = kNewestFormatVersion;

    static QString FormatId();
    /// Without the dot.
    static QString FileExtension();

    static BoardPackManifest FromJson(const QJsonObject& object);
    QJsonObject ToJson() const;

    /// Why the package cannot be unpacked; empty when it can.
    QString Validate() const;
};
