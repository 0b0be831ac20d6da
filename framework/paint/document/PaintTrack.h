#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

namespace hx::paint {

enum class PaintTrackType { Standard = 0 };

/// A row of the timeline. It names its layers by id, and keeps the ids of layers that have left the tree.
class PaintTrack : public QObject
{
    Q_OBJECT

public:
    PaintTrack(const QString& name, PaintTrackType type, QObject* parent = nullptr)
        : QObject(parent)
        , m_name(name)
        , m_type(type)
    {
    }

    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    PaintTrackType Type() const { return m_type; }

    /// In no particular order.
    QList<QUuid> LayerIds() const { return m_layerIds.values(); }
    bool Contains(const QUuid& id) const { return m_layerIds.contains(id); }
    void AddLayer(const QUuid& id) { m_layerIds.insert(id); }
    void RemoveLayer(const QUuid& id) { m_layerIds.remove(id); }

private:
    QString m_name;
    PaintTrackType m_type;
    QSet<QUuid> m_layerIds;
};

} // namespace hx::paint
