#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

namespace hx::paint {

/// A filter that the compositor applies to a paint layer's drawing before blending it. Its layer owns it.
class LayerEffect : public QObject
{
    Q_OBJECT

public:
    explicit LayerEffect(const QString& id, QObject* parent = nullptr);

    QString Id() const { return m_id; }
    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    /// 0 to 1. It changes only through RestoreState().
    double Strength() const { return m_strength; }

    virtual void Apply(QImage& image) const = 0;
    /// The strength as a big-endian double.
    virtual QByteArray SaveState() const;
    virtual void RestoreState(const QByteArray& state);

private:
    const QString m_id;
    QString m_name;
    double m_strength = 1.0;
};

} // namespace hx::paint
