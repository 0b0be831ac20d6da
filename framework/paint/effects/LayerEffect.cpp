/*
 * Holds what effects have in common and turns the strength into bytes and back.
 */
#include "framework/paint/effects/LayerEffect.h"

#include <QDataStream>
#include <QIODevice>

namespace hx::paint {

LayerEffect::LayerEffect(const QString& id, QObject* parent)
    : QObject(parent)
    , m_id(id)
{
}

QByteArray LayerEffect::SaveState() const
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    // RestoreState() has to set the same stream version, or the bytes could be read differently.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << m_strength;
    return state;
}

void LayerEffect::RestoreState(const QByteArray& state)
{
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_6_0);
    double strength = 0.0;
    stream >> strength;
    // An empty state reads as 0, which makes the effect do nothing.
    m_strength = qBound(0.0, strength, 1.0);
}

} // namespace hx::paint
