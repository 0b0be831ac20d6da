/*
 * Keeps both sides of the layer tree's links in step: InsertChild() and RemoveChild() change the
 * child list and the child's parent pointer together. Moving, detaching and mask handling all go
 * through these two.
 */
#include "framework/paint/layers/Layer.h"

#include "framework/paint/layers/MaskLayer.h"

#include <algorithm>

namespace hx::paint {

Layer::Layer(const QString& name, QObject* parent)
    : Layer(LayerRole::Normal, name, parent)
{
}

Layer::Layer(LayerRole role, const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_role(role)
{
}

void Layer::SetOpacity(double opacity)
{
    m_opacity = std::clamp(opacity, 0.0, 1.0);
}

void Layer::InsertChild(int index, Layer* child)
{
    if (!child || child == this || child->IsDescendantOf(this))
        return;
    // Leaving the old parent first keeps the layer from being listed under two parents.
    child->DetachFromParent();
    child->m_parent = this;
    // An index out of range is clamped: with 2 children, 9 puts the layer on top and -1 at the
    // bottom.
    m_children.insert(std::clamp<qsizetype>(index, 0, m_children.size()), child);
}

void Layer::RemoveChild(Layer* child)
{
    if (!child || child->m_parent != this)
        return;
    m_children.removeAll(child);
    child->m_parent = nullptr;
}

void Layer::DetachFromParent()
{
    if (m_parent)
        m_parent->RemoveChild(this);
}

void Layer::Reparent(Layer* newParent, int index)
{
    // Without this, InsertChild() would ignore a move within the same parent. The index therefore
    // counts the remaining siblings: the bottom one of three reaches the top with index 2.
    DetachFromParent();
    if (newParent)
        newParent->InsertChild(index, this);
}

int Layer::IndexInParent() const
{
    return m_parent ? int(m_parent->m_children.indexOf(this)) : -1;
}

bool Layer::IsDescendantOf(const Layer* other) const
{
    return m_parent && (m_parent == other || m_parent->IsDescendantOf(other));
}

Layer* Layer::Root() const
{
    return m_parent ? m_parent->Root() : const_cast<Layer*>(this);
}

MaskLayer* Layer::FindMask() const
{
    // The role decides, not the position, and the lowest match wins. The cast gives null if that
    // layer has the role but is not a MaskLayer.
    const auto mask = std::ranges::find(m_children, LayerRole::Mask, &Layer::Role);
    return mask == m_children.end() ? nullptr : qobject_cast<MaskLayer*>(*mask);
}

void Layer::AttachMask(MaskLayer* mask)
{
    InsertChild(int(m_children.size()), mask);
}

void Layer::DetachMask(MaskLayer* mask)
{
    RemoveChild(mask);
}

} // namespace hx::paint
