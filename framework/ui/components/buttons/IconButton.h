#pragma once

#include "framework/ui/theme/IUIComponent.h"

#include <QFont>
#include <QIcon>
#include <QSize>
#include <QToolButton>

namespace hx::ui::components {

/// A square button that shows an icon, optionally another while checked, and a short text in its corner.
class IconButton : public QToolButton, public IUIComponent
{
    Q_OBJECT

public:
    /// Switches between its two icons when toggled.
    explicit IconButton(QWidget* parent = nullptr);
    /// Does not switch icons by itself: the owner calls UpdateIcon().
    explicit IconButton(const QString& iconPath, QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }

    /// Sets the icon's side; the button is 4 px larger.
    void SetSize(int size);
    void SetIcon(const QString& path);
    void SetIcon(const QIcon& icon);
    /// Shown from the next toggle or UpdateIcon().
    void SetCheckedIcon(const QString& path);
    void SetCheckedIcon(const QIcon& icon);
    void UpdateIcon();
    void SetCornerText(const QString& text);
    QString CornerText() const { return m_cornerText; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnToggled(bool checked);

    UIComponent* m_component;
    QString m_cornerText;
    /// The corner text's size in the font it was measured in: a button over the board is painted with every frame of
    /// it, and measuring the text was a fifth of each paint.
    struct CornerTextSize {
        QFont font;
        int dpi = 0;
        QSize size;
    };
    CornerTextSize m_cornerTextSize;
    QIcon m_icon;
    QIcon m_checkedIcon;
};

} // namespace hx::ui::components
