#pragma once

#include "framework/ui/components/buttons/IconButton.h"

namespace hx::ui::widgets {

/// A pin that mirrors and switches the always-on-top mode of the `BaseWindow` it is constructed with.
class AlwaysOnTopButton : public components::IconButton
{
    Q_OBJECT

public:
    explicit AlwaysOnTopButton(QWidget* parent = nullptr);

    void UpdateIcon(bool onTop);

public slots:
    void OnAlwaysOnTopChanged(bool onTop);

protected:
    void changeEvent(QEvent* event) override;
    /// The checked state follows the window, never the click.
    void nextCheckState() override {}

private:
    void Translate();
};

} // namespace hx::ui::widgets
