#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace hx::ui::widgets {
class ColorButton;
class ColorSwatches;
class ColorWheel;
} // namespace hx::ui::widgets

namespace hx::paint {

class PaintCanvas;
class PainterSettings;

/// Picks the document's stroke colour from a wheel, swatches or the full picker, and remembers it in the settings.
class ColorPopup : public QWidget
{
    Q_OBJECT

public:
    /// `settings` is not owned and may be null.
    explicit ColorPopup(PainterSettings* settings, QWidget* parent = nullptr);
    ~ColorPopup() override;

    void SetSettings(PainterSettings* settings);
    void AttachDocument(PaintCanvas* canvas);
    void Translate();

protected:
    void changeEvent(QEvent* event) override;

private:
    ui::widgets::ColorSwatches* AddSwatchRow(const QList<QColor>& colors, bool userColors);
    QColor EffectiveColor() const;
    void RefreshFromCanvas();
    void ApplyColor(const QColor& color, bool persist);
    void OpenPreviewPicker();
    void OpenUserSlotPicker(int slot);

    PainterSettings* m_settings;
    QPointer<PaintCanvas> m_canvas;
    QList<QMetaObject::Connection> m_documentConnections;
    ui::widgets::ColorWheel* m_wheel;
    QLabel* m_currentLabel;
    ui::widgets::ColorButton* m_currentButton;
    ui::widgets::ColorSwatches* m_userRow = nullptr;
};

} // namespace hx::paint
