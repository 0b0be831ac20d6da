#pragma once

#include <QWidget>

class QComboBox;
class QPen;
class QSpinBox;

namespace hx::ui::components {
class IconButton;
}

namespace hx::ui::widgets {

class ColorButton;

/// A one-row editor for an outline. The setters are silent; the owner applies what the signals report.
class BorderEditor : public QWidget
{
    Q_OBJECT

public:
    explicit BorderEditor(QWidget* parent = nullptr);

    /// A width that is no EBorderWidth leaves the width box empty; a style that is not offered changes nothing.
    void SetPen(const QPen& pen);
    void SetColor(const QColor& color);
    void SetCornerRadius(int radius);
    void SetCornerRadiusVisible(bool visible);

    void Translate();

signals:
    void borderWidthChagned(int width);
    void colorChanged(const QColor& color);
    void borderStyleChanged(Qt::PenStyle style);
    void cornerRadiusChanged(int radius);
    void onResetRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void OnColorButtonClicked();

    ColorButton* m_colorButton;
    QComboBox* m_widthBox;
    QComboBox* m_styleBox;
    QSpinBox* m_radiusBox;
    components::IconButton* m_resetButton;
};

} // namespace hx::ui::widgets
