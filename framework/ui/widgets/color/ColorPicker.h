#pragma once

#include "framework/ui/components/containers/PanelWithHeader.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

namespace hx::ui::widgets {

/// The colour popup: a saturation/value field, hue and opacity sliders, swatches and the screen sampler.
/// Colour controls open it with SpawnAsPopupAtSafePosition().
class ColorPicker : public components::PanelWithHeader
{
    Q_OBJECT

public:
    explicit ColorPicker(QWidget* parent = nullptr);
    ~ColorPicker() override;

    /// Shows the popup `id` near the global point `anchor`. There is one popup per id for the whole run;
    /// `callback` gets every change until `context` is destroyed or the same id is opened again.
    static void SpawnAsPopupAtSafePosition(QObject* context, const QPoint& anchor, int margin,
                                           std::function<void(const QColor&)> callback, const QColor& color,
                                           bool showUserColors = true,
                                           const QString& id = QStringLiteral("default_color_picker"),
                                           bool opacityEnabled = true);

    /// Shows `color` in the popup `id` while it is open for `context`, without reporting it: for the control that
    /// opened it to follow what it shows, such as the value again after the one chosen was refused.
    static void FollowOwnerColor(const QObject* context, const QColor& color,
                                 const QString& id = QStringLiteral("default_color_picker"));

    /// Emits colorChanged().
    void SetColor(const QColor& color);
    QColor GetColor() const;

    /// The left and the right half of the comparison swatch.
    void SetColorDiffInitialtColor(const QColor& color);
    void SetColorDiffCurrentColor(const QColor& color);

    void SetUserColorsVisible(bool visible);
    void SetOpacitySliderEnabled(bool enabled);
    bool IsOpacitySliderEnabled() const;

    void UpdateCursors() override;

signals:
    void colorChanged(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// Null when `create` is false and the popup was never opened.
    static ColorPicker* PopupFor(const QString& id, bool create = true);

    void BuildHeader();
    void BuildControls();
    void BuildSwatches();
    void Translate();

    void OnHueChanged();
    void OnUserSwatchSelected(const QColor& color, int index);
    void ReportEdit();
    void StartSampling();

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::widgets
