#pragma once

#include "framework/paint/composite/PaintBlendMode.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

namespace hx::paint {

class MaskLayer;

enum class LayerRole { Normal = 0, Group = 1, Mask = 2 };

/// Either flag keeps the layer's pixels from being edited.
enum class LayerLock { LockPrimary = 1, LockSecondary = 2 };
Q_DECLARE_FLAGS(LayerLocks, LayerLock)
Q_DECLARE_OPERATORS_FOR_FLAGS(LayerLocks)

/// A node of a document's layer tree. The tree owns nothing: every layer is a QObject child of its document, so that
/// undo can put a removed layer back. The setters neither emit signals nor record undo steps.
class Layer : public QObject
{
    Q_OBJECT

public:
    explicit Layer(const QString& name, QObject* parent = nullptr);
    Layer(LayerRole role, const QString& name, QObject* parent = nullptr);

    // Properties
    QUuid Id() const { return m_id; }
    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    double Opacity() const { return m_opacity; }
    void SetOpacity(double opacity);
    PaintBlendMode BlendMode() const { return m_blendMode; }
    void SetBlendMode(PaintBlendMode mode) { m_blendMode = mode; }
    LayerLocks Locks() const { return m_locks; }
    void SetLocks(LayerLocks locks) { m_locks = locks; }
    /// Whether all of `locks` are set.
    bool IsLocked(LayerLocks locks) const { return m_locks.testFlags(locks); }
    bool HasAnyLock() const { return m_locks.toInt() != 0; }
    LayerRole Role() const { return m_role; }
    void SetRole(LayerRole role) { m_role = role; }

    // Tree
    Layer* Parent() const { return m_parent; }
    /// Bottom first.
    QList<Layer*> Children() const { return m_children; }
    /// Ignored for a layer that is already below this one: to reorder, remove it first.
    void InsertChild(int index, Layer* child);
    void RemoveChild(Layer* child);
    void DetachFromParent();
    void Reparent(Layer* newParent, int index);
    /// -1 without a parent.
    int IndexInParent() const;
    bool IsDescendantOf(const Layer* other) const;
    Layer* Root() const;

    // Mask
    MaskLayer* FindMask() const;
    void AttachMask(MaskLayer* mask);
    void DetachMask(MaskLayer* mask);

private:
    QString m_name;
    bool m_visible = true;
    double m_opacity = 1.0;
    PaintBlendMode m_blendMode = PaintBlendMode::Normal;
    LayerLocks m_locks;
    LayerRole m_role;
    const QUuid m_id = QUuid::createUuid();
    Layer* m_parent = nullptr;
    QList<Layer*> m_children;
};

} // namespace hx::paint
