#pragma once

// The state that the settings window's source files share.

#include "framework/input/ShortcutConflictPopup.h"
#include "framework/settings/editor/SettingsEditor.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

class QBoxLayout;
class QHBoxLayout;
class QKeySequenceEdit;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class SearchLineEdit;

namespace hx::ui::components {
class Button;
class CategoryButton;
class CategoryList;
class IconButton;
class SimpleWidget;
} // namespace hx::ui::components

namespace hx::ui::widgets {

class PointerInputButton;

/// Dynamic property of a binding editor: the binding it last accepted, which a rejected conflict brings back.
inline constexpr char kInitialInputValueProperty[] = "INITIAL_INPUT_VALUE";
/// Dynamic property that marks a pointer-binding editor, whose context menu the window suppresses.
inline constexpr char kPointerInputButtonProperty[] = "isPointerInputButton";

struct SettingsEditor::Self {
    Self();

    QBoxLayout* mainLayout = nullptr;
    QHBoxLayout* bottomBar = nullptr;
    components::CategoryList* categoryList = nullptr;
    SearchLineEdit* searchField = nullptr;
    QScrollArea* scrollArea = nullptr;
    components::SimpleWidget* contentWidget = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    UserPreferences* preferences = nullptr;
    components::IconButton* saveButton = nullptr;
    components::Button* resetButton = nullptr;

    // Keyed by category id or setting key, which are unique across the tree.
    QHash<QString, QWidget*> headings;
    QHash<QString, QWidget*> rows;
    /// Top-level categories, in the list's order.
    QList<QString> categoryIds;
    QHash<QString, components::CategoryButton*> categoryButtons;
    /// A category's own settings, then those of each subcategory, depth first.
    QHash<QString, QList<SettingItem*>> settingsBelow;
    QSet<QString> visibleKeys;
    /// The values as they were when the window was shown or last saved.
    QHash<QString, QVariant> snapshot;
    /// Whether the window has been closed, after which it keeps the place the user gave it.
    bool closedOnce = false;

    // Binding editors, by their object name "category.key".
    QMap<QString, QKeySequenceEdit*> keySequenceEditors;
    QMap<QString, PointerInputButton*> pointerButtons;
    QMap<QString, QPointer<QLabel>> conflictLabels;
    /// The editor whose binding waits in the conflict popup, and the row it went in with.
    QString pendingConflict;
    ShortcutConflictPopup::Row pendingRow;

    QTimer* searchTimer = nullptr;
    QTimer* conflictTimer = nullptr;
    ShortcutConflictPopup* conflictPopup = nullptr;

    QFont descriptionFont;
    QFont nameFont;
    QFont headingFont;
};

} // namespace hx::ui::widgets
