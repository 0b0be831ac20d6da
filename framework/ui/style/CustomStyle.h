#pragma once

#include <QFont>
#include <QProxyStyle>

class QStyleOptionButton;
class QStyleOptionComboBox;
class QStyleOptionGroupBox;
class QStyleOptionMenuItem;
class QStyleOptionSlider;
class QStyleOptionSpinBox;
class QStyleOptionToolButton;

namespace hx::ui {

/// The application's style: Fusion, with buttons, switches, menus, panels and fields drawn from the theme. It keeps no
/// state, so a theme change shows with the next paint.
///
/// It reads two dynamic properties:
/// - "action_destructive" on a QAction: true draws its menu item in the DANGER colour;
/// - "corner_shortcut" on a themed push button: a text for its top-right corner, or true for its action's shortcut.
class CustomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    CustomStyle();

    /// How far from an entry's left edge the texts of a menu with icons start. A widget put into such a menu indents
    /// its text by as much, to line up with the entries.
    static int MenuTextIndent();
    /// How far from an entry's right edge its texts end.
    static int MenuTextEndMargin();
    /// The font of a push button's "corner_shortcut" text.
    static QFont CornerShortcutFont();

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // Geometry and hints (CustomStyleMetrics.cpp)
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    void setupPainter(QPainter* painter) const;
    void drawPanelWithRoundedCorners(QPainter* painter, const QWidget* widget) const;
    void DrawWithVisibleOutline(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const;
    void DrawArrow(PrimitiveElement arrow, const QStyleOption& control, const QRect& rect, const QColor& color,
                   QPainter* painter, const QWidget* widget) const;

    // Buttons (CustomStyleButtons.cpp)
    void DrawPushButton(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const;
    void DrawCornerShortcut(QPainter* painter, const QRect& rect, const QWidget* widget, const QColor& color) const;
    void DrawSwitch(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const;
    void DrawSegment(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const;
    void DrawSegmentLabel(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const;
    void DrawToolButton(const QStyleOptionToolButton& option, QPainter* painter, const QWidget* widget) const;

    // Menus (CustomStyleMenus.cpp)
    void DrawMenuPanel(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
    void DrawMenuSeparator(const QStyleOptionMenuItem& option, QPainter* painter) const;
    void DrawMenuItem(const QStyleOptionMenuItem& option, QPainter* painter, const QWidget* widget) const;

    // Fields and bars (CustomStyleFields.cpp)
    void DrawSlider(const QStyleOptionSlider& option, QPainter* painter, const QWidget* widget) const;
    void DrawGroupBox(const QStyleOptionGroupBox& option, QPainter* painter, const QWidget* widget) const;
    void DrawSpinBox(const QStyleOptionSpinBox& option, QPainter* painter, const QWidget* widget) const;
    void DrawComboBox(const QStyleOptionComboBox& option, QPainter* painter, const QWidget* widget) const;
    void DrawScrollBar(const QStyleOptionSlider& option, QPainter* painter, const QWidget* widget) const;
};

} // namespace hx::ui
