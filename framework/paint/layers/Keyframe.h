#pragma once

#include <QImage>
#include <QObject>

#include <algorithm>

namespace hx::paint {

/// A drawing key: one drawing of an animated layer, and for how many further frames it is held.
class Keyframe : public QObject
{
    Q_OBJECT

public:
    Keyframe(int frame, const QImage& content, QObject* parent = nullptr)
        : QObject(parent)
        , m_frame(frame)
        , m_content(content.convertToFormat(QImage::Format_ARGB32_Premultiplied))
    {
    }

    int Frame() const { return m_frame; }
    const QImage& Content() const { return m_content; }
    bool HoldEnabled() const { return m_holdEnabled; }
    void SetHoldEnabled(bool enabled) { m_holdEnabled = enabled; }
    int HoldFrames() const { return m_holdFrames; }
    void SetHoldFrames(int frames) { m_holdFrames = std::max(0, frames); }

private:
    friend class PaintLayer;

    int m_frame;
    QImage m_content;
    bool m_holdEnabled = false;
    int m_holdFrames = 0;
};

} // namespace hx::paint
