// The preference categories "Shortcuts", "Annotation" and "Comparison".

#include "app/TessaryApplication.h"

#include "app/annotation/AnnotationPainterConfig.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/compare/ComparisonActionSet.h"
#include "framework/input/InputManager.h"
#include "framework/input/ShortcutContext.h"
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
    const hx::paint::PainterWidgetConfig config = annotation::AnnotationPainterConfig();
    for (const hx::paint::PainterActionRow& row : hx::paint::PainterActionSet::Rows()) {
        if (!row.IsAvailable(config))
            continue;
        // Once the editor has registered its actions, theirs follow the language.
        const auto label = [id = row.id, text = row.text] {
            const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
            const QAction* registered = input ? input->GetAction(id) : nullptr;
            return registered ? registered->text() : hx::paint::PainterActionSet::tr(text.constData());
        };
        schema::AddRows(category, {schema::Row::Shortcut(row.id, row.DefaultShortcut(),
                                                         hx::paint::action_ids::SHORTCUT_CONTEXT, label)});
    }
}

void TessaryApplication::BuildComparisonShortcutsCategory(hx::ui::SettingsCategory* category)
{
    for (const hx::compare::ComparisonActionRow& row : hx::compare::ComparisonActionSet::Rows()) {
        const QString id = row.id;
        schema::AddRows(category, {schema::Row::Shortcut(id, row.shortcut.toString(QKeySequence::PortableText),
                                                         hx::ui::SHORTCUT_CONTEXT_COMPARISON, [id] {
                                                             return hx::compare::ComparisonActionSet::TextForId(id);
                                                         })});
    }
}
