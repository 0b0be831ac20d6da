#pragma once

#include <QCoreApplication>

/// The translation context of the video jobs, with the messages that several of them give.
class VideoUtils
{
    Q_DECLARE_TR_FUNCTIONS(VideoUtils)

public:
    static QString CancelledMessage() { return tr("Operation cancelled"); }
    static QString NoServiceMessage() { return tr("VideoUtilsSubsystem not available"); }
};
