#pragma once

#include "app/board/canvas/media/render/RenderJob.h"

#include <QJsonObject>

/// Stores what each item shows as a PNG, and adds an image of it, just beside the item. All are one undo step.
class FrameExtractionJob : public RenderJob
{
public:
    static void Start(BoardCanvas* canvas, const GuardedItems& items);

private:
    FrameExtractionJob(BoardCanvas* canvas, const GuardedItems& items);

    void Extract(int index);
    void AddRecord(const BaseRectItem& source, const QString& path);
    void InsertFrames();

    const GuardedItems m_items;
    QList<QJsonObject> m_records;
    /// A frame was rendered and could not be stored.
    bool m_notStored = false;
};
