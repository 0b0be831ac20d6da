#pragma once

#include <QString>

#include <functional>

enum class EBoardPackStatus : quint32 { Ok, Canceled, Failed };

/// How writing or reading a board package ended.
struct BoardPackOutcome {
    EBoardPackStatus status = EBoardPackStatus::Failed;
    /// For the user; empty on success.
    QString message;

    bool IsOk() const { return status == EBoardPackStatus::Ok; }
    bool IsCanceled() const { return status == EBoardPackStatus::Canceled; }
};

/// Called before each entry of a package; returns false to cancel. It may run the event loop.
using BoardPackProgress = std::function<bool(int done, int total, const QString& text)>;
