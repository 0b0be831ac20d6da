#pragma once

#include "app/items/media/video/VideoItem.h"
#include "tests/support/MediaBoardFixture.h"

class VideoFixture : public test::MediaBoardFixture
{
protected:
    /// Adds a video as a drop does, and waits for its first picture.
    VideoItem* AddVideo(const QString& path, const QPointF& position = {})
    {
        auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, position));
        EXPECT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded() && !video->GetFrame().isNull(); }));
        return video;
    }

    testing::AssertionResult Shows(VideoItem* video, int frame)
    {
        if (test::WaitUntil([&] { return !video->GetFrame().isNull() && test::FrameNumberOf(Grab(video)) == frame; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "shows " << test::FrameNumberOf(Grab(video)) << ", not " << frame;
    }

    /// Released is the only state in which the sink has no frame.
    static bool WaitForRelease(VideoItem* video)
    {
        return test::WaitUntil([&] { return !video->videoSink()->videoFrame().isValid(); });
    }
    static bool WaitForPlayerFrame(VideoItem* video)
    {
        return test::WaitUntil([&] { return video->videoSink()->videoFrame().isValid(); });
    }
};
