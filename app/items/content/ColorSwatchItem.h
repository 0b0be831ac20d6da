#pragma once

#include "app/items/BaseRectItem.h"
#include "framework/ui/widgets/color/ColorUtils.h"

#include <QFont>

/// A tile of one colour, with the colour's value on it and its name in a strip below. The texts keep their size on
/// screen and are left out when they do not fit.
class ColorSwatchItem : public BaseRectItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor)
    Q_PROPERTY(int displayFormat READ GetDisplayFormatInt WRITE SetDisplayFormatInt)
    Q_PROPERTY(bool showCaption READ GetShowCaption WRITE SetShowCaption)

public:
    enum { Type = itemtype::kColorSwatch };
    using ColorDisplayFormat = hx::ui::colorutils::ColorDisplayFormat;

    explicit ColorSwatchItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);

    /// The record of a new swatch whose top-left corner is `scenePos`.
    static QJsonObject CreateJsonFromColor(const QUuid& uid, const QColor& color, const QPointF& scenePos);

    int type() const override { return Type; }
    /// The record lists the three properties a second time, untyped and with the colour as text. The later entry holds.
    QJsonObject Serialize(bool newUid = false) const override;
    void Deserialize(const QJsonObject& record, bool skipUid = false, bool skipTransform = false) override;

    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);
    ColorDisplayFormat GetDisplayFormat() const { return m_format; }
    void SetDisplayFormat(ColorDisplayFormat format);
    int GetDisplayFormatInt() const { return int(m_format); }
    void SetDisplayFormatInt(int format) { SetDisplayFormat(ColorDisplayFormat(format)); }
    bool GetShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool show);

    /// The colour in the display format; empty when that is `Off`.
    QString GetColorString() const;
    /// The translated name of the nearest named colour.
    QString GetColorName() const;
    QFont GetTextFont() const;
    void UpdateTextVisibility() { update(); }

    QStringList GetExposedPropertyNames() const override;
    void UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current) override;
    void OnSettingChanged(const QString& category, const QString& key, const QVariant& value) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void OnAddedToScene() override;

private:
    struct Texts;

    Texts TextsThatFit(const QSizeF& pixelsPerUnit) const;
    void DrawTile(QPainter* painter, bool withStrip) const;
    void DrawTexts(QPainter* painter, const Texts& texts, const QSizeF& pixelsPerUnit) const;
    void DrawOutline(QPainter* painter, const QColor& color, qreal widthPx) const;
    void DrawOptionalImageBorder(QPainter* painter) const;

    QColor m_color = Qt::white;
    ColorDisplayFormat m_format = ColorDisplayFormat::Hex;
    bool m_showCaption = true;
    bool m_drawImageBorders = false;
};
