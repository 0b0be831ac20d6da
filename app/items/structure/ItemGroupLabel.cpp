/*
 * Keeps a group's label text and holds the label at a constant size on screen just above the
 * frame. The text lives in the label item once there is one, and in the pending string until then.
 * The label item is made on demand, by the first non-empty text set in a scene or by the first
 * edit. Whatever changes its text or font must then run the transform step, which depends on the
 * label's height.
 */
#include "app/items/ItemHost.h"
#include "app/items/structure/GroupLabel.h"
#include "app/items/structure/ItemGroup.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <algorithm>

namespace {

constexpr qreal kGroupLabelGapPx = 3;
constexpr qreal kHalfGroupBorderPx = 0.5;

} // namespace

QString ItemGroup::GetLabelText() const
{
    return m_labelItem ? hx::ui::widgets::PlainTextOf(*m_labelItem->document()) : m_pendingLabelText;
}

void ItemGroup::SetLabelText(const QString& text)
{
    if (m_labelItem) {
        m_labelItem->setPlainText(text);
        // An empty label is hidden, but not while it has the focus, so clearing the text cannot
        // end an edit.
        m_labelItem->setVisible(!text.isEmpty() || IsEditingLabel());
        m_labelItem->ClearSelection();
        UpdateLabelTransform();
    } else if (!scene()) {
        m_pendingLabelText = text;
    } else if (!text.isEmpty()) {
        CreateLabelItem(text);
    }
}

void ItemGroup::CreateLabelItem(const QString& text)
{
    m_labelItem = new GroupLabel(text, this);
    m_labelItem->setFont(hx::ui::ThemeManager::Get()->fontTitle(hx::ui::TYPOGRAPHY_MEDIUM));
    m_labelItem->setTextWidth(-1);
    UpdateLabelTransform();
}

void ItemGroup::StartEditingLabel()
{
    if (!m_labelItem)
        CreateLabelItem(m_pendingLabelText);
    m_labelItem->StartEditing();
}

void ItemGroup::CommitLabelEditing()
{
    if (m_labelItem)
        m_labelItem->CommitEditing();
}

void ItemGroup::CancelLabelEditing()
{
    if (m_labelItem)
        m_labelItem->CancelEditing();
}

bool ItemGroup::IsEditingLabel() const
{
    return m_labelItem && m_labelItem->hasFocus();
}

bool ItemGroup::IsLabelUnderMouse() const
{
    const ItemHost* canvas = GetOwningCanvas();
    return m_labelItem && canvas && m_labelItem->sceneBoundingRect().contains(canvas->GetSceneMousePosition());
}

void ItemGroup::UpdateLabelTransform()
{
    if (!m_labelItem)
        return;
    const qreal unitsPerPixel = 1 / std::max(GetViewScale() * GetScale(), kMinViewScale);
    const qreal gapPx = kGroupLabelGapPx + (m_drawBorders ? kHalfGroupBorderPx : 0);
    // The shift applies before the scaling, so it counts in pixels: at scale 0.5, a label 20 high
    // with a gap of 3.5 rises 47 units, which is 23.5 pixels.
    m_labelItem->setTransform(QTransform::fromScale(unitsPerPixel, unitsPerPixel)
                                  .translate(0, -m_labelItem->boundingRect().height() - gapPx));
}
