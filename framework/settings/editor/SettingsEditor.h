#pragma once

#include "framework/ui/components/containers/PanelWithHeader.h"

#include <memory>

namespace hx::ui {
class SettingItem;
class SettingsCategory;
class UserPreferences;
} // namespace hx::ui

namespace hx::ui::widgets {

/// The settings window: one column with a row for every setting, of which a category or a search picks the visible
/// ones. An edit reaches the live setting at once; the file is written by the save button and when the window goes
/// away with changes.
class SettingsEditor : public components::PanelWithHeader
{
    Q_OBJECT

public:
    explicit SettingsEditor(UserPreferences* preferences, QWidget* parent = nullptr);
    ~SettingsEditor() override;

    /// Makes the rows anew, after settings were added or removed. The list of categories stays.
    void Rebuild();
    /// Shows the window at the first shortcut that has a conflict.
    void ShowShortcutConflicts();
    /// Whether a value has changed since the window was shown or last saved.
    bool HasUnsavedChanges() const;

    void UpdateCursors() override;

public slots:
    void OnResetToDefaults();
    void OnSaveSettings();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateSearchField();
    void CreateCategoryList();
    void CreateScrollArea();
    QLayout* CreateBottomBar();

    void AddCategory(SettingsCategory* category, int indent);
    void AddSetting(SettingItem* item, int indent);
    QWidget* CreateSettingWidget(SettingItem* item);

    void ShowSelectedCategory();
    void UpdateVisibility(const QString& text);
    void UpdateLabels();
    void TakeSnapshot();

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::widgets
