#include "app/items/content/TextItem.h"

#include "app/items/ItemHost.h"
#include "app/items/content/TextEditItem.h"
#include "framework/math/Math.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor kTextBackground(0x47, 0x37, 0x63);
constexpr float kTextCornerRadius = 8;
constexpr float kTextInitialWidth = 200;
constexpr QSizeF kOneLinePadding(24, 8);
constexpr float kMinTextViewScale = 0.001f;
constexpr float kMinTextRotationDegrees = 1e-5f;

/// `size` as `transform` stretches it; nothing when the transform does not scale.
std::optional<QSizeF> ScaledTextBox(const QSizeF& size, const QTransform& transform)
{
    const auto scaleX = float(std::hypot(transform.m11(), transform.m12()));
    const auto scaleY = float(std::hypot(transform.m21(), transform.m22()));
    if (qFuzzyCompare(scaleX, 1.0f) && qFuzzyCompare(scaleY, 1.0f))
        return std::nullopt;
    return QSizeF(size.width() * scaleX, size.height() * scaleY)
        .expandedTo({BaseRectItem::MIN_SIZE, BaseRectItem::MIN_SIZE});
}

QTransform UnscaledPlacement(const QTransform& transform, float degrees)
{
    QTransform placement = QTransform::fromTranslate(transform.dx(), transform.dy());
    if (std::abs(degrees) > kMinTextRotationDegrees)
        placement.rotate(degrees);
    return placement;
}

float UsableViewScale(float viewScale)
{
    return viewScale > kMinTextViewScale && !qFuzzyCompare(viewScale, 1.0f) ? viewScale : 1.0f;
}

} // namespace

TextItem::TextItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
{
    setFlag(ItemClipsChildrenToShape, m_clipText);
    SetBackgroundColor(kTextBackground);
    SetBorderWidth(0);
    SetCornerRadius(kTextCornerRadius);
    SetDoubleClickFocusEnabled(false);
    SetAllowsNonUniformScaling(true);
    SetDefaultUniformScaling(false);
    TextItem::SetWidth(kTextInitialWidth);
}

TextItem::~TextItem()
{
    // The editor outlives this part of the item, and reports when it loses the focus.
    disconnect();
    if (m_editor) {
        m_editor->removeEventFilter(this);
        m_editor->document()->disconnect(this);
    }
}

QJsonObject TextItem::CreateJsonData(const QUuid& uid, const QString& html, const QTransform& transform)
{
    hx::ui::widgets::BoundedTextDocument document;
    document.setHtml(html);
    const QFontMetrics metrics(QApplication::font());

    const QSizeF guess = QSizeF(metrics.horizontalAdvance(document.toPlainText()), metrics.height()) + kOneLinePadding;
    TextItem item(uid);
    item.SetItemTransform(transform);
    // The text's own fonts, margins and line breaks may need more room than the guess. Measured with the margins of a
    // wide box, which a narrower one only makes smaller, the text keeps its lines in a box of the width it needs. The
    // box is as wide as the guess: wrapped to a narrow one, a long line with no place to break costs Qt a scan of the
    // rest of the text for each line it makes, and a pasted line of 100 000 characters took seconds.
    item.setRect({{}, QSizeF(std::max<qreal>(kTextInitialWidth, guess.width()), guess.height())});
    item.SetHTML(html);
    item.m_editor->setTextWidth(-1);
    const qreal width = std::max(guess.width(), std::ceil(item.m_editor->document()->size().width()) + 1);
    item.setRect({{}, QSizeF(width, guess.height())});
    item.FinalizeTextItem();
    item.setRect({{}, QSizeF(width, std::max(guess.height(), item.m_editor->document()->size().height()))});
    return item.Serialize();
}

QSharedPointer<BaseRectItem> TextItem::CreateDefaultSpawnedItem(const QPointF& scenePos, float viewScale, float width,
                                                                float height)
{
    const float scale = UsableViewScale(viewScale);
    const auto item = QSharedPointer<TextItem>::create();
    item->SetWidth(width / scale);
    item->SetHeight(height / scale);
    item->SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    return item;
}

qreal TextItem::PointSizeAtViewScale(qreal pointSize, float viewScale)
{
    return std::max(1.0f, std::floor(float(pointSize) / UsableViewScale(viewScale)));
}

QList<QByteArray> TextItem::PropertiesChangedWith(QByteArrayView property) const
{
    return property == "html" ? QList<QByteArray>{"height"} : QList<QByteArray>{};
}

void TextItem::Deserialize(const QJsonObject& record, bool skipUid, bool skipTransform)
{
    BaseRectItem::Deserialize(record, skipUid, skipTransform);
    FinalizeTextItem();
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    BaseRectItem::paint(painter, option, widget);
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRoundedRect(rect(), GetCornerRadius(), GetCornerRadius());
}

void TextItem::OnAddedToScene()
{
    BaseRectItem::OnAddedToScene();
    CreateTextItem();
}

void TextItem::SetWidth(float width)
{
    BaseRectItem::SetWidth(width);
    FinalizeTextItem();
    FitItemRectToText();
}

void TextItem::SetItemTransform(const QTransform& transform)
{
    const std::optional<QSizeF> size = ScaledTextBox(m_gizmoStartSize.value_or(rect().size()), transform);
    if (!size) {
        BaseRectItem::SetItemTransform(transform);
        return;
    }
    // Through the width and height of every item, which keep a size to a float as the board's record does: an undo
    // gives a size back through them, and a redo has to scale the very size that the step scaled.
    BaseRectItem::SetWidth(float(size->width()));
    BaseRectItem::SetHeight(float(size->height()));
    FinalizeTextItem();
    BaseRectItem::SetItemTransform(
        UnscaledPlacement(transform, hx::math::GetRotationFromTransformInDegrees(transform)));
}

void TextItem::FitItemRectToText()
{
    if (!m_editor || !scene())
        return;
    SetHeight(float(m_editor->document()->size().height()));
    if (ItemHost* canvas = GetOwningCanvas(); canvas && IsEditing()) {
        canvas->UpdateGizmoRect();
        canvas->UpdatePropertiesWidgetPosition();
    }
    emit documentChanged();
}

void TextItem::FinalizeTextItem()
{
    if (!m_editor)
        return;
    // Setting the width lays the whole text out again, even when it is the same.
    if (m_editor->textWidth() != GetWidth())
        m_editor->setTextWidth(GetWidth());
    if (m_editor->document()->documentMargin() != TextMargin())
        ApplyTextHorizontalMargins();
}

void TextItem::SetClipText(bool clip)
{
    m_clipText = clip;
    setFlag(ItemClipsChildrenToShape, clip);
    if (m_editor)
        m_editor->setFlag(ItemClipsToShape, clip);
    update();
}

void TextItem::UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
}

void TextItem::UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current)
{
    if (IsCreationClick(start, current)) {
        // As wide on screen as a new text always is; the height follows the text.
        SetItemTransform(QTransform::fromTranslate(start.x(), start.y()));
        SetWidth(kTextInitialWidth / GetViewScale());
        return;
    }
    const QRectF dragged = QRectF(start, current).normalized();
    SetWidth(std::max(float(dragged.width()), MIN_SIZE));
    SetHeight(std::max(float(dragged.height()), MIN_SIZE));
    SetItemTransform(QTransform::fromTranslate(dragged.left(), dragged.top()));
}

void TextItem::UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
    FinalizeTextItem();
}

void TextItem::OnGizmoBegin()
{
    m_gizmoStartSize = rect().size();
}

void TextItem::OnGizmoEnd()
{
    m_gizmoStartSize.reset();
    if (const std::optional<QSizeF> size = ScaledTextBox(rect().size(), GetItemTransform())) {
        SetWidth(float(size->width()));
        SetHeight(float(size->height()));
        SetPlacement(UnscaledPlacement(GetItemTransform(), GetAngle()));
    }
}
