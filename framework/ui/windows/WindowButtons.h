#pragma once

#include <QWidget>

#include <memory>

namespace hx::ui::components {

/// The close, minimise and maximise buttons of the window they are in. They are round and coloured as on macOS, or
/// icons as on Windows; one switch decides that for the whole process.
class WindowButtons : public QWidget
{
    Q_OBJECT

public:
    explicit WindowButtons(QWidget* parent = nullptr);
    ~WindowButtons() override;

    void SetCloseButtonVisible(bool visible);
    void SetMaximizeButtonVisible(bool visible);
    void SetMinimizeButtonVisible(bool visible);

    static void SetUseWindowsStyleButtons();
    static void SetUseMacOSStyleButtons();

    void UpdateButtonVisibility();
    void UpdateCursors();
    void Translate();

public slots:
    void OnThemeModified();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static void SetWindowsStyle(bool windowsStyle);
    void AddInstance();
    void RemoveInstance();

    static bool s_windows_style;
    static QList<WindowButtons*> s_instances;

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::components
