/*
 * Checks the painter's actions from their table to their use: ids, texts and default keys, the
 * menus they are filed in, what a configuration allows, and their registration for input. A
 * PainterActionSet builds its actions from the rows and hands them out by id or by menu. A
 * PainterWidgetConfig then narrows them down, and the same narrowed list is what RegisterWithInput
 * passes on. User shortcuts are applied during that registration, so before it the actions carry
 * their defaults.
 */
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/input/InputManager.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/paint/editor/PainterWidgetConfig.h"
#include "tests/support/MiniPreferences.h"
#include "tests/support/Testing.h"

#include <QAction>
#include <QRegularExpression>

namespace hx::paint {

namespace ids = action_ids;

namespace {

// An action's object name is its id, so a list can be compared with expected ids in order, and a
// failure prints names instead of pointers.
QStringList Names(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names << action->objectName();
    return names;
}

} // namespace

TEST(PainterActionIds, NameToolActionsByPrefixOnly)
{
    EXPECT_EQ(ids::ToolIdFromActionId(ids::ToolActionId("brush")), "brush");
    // An empty result means that the id is not a tool's. The prefix is matched with its case, so a
    // capital P is enough to fail.
    EXPECT_EQ(ids::ToolIdFromActionId(ids::FIT), "");
    EXPECT_EQ(ids::ToolIdFromActionId("Painter.Tool.brush"), "");
    EXPECT_EQ(ids::ToolActionId(""), "painter.tool.");
    EXPECT_EQ(ids::SHORTCUT_CONTEXT, "painter");
}

TEST(PainterActionSet, BuildsEveryEditorAndToolActionWithItsDefaults)
{
    const PainterActionSet set;
    // 43 editor actions and 15 tools. A new action changes this sum, and also the one for the
    // available actions and the count of its menu.
    EXPECT_EQ(set.Actions().size(), 43 + 15);

    static const QRegularExpression idForm("^painter\\.[a-z0-9_.]+$");
    // Each match adds 1. Just one id has this prefix although the navigation menu holds eleven
    // actions, so an action's menu cannot be told from its id.
    int navigationGroup = 0;
    for (const QAction* action : set.Actions()) {
        EXPECT_TRUE(idForm.match(action->objectName()).hasMatch()) << action->objectName().toStdString();
        EXPECT_EQ(action->property("action_shortcut_context").toString(), "painter");
        navigationGroup += action->objectName().startsWith("painter.navigation.");
    }
    EXPECT_EQ(navigationGroup, 1);

    const struct {
        QString id;
        QString text;
        QString firstKey;
        bool checkable;
    } rows[] = {
        {ids::CLEAR_SELECTION, "Clear Selection", "Ctrl+D", false},
        {ids::BRUSH_SIZE_DOWN, "Decrease Brush Size", "[", false},
        {ids::BRUSH_OPACITY_UP, "Increase Brush Opacity", ".", false},
        {ids::NON_DISTRACTION, "Non-distraction mode", "Ctrl+Shift+Space", true},
        {ids::PREV_FRAME, "Previous Frame", "Left", false},
        {ids::PIXEL_PERFECT, "Pixel Perfect", "Ctrl+Shift+P", true},
        {ids::ToolActionId("ellipseselect"), "Ellipse Select", "Shift+M", false},
        {ids::ToolActionId("text"), "Text", "Y", false},
    };
    for (const auto& row : rows) {
        const QAction* action = set.Action(row.id);
        // Stops the test on a missing action, because the lines below would dereference null.
        ASSERT_TRUE(action) << row.id.toStdString();
        EXPECT_EQ(action->text(), row.text);
        EXPECT_EQ(action->property("action_default_shortcut").toString(), row.firstKey) << row.id.toStdString();
        EXPECT_EQ(action->isCheckable(), row.checkable);
    }
    // The action carries the bare tool id as its data, so a handler need not cut it out of the
    // action id.
    EXPECT_EQ(set.Action(ids::ToolActionId("fill"))->data().toString(), "fill");
    EXPECT_EQ(set.Action("painter.unknown"), nullptr);

    // Delete has two bindings, but only the standard one is recorded as the default, and only its first binding.
    const QAction* deletePixels = set.Action(ids::DELETE_PIXELS);
    // Both ends of the list are read below, which needs it to be filled.
    ASSERT_EQ(deletePixels->shortcuts().size(), 2);
    // Qt's standard bindings differ between platforms, so the expected key is asked from Qt and
    // not written out.
    EXPECT_EQ(deletePixels->shortcuts().first(), QKeySequence::keyBindings(QKeySequence::Delete).first());
    EXPECT_EQ(deletePixels->shortcuts().last(), QKeySequence(Qt::Key_Backspace));
    EXPECT_EQ(deletePixels->property("action_default_shortcut").toString(),
              QKeySequence::keyBindings(QKeySequence::Delete).first().toString(QKeySequence::PortableText));

    EXPECT_EQ(set.Action(ids::EXTEND_KEY_FIXED)->toolTip(), "Hold this key's drawing for 4 frames");
}

// "{" on a US keyboard is Shift+[, the opacity shortcut, which took the key from the canvas view's size step; a German
// keyboard types the brace without Shift and had no key for the opacity shortcut at all.
TEST(PainterActionSet, NoTwoDefaultsAndNoDefaultAndTheViewsBracesAreOneKey)
{
    const QList<QKeySequence> viewKeys = {QKeySequence(Qt::Key_BraceLeft), QKeySequence(Qt::Key_BraceRight)};
    // Starts with the view's keys and grows with each shortcut, so every default is compared with
    // all that came before it, including an earlier binding of the same action.
    QList<QKeySequence> taken = viewKeys;
    // Reads the table itself, so no action has to be built.
    for (const PainterActionRow& row : PainterActionSet::Rows()) {
        for (const QKeySequence& keys : row.shortcuts) {
            EXPECT_FALSE(input::SharesAKeystroke(taken, keys))
                << row.id.toStdString() << " " << keys.toString().toStdString();
            taken << keys;
        }
    }
}

TEST(PainterActionSet, FilesActionsInMenusInTableOrder)
{
    const PainterActionSet set;
    EXPECT_EQ(
        Names(set.MenuActions(NavigationMenu)),
        (QStringList{ids::PREV_KEY, ids::NEXT_KEY, ids::PREV_FRAME, ids::NEXT_FRAME, ids::GO_TO_START, ids::GO_TO_END,
                     ids::PLAY_PAUSE, ids::FIT, ids::ZOOM_IN, ids::ZOOM_OUT, ids::NAVIGATION_HINTS}));
    // Together with the eleven navigation entries these counts make 68, for 58 actions: some are
    // in several menus, such as FIT in navigation and view, or PLAY_PAUSE in navigation and
    // playback.
    const struct {
        PainterMenu menu;
        int count;
        QString first;
    } menus[] = {
        {EditMenu, 9, ids::UNDO}, {LayerMenu, 6, ids::ADD_LAYER},     {AnimationMenu, 9, ids::INSERT_KEY},
        {ViewMenu, 13, ids::FIT}, {PlaybackMenu, 5, ids::PLAY_PAUSE}, {ToolsMenu, 15, ids::ToolActionId("brush")},
    };
    for (const auto& [menu, count, first] : menus) {
        // The next line takes the first entry, which an empty list does not have.
        ASSERT_EQ(set.MenuActions(menu).size(), count) << menu;
        EXPECT_EQ(set.MenuActions(menu).first()->objectName(), first);
    }
    // Compares pointers, so both calls must return the same objects in the same order.
    EXPECT_EQ(set.ToolActions(), set.MenuActions(ToolsMenu));
    // The enumeration has no fixed type, so 7 is the one value it can hold beyond its menus.
    EXPECT_TRUE(set.MenuActions(static_cast<PainterMenu>(7)).isEmpty());
}

TEST(PainterActionSet, OffersWhatTheConfigurationAllows)
{
    const PainterActionSet set;
    const PainterWidgetConfig defaults;
    const QList<QAction*> available = set.AvailableActions(defaults);
    // One fewer than the 43 editor actions, as the navigation hints have to be switched on.
    EXPECT_EQ(available.size(), 42 + 15);
    EXPECT_FALSE(available.contains(set.Action(ids::NAVIGATION_HINTS)));

    PainterWidgetConfig noLayers;
    noLayers.allowLayers = false;
    noLayers.hiddenTools = {"magicwand"};
    for (const QString& id : {ids::ADD_LAYER, ids::ADD_WHITE_MASK, ids::ADD_BLACK_MASK, ids::REMOVE_LAYER, ids::LAYERS,
                              ids::ToolActionId("magicwand")})
        EXPECT_FALSE(set.IsActionAvailable(id, noLayers)) << id.toStdString();
    // What no rule refuses counts as available, even an id that no action has, so a true result
    // does not prove that Action would find one. The text actions stay without layers, and a
    // hidden tool must match in case.
    for (const QString& id : {ids::EDIT_TEXT, ids::RASTERIZE_TEXT, ids::ToolActionId("Magicwand"),
                              ids::ToolActionId(""), QStringLiteral("painter.unknown")})
        EXPECT_TRUE(set.IsActionAvailable(id, noLayers)) << id.toStdString();
    // Four of the six layer entries are gone, and the remaining two keep their order.
    EXPECT_EQ(Names(set.AvailableMenuActions(LayerMenu, noLayers)), (QStringList{ids::EDIT_TEXT, ids::RASTERIZE_TEXT}));

    PainterWidgetConfig bare;
    bare.allowAnimation = bare.allowBrushSettings = bare.allowColor = false;
    bare.showNavigationHints = true;
    // Playback and key navigation depend on allowAnimation, although the navigation menu lists
    // them too.
    for (const QString& id : {ids::TIMELINE, ids::PLAY_PAUSE, ids::PREV_KEY, ids::BRUSH_SETTINGS, ids::COLOR_POPUP})
        EXPECT_FALSE(set.IsActionAvailable(id, bare)) << id.toStdString();
    EXPECT_TRUE(set.IsActionAvailable(ids::NAVIGATION_HINTS, bare));
}

TEST(PainterActionSet, RegistersAvailableActionsWithTheUsersShortcuts)
{
    PainterActionSet set;
    PainterWidgetConfig config;
    // Leaves PLAY_PAUSE out, so that the test can see that an unavailable action is not
    // registered.
    config.allowAnimation = false;
    // Without an input manager nothing is registered and the returned list is empty.
    EXPECT_TRUE(set.RegisterWithInput(nullptr, nullptr, "shortcuts", config).isEmpty());

    const QString deleteDefault = set.Action(ids::DELETE_PIXELS)->property("action_default_shortcut").toString();
    // The stored text for Delete equals its recorded default, while FIT gets a key of its own.
    // Actions without an entry, such as CUT, keep what they have.
    test::MiniPreferences preferences("painter_shortcuts",
                                      {{ids::DELETE_PIXELS, deleteDefault}, {ids::FIT, "Ctrl+9"}, {ids::ZOOM_IN, ""}});
    input::InputManager input;
    const QList<QAction*> registered = set.RegisterWithInput(&input, &preferences, "painter_shortcuts", config);
    EXPECT_EQ(registered, set.AvailableActions(config));
    // The manager holds the set's own action, not a copy.
    EXPECT_EQ(input.GetAction(ids::FIT), set.Action(ids::FIT));
    EXPECT_EQ(input.GetAction(ids::PLAY_PAUSE), nullptr);

    // The default text names only the first of Delete's two bindings. Applying it as a user's
    // choice would lose Backspace, so a stored value equal to the default must leave the list
    // alone.
    EXPECT_EQ(set.Action(ids::DELETE_PIXELS)->shortcuts().size(), 2);
    EXPECT_EQ(set.Action(ids::FIT)->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+9")});
    EXPECT_TRUE(set.Action(ids::ZOOM_IN)->shortcut().isEmpty());
    EXPECT_EQ(set.Action(ids::CUT)->shortcut(), QKeySequence::keyBindings(QKeySequence::Cut).first());

    // Takes the actions out of the manager; the set still owns them afterwards.
    set.UnregisterFromInput(&input);
    EXPECT_EQ(input.GetAction(ids::FIT), nullptr);

    // Without preferences the defaults stay.
    PainterActionSet other;
    input::InputManager second;
    other.RegisterWithInput(&second, nullptr, "painter_shortcuts", config);
    // Needs a set of its own, since FIT in the first one already carries Ctrl+9.
    EXPECT_EQ(other.Action(ids::FIT)->shortcut(), QKeySequence("Ctrl+0"));
}

TEST(PainterWidgetConfig, DefaultsOfferAllButTheHints)
{
    const PainterWidgetConfig config;
    EXPECT_TRUE(config.allowAnimation && config.allowLayers && config.allowBrushSettings && config.allowColor);
    EXPECT_FALSE(config.showNavigationHints);
    EXPECT_TRUE(config.hiddenTools.isEmpty() && config.hiddenBrushes.isEmpty());
    // The settings group given here is also the group that a default QSettingsPainterSettings
    // uses.
    EXPECT_EQ(std::tuple(config.fixedTimelineLength, config.frameRate, config.frameRateLocked, config.settingsGroup),
              std::tuple(-1, 24, false, QString("painter")));

    PainterWidgetConfig hidden;
    hidden.hiddenTools = {"lasso"};
    EXPECT_TRUE(hidden.IsToolHidden("lasso"));
    // Tool ids are compared with their case, as in the availability check above.
    EXPECT_FALSE(hidden.IsToolHidden("Lasso"));
}

} // namespace hx::paint
