// The preference categories "Shortcuts", "Annotation" and "Comparison".

#include "app/TessaryApplication.h"

#include "app/annotation/AnnotationPainterConfig.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/compare/ComparisonActionSet.h"
#include "framework/input/InputManager.h"
#include "framework/paint/editor/PainterActionSet.h"

#include <QAction>

#include <QKeySequence>

// Only the keys that are held down. The main window and the script plug-ins append a row for each of their actions.
void TessaryApplication::BuildShortcutsCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Input;
    using schema::Row;

    const auto rows = {
        Row::Shortcut(GLOBAL_COLOR_SAMPLER_KEY, QKeySequence(Qt::Key_S), stateids::IDLE,
                      QT_TR_NOOP("Color sampler key"),
                      QT_TR_NOOP("Hold this key and left click, to start sample color on canvas")),
        Row::Shortcut(ITEM_TYPE_HINT_SHORTCUT, QKeySequence(Qt::Key_I), stateids::IDLE,
                      QT_TR_NOOP("Item type hint key"),
                      QT_TR_NOOP("Hold this key to temporarily show item type hints")),
    };
    schema::AddRows(category, rows);
}

void TessaryApplication::BuildAnnotationShortcutsCategory(hx::ui::SettingsCategory* category)
{
    // A set of its own, only to list the actions that the annotation editor offers, with their defaults.
    const hx::paint::PainterActionSet actions;
    for (const QAction* action : actions.AvailableActions(annotation::AnnotationPainterConfig())) {
        const QString id = action->objectName();
        const QString capturedText = action->text();
        // Once the editor has registered its actions, theirs follow the language.
        const auto label = [id, capturedText] {
            const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
            const QAction* registered = input ? input->GetAction(id) : nullptr;
            return registered ? registered->text() : capturedText;
        };
        schema::AddRows(category,
                        {schema::Row::Shortcut(id, action->property("action_default_shortcut").toString(),
                                               action->property("action_shortcut_context").toString(), label)});
    }
}

void TessaryApplication::BuildComparisonShortcutsCategory(hx::ui::SettingsCategory* category)
{
    // A set of its own, only to list the actions with their defaults.
    const hx::compare::ComparisonActionSet actions;
    for (const QAction* action : actions.Actions()) {
        const QString id = action->objectName();
        schema::AddRows(category, {schema::Row::Shortcut(id, action->property("action_default_shortcut"),
                                                         action->property("action_shortcut_context").toString(), [id] {
                                                             return hx::compare::ComparisonActionSet::TextForId(id);
                                                         })});
    }
}
