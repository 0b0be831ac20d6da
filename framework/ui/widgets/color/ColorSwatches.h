#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

namespace hx::ui::widgets {

class ColorButton;

/// A row or column of colour buttons. In user-colour mode it shows the user's own palette, which all such rows
/// share through the application's settings; an invalid colour is an empty slot.
class ColorSwatches : public QWidget
{
    Q_OBJECT

public:
    /// Starts with the default palette.
    explicit ColorSwatches(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    /// Rebuilds the row. In user-colour mode the saved colours then go over those given.
    void SetColors(const QList<QColor>& colors);
    /// Back to the default palette.
    void Reset();
    /// In user-colour mode the slot is saved too. An index outside the row is ignored.
    void SetColor(int index, const QColor& color);

    /// Loads nothing: switch the mode on before SetColors().
    void SetIsUserColors(bool isUserColors);
    void LoadCustomColors();
    /// Writes the whole row as the saved palette, in user-colour mode only. The row's own changes save just the slot
    /// that changed, so that they keep what another row saved in the other slots.
    void SaveCustomColors() const;

signals:
    void colorSelected(const QColor& color, int index);

private:
    void SaveCustomColor(int index) const;

    QList<ColorButton*> m_buttons;
    bool m_isUserColors = false;
};

} // namespace hx::ui::widgets
