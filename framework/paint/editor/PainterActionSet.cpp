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

const char* const kDefaultShortcutProperty = "action_default_shortcut";
const char* const kShortcutContextProperty = "action_shortcut_context";

QKeySequence Key(const QString& text)
{
    return QKeySequence::fromString(text, QKeySequence::NativeText);
}

/// Only the first binding of a standard key: platforms that list several would otherwise claim more keys than the
/// table names.
QKeySequence Standard(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QKeySequence() : bindings.first();
}

QKeySequence DefaultToolShortcut(const QString& toolId)
{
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
    const auto found = keys.constFind(toolId);
    return found == keys.constEnd() ? QKeySequence() : Key(found.value());
}

/// A stored text equal to the default keeps every default binding; any other text, an empty one too, replaces them.
void ApplyStoredShortcut(QAction* action, ui::UserPreferences* preferences, const QString& category)
{
    if (!action || !preferences || category.isEmpty())
        return;
    const QVariant stored = preferences->GetSettingValue(category, action->objectName(), false);
    if (!stored.isValid())
        return;
    const QKeySequence storedKey = QKeySequence::fromString(stored.toString(), QKeySequence::PortableText);
    const QKeySequence defaultKey =
        QKeySequence::fromString(action->property(kDefaultShortcutProperty).toString(), QKeySequence::PortableText);
    if (storedKey != defaultKey)
        action->setShortcut(storedKey);
}

} // namespace

PainterActionSet::PainterActionSet(QObject* parent)
    : QObject(parent)
{
    BuildEditorActions();
    Translate();
    BuildToolActions();
}

void PainterActionSet::BuildEditorActions()
{
    namespace ids = action_ids;
    using L = QList<QKeySequence>;
    const auto one = [](const QString& text) { return L{Key(text)}; };
    const auto std = [](QKeySequence::StandardKey key) {
        const QKeySequence sequence = Standard(key);
        return sequence.isEmpty() ? L{} : L{sequence};
    };

    Add(ids::UNDO, QT_TR_NOOP("Undo"), std(QKeySequence::Undo), EditMenu, false, NoCapability);
    Add(ids::REDO, QT_TR_NOOP("Redo"), std(QKeySequence::Redo), EditMenu, false, NoCapability);
    Add(ids::CUT, QT_TR_NOOP("Cut"), std(QKeySequence::Cut), EditMenu, false, NoCapability);
    Add(ids::COPY, QT_TR_NOOP("Copy"), std(QKeySequence::Copy), EditMenu, false, NoCapability);
    Add(ids::PASTE, QT_TR_NOOP("Paste"), std(QKeySequence::Paste), EditMenu, false, NoCapability);
    Add(ids::SELECT_ALL, QT_TR_NOOP("Select All"), std(QKeySequence::SelectAll), EditMenu, false, NoCapability);
    Add(ids::CLEAR_SELECTION, QT_TR_NOOP("Clear Selection"), one("Ctrl+D"), EditMenu, false, NoCapability);
    Add(ids::INVERT_SELECTION, QT_TR_NOOP("Invert Selection"), one("Ctrl+Shift+I"), EditMenu, false, NoCapability);
    Add(ids::DELETE_PIXELS, QT_TR_NOOP("Delete"), std(QKeySequence::Delete) + one("Backspace"), EditMenu, false,
        NoCapability);

    Add(ids::ADD_LAYER, QT_TR_NOOP("Add Layer"), one("Ctrl+Shift+N"), LayerMenu, false, LayersCapability);
    Add(ids::ADD_WHITE_MASK, QT_TR_NOOP("Add White Mask"), one("Ctrl+Shift+M"), LayerMenu, false, LayersCapability);
    Add(ids::ADD_BLACK_MASK, QT_TR_NOOP("Add Black Mask"), one("Ctrl+Alt+M"), LayerMenu, false, LayersCapability);
    Add(ids::REMOVE_LAYER, QT_TR_NOOP("Remove Layer"), one("Ctrl+Shift+Backspace"), LayerMenu, false, LayersCapability);
    Add(ids::EDIT_TEXT, QT_TR_NOOP("Edit Text..."), one("F2"), LayerMenu, false, NoCapability);
    Add(ids::RASTERIZE_TEXT, QT_TR_NOOP("Rasterize Text"), one("Ctrl+Shift+R"), LayerMenu, false, NoCapability);

    Add(ids::INSERT_KEY, QT_TR_NOOP("Insert Key"), one("K"), AnimationMenu, false, AnimationCapability);
    Add(ids::EXTEND_KEY, QT_TR_NOOP("Extend Key"), one("Ctrl+Shift+E"), AnimationMenu, false, AnimationCapability);
    Add(ids::EXTEND_KEY_FIXED, QT_TR_NOOP("Extend Key 4 Frames"), one("Shift+E"), AnimationMenu, false,
        AnimationCapability);
    Add(ids::DELETE_KEY, QT_TR_NOOP("Delete Key"), one("Shift+K"), AnimationMenu, false, AnimationCapability);
    Add(ids::COPY_KEY, QT_TR_NOOP("Copy Key"), one("Ctrl+Alt+C"), AnimationMenu, false, AnimationCapability);
    Add(ids::PASTE_KEY, QT_TR_NOOP("Paste Key"), one("Ctrl+Alt+V"), AnimationMenu, false, AnimationCapability);
    Add(ids::DELETE_KEYS_IN_RANGE, QT_TR_NOOP("Delete Keys in Range"), one("Ctrl+Shift+K"), AnimationMenu, false,
        AnimationCapability);
    Add(ids::PREV_KEY, QT_TR_NOOP("Previous Key"), one("Z"), AnimationMenu, false, AnimationCapability);
    Add(ids::NEXT_KEY, QT_TR_NOOP("Next Key"), one("X"), AnimationMenu, false, AnimationCapability);

    Add(ids::FIT, QT_TR_NOOP("Fit"), one("Ctrl+0"), ViewMenu, false, NoCapability);
    Add(ids::ZOOM_IN, QT_TR_NOOP("Zoom In"), std(QKeySequence::ZoomIn), ViewMenu, false, NoCapability);
    Add(ids::ZOOM_OUT, QT_TR_NOOP("Zoom Out"), std(QKeySequence::ZoomOut), ViewMenu, false, NoCapability);
    Add(ids::PIXEL_PERFECT, QT_TR_NOOP("Pixel Perfect"), one("Ctrl+Shift+P"), ViewMenu, true, NoCapability);
    Add(ids::TIMELINE, QT_TR_NOOP("Timeline"), one("T"), ViewMenu, true, AnimationCapability);
    Add(ids::COLOR_POPUP, QT_TR_NOOP("Color..."), one("C"), ViewMenu, false, ColorCapability);
    Add(ids::BRUSH_SETTINGS, QT_TR_NOOP("Brush Settings"), one("F5"), ViewMenu, false, BrushSettingsCapability);
    Add(ids::LAYERS, QT_TR_NOOP("Layers"), one("F7"), ViewMenu, false, LayersCapability);
    Add(ids::BRUSH_SIZE_DOWN, QT_TR_NOOP("Decrease Brush Size"), L{QKeySequence(Qt::Key_BracketLeft)}, ViewMenu, false,
        NoCapability);
    Add(ids::BRUSH_SIZE_UP, QT_TR_NOOP("Increase Brush Size"), L{QKeySequence(Qt::Key_BracketRight)}, ViewMenu, false,
        NoCapability);
    Add(ids::BRUSH_OPACITY_DOWN, QT_TR_NOOP("Decrease Brush Opacity"), L{QKeySequence(Qt::SHIFT | Qt::Key_BracketLeft)},
        ViewMenu, false, NoCapability);
    Add(ids::BRUSH_OPACITY_UP, QT_TR_NOOP("Increase Brush Opacity"), L{QKeySequence(Qt::SHIFT | Qt::Key_BracketRight)},
        ViewMenu, false, NoCapability);
    Add(ids::NON_DISTRACTION, QT_TR_NOOP("Non-distraction mode"),
        one(kNonDistractionWithShift ? "Ctrl+Shift+Space" : "Ctrl+Space"), ViewMenu, true, NoCapability);

    Add(ids::PLAY_PAUSE, QT_TR_NOOP("Play/Pause"), one("V"), PlaybackMenu, false, AnimationCapability);
    Add(ids::PREV_FRAME, QT_TR_NOOP("Previous Frame"), L{QKeySequence(Qt::Key_Left)}, PlaybackMenu, false,
        AnimationCapability);
    Add(ids::NEXT_FRAME, QT_TR_NOOP("Next Frame"), L{QKeySequence(Qt::Key_Right)}, PlaybackMenu, false,
        AnimationCapability);
    Add(ids::GO_TO_START, QT_TR_NOOP("Go to Start"), one("Ctrl+Left"), PlaybackMenu, false, AnimationCapability);
    Add(ids::GO_TO_END, QT_TR_NOOP("Go to End"), one("Ctrl+Right"), PlaybackMenu, false, AnimationCapability);

    for (const QString& id : {ids::PREV_KEY, ids::NEXT_KEY, ids::PREV_FRAME, ids::NEXT_FRAME, ids::GO_TO_START,
                              ids::GO_TO_END, ids::PLAY_PAUSE, ids::FIT, ids::ZOOM_IN, ids::ZOOM_OUT})
        AddToMenu(id, NavigationMenu);
    Add(ids::NAVIGATION_HINTS, QT_TR_NOOP("Navigation Hints"), one("H"), NavigationMenu, true,
        NavigationHintsCapability);
}

QAction* PainterActionSet::Add(const QString& id, const char* text, const QList<QKeySequence>& shortcuts,
                               PainterMenu menu, bool checkable, PainterCapability capability)
{
    auto* action = new QAction(tr(text), this);
    action->setObjectName(id);
    action->setCheckable(checkable);
    if (!shortcuts.isEmpty())
        action->setShortcuts(shortcuts);
    action->setProperty(kDefaultShortcutProperty,
                        shortcuts.isEmpty() ? QString() : shortcuts.first().toString(QKeySequence::PortableText));
    action->setProperty(kShortcutContextProperty, action_ids::SHORTCUT_CONTEXT);

    m_entries.insert(id, Entry{action, QByteArray(text), capability});
    m_actions.append(action);
    if (menu >= EditMenu && menu <= ToolsMenu)
        m_menus[menu].append(action);
    return action;
}

void PainterActionSet::AddToMenu(const QString& id, PainterMenu menu)
{
    QAction* action = Action(id);
    if (action && menu >= EditMenu && menu <= ToolsMenu)
        m_menus[menu].append(action);
}

void PainterActionSet::BuildToolActions()
{
    RegisterBuiltInPaintExtensions();
    const auto& tools = PaintRegistries::Get().Tools();
    for (const QString& toolId : tools.Ids()) {
        const QByteArray text = tools.DisplayName(toolId).toUtf8();
        const QKeySequence key = DefaultToolShortcut(toolId);
        QAction* action =
            Add(action_ids::ToolActionId(toolId), text.constData(),
                key.isEmpty() ? QList<QKeySequence>{} : QList<QKeySequence>{key}, ToolsMenu, false, NoCapability);
        action->setData(toolId);
    }
}

void PainterActionSet::Translate()
{
    // Tool names share this context, so one lookup serves both kinds.
    for (const Entry& entry : std::as_const(m_entries))
        entry.action->setText(tr(entry.sourceText.constData()));
    if (QAction* extend = Action(action_ids::EXTEND_KEY))
        extend->setToolTip(tr("Hold this key's drawing up to the next key or the end of the timeline"));
    if (QAction* extendFixed = Action(action_ids::EXTEND_KEY_FIXED))
        extendFixed->setToolTip(tr("Hold this key's drawing for 4 frames"));
}

bool PainterActionSet::IsActionAvailable(const QString& id, const PainterWidgetConfig& config) const
{
    const QString toolId = action_ids::ToolIdFromActionId(id);
    if (!toolId.isEmpty() && config.IsToolHidden(toolId))
        return false;
    switch (m_entries.value(id).capability) {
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
    return true;
}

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

QList<QAction*> PainterActionSet::RegisterWithInput(input::InputManager* input, ui::UserPreferences* preferences,
                                                    const QString& category, const PainterWidgetConfig& config)
{
    if (!input)
        return {};
    QList<QAction*> actions = AvailableActions(config);
    for (QAction* action : actions) {
        ApplyStoredShortcut(action, preferences, category);
        input->RegisterAction(action);
    }
    return actions;
}

void PainterActionSet::UnregisterFromInput(input::InputManager* input)
{
    if (!input)
        return;
    for (QAction* action : std::as_const(m_actions))
        input->UnregisterAction(action);
}

} // namespace hx::paint
