/*
 * Declares a settings panel whose getters read the widgets and whose private slots and Commit
 * methods carry user choices out as signals. The owner sets the starting values, then listens and
 * applies the changes to the canvas itself.
 */
#pragma once

#include "framework/paint/view/PaintCanvasView.h"

#include <QColor>
#include <QWidget>

// Forward declarations are enough, since the members are held by base class and the concrete
// widgets are made in the source file.
class QAbstractButton;
class QComboBox;
class QLabel;

namespace hx::ui::widgets {
class ColorButton;
}

namespace hx::paint {

/// Chooses the background and the boundary line of the canvas. It draws and stores nothing; the signals report what the
/// user does, and the setters are silent.
class CanvasAppearancePanel : public QWidget
{
    Q_OBJECT

public:
    explicit CanvasAppearancePanel(QWidget* parent = nullptr);

    bool IsCheckerBackground() const;
    void SetCheckerBackground(bool on);
    // Tells what was last requested, also while the panel is hidden.
    bool IsCheckerToggleVisible() const;
    void SetCheckerToggleVisible(bool visible);
    PaintCanvasView::CanvasBorderStyle BorderStyle() const;
    void SetBorderStyle(PaintCanvasView::CanvasBorderStyle style);

    // Invalid colours are ignored.
    QColor BackgroundColor() const;
    void SetBackgroundColor(const QColor& color);
    QColor BorderColor() const;
    void SetBorderColor(const QColor& color);

    // Also runs by itself on a language change.
    void Translate();

signals:
    void checkerBackgroundChanged(bool on);
    void backgroundColorChanged(const QColor& color);
    void borderStyleChanged(hx::paint::PaintCanvasView::CanvasBorderStyle style);
    void borderColorChanged(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Reset();
    void SyncControlState();
    void OpenBackgroundPicker();
    void OpenBorderPicker();
    void CommitBackgroundColor(const QColor& color);
    void CommitBorderColor(const QColor& color);

    // The controls are children of the panel, so Qt deletes them with it.
    QAbstractButton* m_checkerToggle;
    ui::widgets::ColorButton* m_backgroundButton;
    QComboBox* m_borderStyleList;
    ui::widgets::ColorButton* m_borderColorButton;
    QAbstractButton* m_resetButton;
    QLabel* m_checkerLabel = nullptr;
    QLabel* m_backgroundLabel = nullptr;
    QLabel* m_borderLabel = nullptr;
    QLabel* m_borderColorLabel = nullptr;
    // Kept here because a widget's own visibility depends on its parents.
    bool m_checkerToggleVisible = true;
};

} // namespace hx::paint
