#pragma once

#include "app/media/av/FrameDecoder.h"

#include <QImage>
#include <QQueue>
#include <QString>

#include <functional>
#include <memory>

/// Runs requests for frames of one video on the thread pool, one after the other, on a decoder that stays open between
/// them. Used from the GUI thread; a running request keeps it alive.
class FrameStepper : public std::enable_shared_from_this<FrameStepper>
{
public:
    struct Answer {
        QImage image;
        QString error; ///< Why the image is null.
    };
    struct Request {
        std::function<Answer(FrameDecoder&)> decode; ///< On a pool thread.
        std::function<void(const Answer&)> onAnswer; ///< On the GUI thread.
    };

    explicit FrameStepper(const QString& path);

    void Enqueue(Request request);

private:
    void RunFirst();

    FrameDecoder m_decoder;
    QQueue<Request> m_requests; ///< The first one is running.
};
