/*
 * Turns a fixed table of commands and the registered tools into QActions, and decides which of
 * them a configuration lets through. The constructor makes the commands first and the tools after
 * them; each action is filed by id, in one overall list and in its menu's list. The availability
 * queries filter copies of those lists by the row kept beside each action. Registering with the
 * input manager starts from the same filter and puts stored shortcuts in place before handing the
 * actions over. The table can also be read without making any action, in the same order.
 */
#include "framework/paint/editor/PainterActionSet.h"

#include "framework/input/InputManager.h"
#include "framework/paint/editor/PainterWidgetConfig.h"
#include "framework/paint/registry/PaintRegistries.h"
#include "framework/paint/tools/PaintTool.h"
#include "framework/settings/UserPreferences.h"

#include <QAction>

namespace hx::paint {

namespace {

// Builds for platforms where Ctrl+Space switches input sources may turn this off.
constexpr bool kNonDistractionWithShift = true;

// Each action carries its default shortcut as a property, so the default is still known once a
// stored shortcut has replaced the active one.
const char* const kDefaultShortcutProperty = "action_default_shortcut";
const char* const kShortcutContextProperty = "action_shortcut_context";

// Reads the shortcuts written in the tables here. Those in the preferences are portable text and
// are parsed separately in ApplyStoredShortcut.
QKeySequence Key(const QString& text)
{
    return QKeySequence::fromString(text, QKeySequence::NativeText);
}

/// Only the first binding of a standard key: platforms that list several would otherwise claim more keys than the
/// table names.
QKeySequence Standard(QKeySequence::StandardKey key)
{
    // A platform may bind no key at all to a standard command, hence the check before taking the
    // first.
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QKeySequence() : bindings.first();
}

QKeySequence DefaultToolShortcut(const QString& toolId)
{
    // Built on the first call and kept, since every tool row asks for a key.
    static const QHash<QString, QString> keys = {
        {"brush", "B"},      {"eraser", "E"},
        {"ruler", "U"},      {"arrow", "A"},
        {"rect", "R"},       {"ellipse", "O"},
        {"fill", "G"},       {"move", "S"},
        {"rectselect", "M"}, {"ellipseselect", "Shift+M"},
        {"lasso", "L"},      {"polygonselect", "Shift+L"},
        {"magicwand", "W"},  {"colorrange", "Shift+W"},
        {"text", "Y"},
    };
    // A registered tool that is not listed above still gets its action, only without a default
    // key.
    const auto found = keys.constFind(toolId);
    return found == keys.constEnd() ? QKeySequence() : Key(found.value());
}

/// A stored text equal to the default keeps every default binding; any other text, an empty one too, replaces them.
void ApplyStoredShortcut(QAction* action, ui::UserPreferences* preferences, const QString& category)
{
    if (!action || !preferences || category.isEmpty())
        return;
    const QVariant stored = preferences->GetSettingValue(category, action->objectName(), false);
    // An invalid value means that nothing is stored, which differs from a stored empty text: that
    // one goes on and takes the shortcut away.
    if (!stored.isValid())
        return;
    const QKeySequence storedKey = QKeySequence::fromString(stored.toString(), QKeySequence::PortableText);
    // The property holds only the first default binding. Delete, for example, has the standard key
    // and Backspace: if the stored text names the standard key, the two sequences are equal and
    // Backspace keeps working too, while a stored "F3" replaces both.
    const QKeySequence defaultKey =
        QKeySequence::fromString(action->property(kDefaultShortcutProperty).toString(), QKeySequence::PortableText);
    if (storedKey != defaultKey)
        action->setShortcut(storedKey);
}

} // namespace

// The order matters: the navigation menu can only gather actions that exist already, and the tools
// follow the commands as they do in Rows().
PainterActionSet::PainterActionSet(QObject* parent)
    : QObject(parent)
{
    const QList<PainterActionRow> commands = CommandRows();
    for (qsizetype index = 0; index < commands.size(); ++index) {
        // The navigation menu gathers commands of the other menus, ahead of its own, which is the last row.
        if (index == commands.size() - 1) {
            namespace ids = action_ids;
            // AddToMenu skips an id it cannot find, so all ten commands must have been added by
            // now. The navigation hints row therefore has to stay last in CommandRows: with
            // another row after it, the hints would come before these ten in the menu.
            for (const QString& id : {ids::PREV_KEY, ids::NEXT_KEY, ids::PREV_FRAME, ids::NEXT_FRAME, ids::GO_TO_START,
                                      ids::GO_TO_END, ids::PLAY_PAUSE, ids::FIT, ids::ZOOM_IN, ids::ZOOM_OUT})
                AddToMenu(id, NavigationMenu);
        }
        const PainterActionRow& row = commands[index];
        Add(row.id, row.text.constData(), row.shortcuts, row.menu, row.checkable, row.capability);
    }
    // Add has set the texts already; this call is needed for the tool tips. The tools made
    // afterwards miss nothing, as Add translates their names and they have no tool tip of their
    // own here.
    Translate();
    BuildToolActions();
}

// Makes no action, but ToolRows still runs the registration of the built-in extensions.
QList<PainterActionRow> PainterActionSet::Rows()
{
    return CommandRows() + ToolRows();
}

// Each row gives id, text, shortcuts, menu, checkable and capability, in the order of the struct's
// fields; the tool id is left empty. The rows' order is also the order of the actions in their
// menus.
QList<PainterActionRow> PainterActionSet::CommandRows()
{
    namespace ids = action_ids;
    using L = QList<QKeySequence>;
    const auto one = [](const QString& text) { return L{Key(text)}; };
    // An unbound standard key gives an empty list, not a list with an empty sequence in it, so Add
    // sets no shortcut and the delete row can append Backspace to whatever there is.
    const auto std = [](QKeySequence::StandardKey key) {
        const QKeySequence sequence = Standard(key);
        return sequence.isEmpty() ? L{} : L{sequence};
    };

    // QT_TR_NOOP only marks a text for the translation scanner and leaves it as it is; the
    // translation itself happens in Add and again in Translate.
    return {
        {ids::UNDO, QT_TR_NOOP("Undo"), std(QKeySequence::Undo), EditMenu, false, NoCapability},
        {ids::REDO, QT_TR_NOOP("Redo"), std(QKeySequence::Redo), EditMenu, false, NoCapability},
        {ids::CUT, QT_TR_NOOP("Cut"), std(QKeySequence::Cut), EditMenu, false, NoCapability},
        {ids::COPY, QT_TR_NOOP("Copy"), std(QKeySequence::Copy), EditMenu, false, NoCapability},
        {ids::PASTE, QT_TR_NOOP("Paste"), std(QKeySequence::Paste), EditMenu, false, NoCapability},
        {ids::SELECT_ALL, QT_TR_NOOP("Select All"), std(QKeySequence::SelectAll), EditMenu, false, NoCapability},
        {ids::CLEAR_SELECTION, QT_TR_NOOP("Clear Selection"), one("Ctrl+D"), EditMenu, false, NoCapability},
        {ids::INVERT_SELECTION, QT_TR_NOOP("Invert Selection"), one("Ctrl+Shift+I"), EditMenu, false, NoCapability},
        {ids::DELETE_PIXELS, QT_TR_NOOP("Delete"), std(QKeySequence::Delete) + one("Backspace"), EditMenu, false,
         NoCapability},

        {ids::ADD_LAYER, QT_TR_NOOP("Add Layer"), one("Ctrl+Shift+N"), LayerMenu, false, LayersCapability},
        {ids::ADD_WHITE_MASK, QT_TR_NOOP("Add White Mask"), one("Ctrl+Shift+M"), LayerMenu, false, LayersCapability},
        {ids::ADD_BLACK_MASK, QT_TR_NOOP("Add Black Mask"), one("Ctrl+Alt+M"), LayerMenu, false, LayersCapability},
        {ids::REMOVE_LAYER, QT_TR_NOOP("Remove Layer"), one("Ctrl+Shift+Backspace"), LayerMenu, false,
         LayersCapability},
        {ids::EDIT_TEXT, QT_TR_NOOP("Edit Text..."), one("F2"), LayerMenu, false, NoCapability},
        {ids::RASTERIZE_TEXT, QT_TR_NOOP("Rasterize Text"), one("Ctrl+Shift+R"), LayerMenu, false, NoCapability},

        {ids::INSERT_KEY, QT_TR_NOOP("Insert Key"), one("K"), AnimationMenu, false, AnimationCapability},
        {ids::EXTEND_KEY, QT_TR_NOOP("Extend Key"), one("Ctrl+Shift+E"), AnimationMenu, false, AnimationCapability},
        {ids::EXTEND_KEY_FIXED, QT_TR_NOOP("Extend Key 4 Frames"), one("Shift+E"), AnimationMenu, false,
         AnimationCapability},
        {ids::DELETE_KEY, QT_TR_NOOP("Delete Key"), one("Shift+K"), AnimationMenu, false, AnimationCapability},
        {ids::COPY_KEY, QT_TR_NOOP("Copy Key"), one("Ctrl+Alt+C"), AnimationMenu, false, AnimationCapability},
        {ids::PASTE_KEY, QT_TR_NOOP("Paste Key"), one("Ctrl+Alt+V"), AnimationMenu, false, AnimationCapability},
        {ids::DELETE_KEYS_IN_RANGE, QT_TR_NOOP("Delete Keys in Range"), one("Ctrl+Shift+K"), AnimationMenu, false,
         AnimationCapability},
        {ids::PREV_KEY, QT_TR_NOOP("Previous Key"), one("Z"), AnimationMenu, false, AnimationCapability},
        {ids::NEXT_KEY, QT_TR_NOOP("Next Key"), one("X"), AnimationMenu, false, AnimationCapability},

        {ids::FIT, QT_TR_NOOP("Fit"), one("Ctrl+0"), ViewMenu, false, NoCapability},
        {ids::ZOOM_IN, QT_TR_NOOP("Zoom In"), std(QKeySequence::ZoomIn), ViewMenu, false, NoCapability},
        {ids::ZOOM_OUT, QT_TR_NOOP("Zoom Out"), std(QKeySequence::ZoomOut), ViewMenu, false, NoCapability},
        {ids::PIXEL_PERFECT, QT_TR_NOOP("Pixel Perfect"), one("Ctrl+Shift+P"), ViewMenu, true, NoCapability},
        {ids::TIMELINE, QT_TR_NOOP("Timeline"), one("T"), ViewMenu, true, AnimationCapability},
        {ids::COLOR_POPUP, QT_TR_NOOP("Color..."), one("C"), ViewMenu, false, ColorCapability},
        {ids::BRUSH_SETTINGS, QT_TR_NOOP("Brush Settings"), one("F5"), ViewMenu, false, BrushSettingsCapability},
        {ids::LAYERS, QT_TR_NOOP("Layers"), one("F7"), ViewMenu, false, LayersCapability},
        {ids::BRUSH_SIZE_DOWN, QT_TR_NOOP("Decrease Brush Size"), L{QKeySequence(Qt::Key_BracketLeft)}, ViewMenu, false,
         NoCapability},
        {ids::BRUSH_SIZE_UP, QT_TR_NOOP("Increase Brush Size"), L{QKeySequence(Qt::Key_BracketRight)}, ViewMenu, false,
         NoCapability},
        // Not Shift with a bracket: a US or UK keyboard types a brace so, which the canvas view steps the size with;
        // and a German one has no such key. These are single keys on all three.
        {ids::BRUSH_OPACITY_DOWN, QT_TR_NOOP("Decrease Brush Opacity"), L{QKeySequence(Qt::Key_Comma)}, ViewMenu, false,
         NoCapability},
        {ids::BRUSH_OPACITY_UP, QT_TR_NOOP("Increase Brush Opacity"), L{QKeySequence(Qt::Key_Period)}, ViewMenu, false,
         NoCapability},
        {ids::NON_DISTRACTION, QT_TR_NOOP("Non-distraction mode"),
         one(kNonDistractionWithShift ? "Ctrl+Shift+Space" : "Ctrl+Space"), ViewMenu, true, NoCapability},

        {ids::PLAY_PAUSE, QT_TR_NOOP("Play/Pause"), one("V"), PlaybackMenu, false, AnimationCapability},
        {ids::PREV_FRAME, QT_TR_NOOP("Previous Frame"), L{QKeySequence(Qt::Key_Left)}, PlaybackMenu, false,
         AnimationCapability},
        {ids::NEXT_FRAME, QT_TR_NOOP("Next Frame"), L{QKeySequence(Qt::Key_Right)}, PlaybackMenu, false,
         AnimationCapability},
        {ids::GO_TO_START, QT_TR_NOOP("Go to Start"), one("Ctrl+Left"), PlaybackMenu, false, AnimationCapability},
        {ids::GO_TO_END, QT_TR_NOOP("Go to End"), one("Ctrl+Right"), PlaybackMenu, false, AnimationCapability},

        {ids::NAVIGATION_HINTS, QT_TR_NOOP("Navigation Hints"), one("H"), NavigationMenu, true,
         NavigationHintsCapability},
    };
}

QList<PainterActionRow> PainterActionSet::ToolRows()
{
    // Must come before the registry is read, or the built-in tools could be missing from the rows.
    // It runs at every call, from the constructor and from Rows(), so it has to bear repetition.
    RegisterBuiltInPaintExtensions();
    const auto& tools = PaintRegistries::Get().Tools();
    QList<PainterActionRow> rows;
    for (const QString& toolId : tools.Ids()) {
        const QKeySequence key = DefaultToolShortcut(toolId);
        // For "brush" this gives the id "painter.tool.brush", the key B and a place in the tools
        // menu. The name is stored as UTF-8 because it goes through tr() like the commands' texts.
        rows.append({action_ids::ToolActionId(toolId), tools.DisplayName(toolId).toUtf8(),
                     key.isEmpty() ? QList<QKeySequence>{} : QList<QKeySequence>{key}, ToolsMenu, false, NoCapability,
                     toolId});
    }
    return rows;
}

// Portable text does not depend on the platform or the language, so what is stored can be compared
// with it anywhere.
QString PainterActionRow::DefaultShortcut() const
{
    return shortcuts.isEmpty() ? QString() : shortcuts.first().toString(QKeySequence::PortableText);
}

// Two tests must pass: the tool must not be hidden, and the switch that the capability stands for
// must be on.
bool PainterActionRow::IsAvailable(const PainterWidgetConfig& config) const
{
    // The tool is read from the action id and not from toolId, so the test also works for a row
    // that has nothing but an id, as IsActionAvailable makes one.
    const QString hideableTool = action_ids::ToolIdFromActionId(id);
    if (!hideableTool.isEmpty() && config.IsToolHidden(hideableTool))
        return false;
    switch (capability) {
    case NoCapability:
        return true;
    case LayersCapability:
        return config.allowLayers;
    case AnimationCapability:
        return config.allowAnimation;
    case BrushSettingsCapability:
        return config.allowBrushSettings;
    case ColorCapability:
        return config.allowColor;
    case NavigationHintsCapability:
        return config.showNavigationHints;
    }
    // Reached only by a value outside the enumerators. A new capability needs its own case above,
    // or its actions would be available everywhere.
    return true;
}

// The set becomes the action's parent and so deletes it. Ids must be unique: a second action with
// the same id would take over the entry in m_entries while both stayed in m_actions.
QAction* PainterActionSet::Add(const QString& id, const char* text, const QList<QKeySequence>& shortcuts,
                               PainterMenu menu, bool checkable, PainterCapability capability)
{
    // The row kept here has no tool id; for a tool, BuildToolActions puts it in the action's data
    // instead.
    const PainterActionRow row{id, QByteArray(text), shortcuts, menu, checkable, capability};
    auto* action = new QAction(tr(text), this);
    action->setObjectName(id);
    action->setCheckable(checkable);
    if (!shortcuts.isEmpty())
        action->setShortcuts(shortcuts);
    action->setProperty(kDefaultShortcutProperty, row.DefaultShortcut());
    action->setProperty(kShortcutContextProperty, action_ids::SHORTCUT_CONTEXT);

    m_entries.insert(id, Entry{action, row});
    m_actions.append(action);
    // The range check relies on EditMenu being the first enumerator and ToolsMenu the last, so a
    // new menu belongs between them.
    if (menu >= EditMenu && menu <= ToolsMenu)
        m_menus[menu].append(action);
    return action;
}

// The same QAction is listed again, not a copy, so its text, shortcut and checked state are shared
// by all its menus.
void PainterActionSet::AddToMenu(const QString& id, PainterMenu menu)
{
    if (QAction* action = Action(id); action && menu >= EditMenu && menu <= ToolsMenu)
        m_menus[menu].append(action);
}

void PainterActionSet::BuildToolActions()
{
    for (const PainterActionRow& row : ToolRows()) {
        // The data lets whoever handles a triggered tool action learn which tool to select without
        // taking the id apart.
        Add(row.id, row.text.constData(), row.shortcuts, row.menu, row.checkable, row.capability)->setData(row.toolId);
    }
}

// Starts from the untranslated text in each row, never from what the action shows, so it can be
// repeated for one language after another.
void PainterActionSet::Translate()
{
    // Tool names share this context, so one lookup serves both kinds.
    for (const Entry& entry : std::as_const(m_entries))
        entry.action->setText(tr(entry.row.text.constData()));
    if (QAction* extend = Action(action_ids::EXTEND_KEY))
        extend->setToolTip(tr("Hold this key's drawing up to the next key or the end of the timeline"));
    if (QAction* extendFixed = Action(action_ids::EXTEND_KEY_FIXED))
        extendFixed->setToolTip(tr("Hold this key's drawing for 4 frames"));
}

bool PainterActionSet::IsActionAvailable(const QString& id, const PainterWidgetConfig& config) const
{
    const auto found = m_entries.constFind(id);
    if (found != m_entries.cend())
        return found->row.IsAvailable(config);
    // An id without an entry is judged by a default row, which needs no capability. It is thus
    // available unless it names a hidden tool: "painter.tool.x" is refused only when the
    // configuration hides "x".
    PainterActionRow unknown;
    unknown.id = id;
    return unknown.IsAvailable(config);
}

// Takes the list by value, so removing from it leaves m_actions and the menus whole for another
// configuration. The object name serves as the id here and must stay as Add set it.
QList<QAction*> PainterActionSet::Available(QList<QAction*> actions, const PainterWidgetConfig& config) const
{
    actions.removeIf([&](QAction* action) { return !IsActionAvailable(action->objectName(), config); });
    return actions;
}

QList<QAction*> PainterActionSet::AvailableActions(const PainterWidgetConfig& config) const
{
    return Available(m_actions, config);
}

QList<QAction*> PainterActionSet::AvailableMenuActions(PainterMenu menu, const PainterWidgetConfig& config) const
{
    return Available(MenuActions(menu), config);
}

// Without an input manager nothing is registered, the stored shortcuts are not applied and the
// list is empty.
QList<QAction*> PainterActionSet::RegisterWithInput(input::InputManager* input, ui::UserPreferences* preferences,
                                                    const QString& category, const PainterWidgetConfig& config)
{
    if (!input)
        return {};
    QList<QAction*> actions = AvailableActions(config);
    for (QAction* action : actions) {
        // Comes before the registration, so that the input manager is handed the action with its
        // final keys.
        ApplyStoredShortcut(action, preferences, category);
        input->RegisterAction(action);
    }
    return actions;
}

void PainterActionSet::UnregisterFromInput(input::InputManager* input)
{
    if (!input)
        return;
    // Goes through all the actions, not just the available ones: the configuration used for
    // registering is not kept, so actions that were never registered are passed as well.
    for (QAction* action : std::as_const(m_actions))
        input->UnregisterAction(action);
}

} // namespace hx::paint
