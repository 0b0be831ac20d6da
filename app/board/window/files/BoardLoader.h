#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

/// Reads board files and brings them up to the current format, in memory only.
class BoardLoader : public QObject
{
    Q_OBJECT

public:
    struct Result {
        bool ok = false;
        /// For the user; empty on success.
        QString error;
        QJsonObject board;
        /// The version the file was written in; one above the current means a newer program wrote it.
        int version = 0;
    };

    using QObject::QObject;

    /// Safe on any thread.
    static Result Read(const QString& path, int currentVersion);
    /// Read() on a thread of its own, waited for. The records' many small blocks then come from that thread's heap,
    /// which hands its pages back whole once they are freed. Read on the thread that makes the items, they lie among
    /// the items' own blocks, whose pages then stay with the process: a board of 50,000 pictures held twice as much.
    static Result ReadAside(const QString& path, int currentVersion);

    /// Read() in the background, in place of any earlier load. `done` runs on the loader's thread.
    void Start(const QString& path, int currentVersion, std::function<void(const Result&)> done);
    /// The reading goes on, but its result is dropped.
    void Cancel() { ++m_generation; }

private:
    qint64 m_generation = 0;
};
