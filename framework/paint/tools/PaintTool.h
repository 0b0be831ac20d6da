#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

namespace hx::paint {

class PaintCanvas;

struct PaintStrokePoint {
    QPointF position; ///< In canvas coordinates.
    double pressure = 1.0;
    qint64 time = 0; ///< Milliseconds since the epoch.
};

/// Turns a view's pointer and key input into operations on a document. A tool holds only the gesture in progress:
/// brush, colour and modifiers are the document's.
class PaintTool : public QObject
{
    Q_OBJECT

public:
    explicit PaintTool(const QString& id, QObject* parent = nullptr)
        : QObject(parent)
        , m_id(id)
    {
    }

    QString Id() const { return m_id; }
    /// Untranslated; the registry has the name to show.
    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    /// The press, the moves while it lasts, and the release.
    virtual void BeginStroke(PaintCanvas* /*document*/, const PaintStrokePoint& /*point*/) {}
    virtual void StrokePoint(PaintCanvas* /*document*/, const PaintStrokePoint& /*point*/) {}
    virtual void EndStroke(PaintCanvas* /*document*/, const PaintStrokePoint& /*point*/) {}
    virtual void HoverPoint(PaintCanvas* /*document*/, const PaintStrokePoint& /*point*/) {}
    /// These return whether the tool used the input.
    virtual bool HandleKey(PaintCanvas* /*document*/, int /*key*/, Qt::KeyboardModifiers /*modifiers*/)
    {
        return false;
    }
    virtual bool HandleRightClick(PaintCanvas* /*document*/, const PaintStrokePoint& /*point*/) { return false; }
    /// Another tool takes over, possibly in the middle of a gesture.
    virtual void Deactivate(PaintCanvas* /*document*/) {}

private:
    const QString m_id;
    QString m_name;
};

} // namespace hx::paint
