#pragma once

#include "framework/input/ShortcutConflictPopup.h"
#include "framework/ui/components/containers/PanelWithHeader.h"

#include <memory>

namespace hx::ui {
class SettingItem;
class SettingsCategory;
class UserPreferences;
} // namespace hx::ui

namespace hx::ui::widgets {

class PointerInputButton;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnResetToDefaults();
    void OnSaveSettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Building the window (SettingsEditor.cpp)
    void CreateSearchField();
    void CreateCategoryList();
    void CreateScrollArea();
    QLayout* CreateBottomBar();
    void RebuildSettingsView();
    void AddCategory(SettingsCategory* category, int indent);
    void AddSetting(SettingItem* item, int indent);

    // Which rows show, and their texts (SettingsEditor.cpp)
    void OnCategoryClicked(int index);
    void UpdateVisibility(const QString& text);
    void UpdateLabels();
    void TakeSnapshot();
    void CentreOnParent();

    // The rows (SettingsEditorRows.cpp)
    QWidget* CreateSettingWidget(SettingItem* item);
    QWidget* CreateEditor(SettingItem* item, QWidget* container);

    // Shortcut and pointer-binding rows (SettingsEditorShortcuts.cpp)
    QWidget* CreateKeySequenceEditor(SettingItem* item, QWidget* container);
    QWidget* CreatePointerEditor(SettingItem* item, QWidget* container);
    void OnPointerCaptureFinished(PointerInputButton* button, const QString& categoryKey, const QString& key,
                                  const QString& name);
    void ResolveShortcutConflict(const QString& objectName, const QString& categoryKey, const QString& key,
                                 const QString& context, const QString& name);
    void OnConflictsAccepted(const QList<ShortcutConflictPopup::Row>& rows);
    void OnConflictsRejected();
    void RefreshShortcutConflictWarnings();
    /// Shows each action's present shortcut in its row, and takes what the editors show as accepted.
    void RefreshShortcutRows();

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::widgets
