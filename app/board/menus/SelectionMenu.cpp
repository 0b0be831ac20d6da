/*
 * Fills the Selection menu and its Alignment and Arrangement submenus. Handlers reach the board by
 * two routes: OnActiveState calls a method of the current CanvasState, while OnActiveBoard calls a
 * method or a lambda on the canvas itself. Local helpers build the handlers or rows that differ
 * only in a direction or an algorithm. What a handler needs is captured by value, because it runs
 * long after this function has returned; the selection and the spacing are read only when it is
 * triggered.
 */
#include "app/board/window/BoardWindow.h"
#include "framework/ui/icons/Icons.h"

#include "app/board/menus/ActiveBoard.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"

#include <QIcon>
#include <QMenu>

void BoardWindow::CreateSelectionMenu()
{
    using namespace actions;
    using boardtypes::EArrangementType;
    using menus::OnActiveBoard;
    using menus::OnActiveState;
    QMenu* menu = m_self->selectionMenu;
    // Meant for the rows that act on the canvas directly. Those that go through the interaction
    // state do not use it, since the state itself decides whether to act.
    const menus::ActionOptions idle{.states = {stateids::IDLE}};

    // The first seven go to the current interaction state, which acts on them only while the board is idle.
    AddActions(
        menu,
        {
            {ACTION_SELECT_ALL,
             QT_TR_NOOP("Select All"),
             QT_TR_NOOP("Select all items on canvas"),
             "select-all.svg",
             {QKeySequence::SelectAll, "Ctrl+A"},
             OnActiveState(this, &CanvasState::SelectAll),
             {.readOnly = true}},
            {ACTION_DESELECT_ALL,
             QT_TR_NOOP("Deselect All"),
             QT_TR_NOOP("Clear current selection"),
             "deselect-all.svg",
             "A",
             OnActiveState(this, &CanvasState::DeselectAll),
             {.readOnly = true}},
            {ACTION_CANVAS_FRAME,
             QT_TR_NOOP("Frame Selection"),
             QT_TR_NOOP("Center view on selected items"),
             "focus-centered.svg",
             "F",
             OnActiveState(this, &CanvasState::FrameSelection),
             {.readOnly = true}},
            {ACTION_GROUP, QT_TR_NOOP("Group Selection"), QT_TR_NOOP("Group selected items together"),
             "object-group.svg", "Ctrl+G", OnActiveState(this, &CanvasState::GroupSelection)},
            {ACTION_UNGROUP, QT_TR_NOOP("Ungroup Selection"), QT_TR_NOOP("Ungroup selected items"),
             "object-ungroup.svg", "Shift+G", OnActiveState(this, &CanvasState::UngroupSelection)},
            {ACTION_BRING_TO_FRONT, QT_TR_NOOP("Bring to front"), QT_TR_NOOP("Move selected items to front"),
             "front.svg", "Shift+Up", OnActiveState(this, &CanvasState::BringToFront)},
            {ACTION_PUT_TO_BACK, QT_TR_NOOP("Put to back"), QT_TR_NOOP("Move selected items to back"), "back.svg",
             "Shift+Down", OnActiveState(this, &CanvasState::PutToBack)},
            {ACTION_TOGGLE_GRAYSCALE, QT_TR_NOOP("Toggle grayscale"), QT_TR_NOOP("Toggle grayscale on selected items"),
             "circle.svg", "Alt+G", OnActiveBoard(this, &Canvas::ToggleGrayscaleOnSelection), idle},
            menus::Separator(),
        });
    // Stacking only ever happens in the idle state; the white-list gives their shortcuts that context.
    WhiteListActionState(ACTION_BRING_TO_FRONT, stateids::IDLE);
    // Both stacking actions need such a call, as their rows above name no state.
    WhiteListActionState(ACTION_PUT_TO_BACK, stateids::IDLE);

    // Turns an alignment into a handler. align(Qt::AlignLeft) returns a callable that, when
    // triggered, takes the items selected at that moment and passes them to AlignItems with
    // AlignLeft.
    const auto align = [this](Qt::Alignment alignment) {
        return OnActiveBoard(
            this, [alignment](BoardCanvas& canvas) { canvas.AlignItems(canvas.GetCanvasItems(true), alignment); });
    };
    // Works like align, but the inner lambda also captures the window, through which it reaches
    // the preferences.
    const auto distribute = [this](Qt::Orientation orientation) {
        return OnActiveBoard(this, [this, orientation](BoardCanvas& canvas) {
            // Read at each trigger, so a changed preference applies to the next use without
            // rebuilding the menu. A stored value that cannot be converted to a number yields 0.
            const double spacing =
                m_self->preferences->GetSettingValue(Settings::Categories::ITEMS, Settings::Items::ARRANGE_SPACING)
                    .toDouble();
            canvas.DistributeItems(canvas.GetCanvasItems(true), orientation, spacing);
        });
    };
    QMenu* alignment = AddMenu(MAIN_MENU_ALIGNMENT, QT_TR_NOOP("Alignment"), menu);
    // The icon belongs to the action that stands for the submenu in its parent menu, not to the
    // submenu's own entries.
    alignment->menuAction()->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/layout-align-left.svg")));
    // The letters for the four edges follow their places on a QWERTY keyboard: W top, A left, S
    // bottom, D right. Qt names its centre flags by the dimension they centre in, so AlignVCenter
    // goes with the vertical entry and AlignHCenter with the horizontal one; swapping them would
    // exchange the two commands.
    AddActions(alignment, {
                              {ALIGN_SELECTION_LEFT, QT_TR_NOOP("Align left"), QT_TR_NOOP("Align items to left"),
                               "layout-align-left.svg", "Shift+A", align(Qt::AlignLeft), idle},
                              {ALIGN_SELECTION_RIGHT, QT_TR_NOOP("Align right"), QT_TR_NOOP("Align items to right"),
                               "layout-align-right.svg", "Shift+D", align(Qt::AlignRight), idle},
                              {ALIGN_SELECTION_TOP, QT_TR_NOOP("Align top"), QT_TR_NOOP("Align items to top"),
                               "layout-align-top.svg", "Shift+W", align(Qt::AlignTop), idle},
                              {ALIGN_SELECTION_BOTTOM, QT_TR_NOOP("Align bottom"), QT_TR_NOOP("Align items to bottom"),
                               "layout-align-bottom.svg", "Shift+S", align(Qt::AlignBottom), idle},
                              {ALIGN_SELECTION_VERTICAL_CENTER, QT_TR_NOOP("Align vertical center"),
                               QT_TR_NOOP("Align items to vertical center"), "layout-align-middle.svg", "Shift+X",
                               align(Qt::AlignVCenter), idle},
                              {ALIGN_SELECTION_HORIZONTAL_CENTER, QT_TR_NOOP("Align horizontal center"),
                               QT_TR_NOOP("Align items to horizontal center"), "layout-align-center.svg", "Shift+Y",
                               align(Qt::AlignHCenter), idle},
                              menus::Separator(),
                              {DISTRIBUTE_SELECTION_VERTICALLY, QT_TR_NOOP("Distribute vertical"),
                               QT_TR_NOOP("Distribute items vertically"), "distribute-vertical.svg", "Shift+Q",
                               distribute(Qt::Vertical), idle},
                              {DISTRIBUTE_SELECTION_HORIZONTALLY, QT_TR_NOOP("Distribute horizontally"),
                               QT_TR_NOOP("Distribute items horizontally"), "distribute-horizontal.svg", "Shift+E",
                               distribute(Qt::Horizontal), idle},
                          });

    // The algorithm entries have no key of their own until the shortcut settings give them their default.
    const auto arrange = [this, &idle](const QString& id, const char* title, const char* tip, EArrangementType type,
                                       const char* defaultKeys) {
        // A copy, so that the property set next belongs to this row alone and the shared options
        // stay unchanged for the others. Capturing the original by reference works because this
        // helper is called only within this function.
        menus::ActionOptions options = idle;
        // The default key travels as a property of the action, not as its shortcut, which is why
        // the row's own key field stays empty. It is written as portable text, a form that does
        // not vary with platform or language: "Shift+2" is stored as "Shift+2" on macOS too, where
        // the native form uses symbols.
        options.properties = {{QString::fromLatin1(hx::input::kActionDefaultShortcutProperty),
                               QKeySequence(QString::fromLatin1(defaultKeys)).toString(QKeySequence::PortableText)}};
        // Title and tip arrive as literals already marked with QT_TR_NOOP by the caller. The
        // marking cannot move in here, because Qt's extraction tool finds only literals written
        // inside the macro, not variables.
        return menus::ActionRow{
            id,     title,
            tip,    "arrange.svg",
            {},     OnActiveBoard(this, [type](BoardCanvas& canvas) {
                                    // The algorithm is fixed when the row is built. The plain
                                    // Arrange entry below calls the same method without an
                                    // argument and so leaves the choice to the preference.
                                    canvas.ArrangeSelectedItems(type); }),
            options};
    };
    QMenu* arrangement = AddMenu(MAIN_MENU_ARRANGEMENT, QT_TR_NOOP("Arrangement"), menu);
    arrangement->menuAction()->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/arrange.svg")));
    // Arrange has the key E directly in its row, while the algorithm rows carry Shift+2 to Shift+8
    // as defaults only. Id and enum value must match in each row: ACTION_ARRANGE_MER, for example,
    // goes with EArrangementType::MER and Shift+4. A new algorithm needs an id, two marked texts,
    // its enum value and a default key not yet taken by another action.
    AddActions(
        arrangement,
        {
            {ACTION_ARRANGE_SELECTED, QT_TR_NOOP("Arrange"),
             QT_TR_NOOP("Arrange selected items using default algorithm selected in preferences"), "arrange.svg", "E",
             OnActiveBoard(this, [](BoardCanvas& canvas) { canvas.ArrangeSelectedItems(); }), idle},
            menus::Separator(),
            arrange(ACTION_ARRANGE_BFDH, QT_TR_NOOP("Arrange Best Fit Decreasing Height"),
                    QT_TR_NOOP("Arrange by height, tallest first"), EArrangementType::BFDH, "Shift+2"),
            arrange(ACTION_ARRANGE_BFDW, QT_TR_NOOP("Arrange Best Fit Decreasing Width"),
                    QT_TR_NOOP("Arrange by width, widest first"), EArrangementType::BFDW, "Shift+3"),
            arrange(ACTION_ARRANGE_MER, QT_TR_NOOP("Arrange Maximal Empty Rectangles"),
                    QT_TR_NOOP("Arrange using empty space algorithm"), EArrangementType::MER, "Shift+4"),
            arrange(ACTION_ARRANGE_ADDED_DATE, QT_TR_NOOP("Arrange by Added Date"),
                    QT_TR_NOOP("Arrange by when items were added"), EArrangementType::AddedDate, "Shift+5"),
            arrange(ACTION_ARRANGE_FILE_CREATION_DATE, QT_TR_NOOP("Arrange by File Creation Date"),
                    QT_TR_NOOP("Arrange by file creation date"), EArrangementType::FileCreationDate, "Shift+6"),
            arrange(ACTION_ARRANGE_FILE_MODIFICATION_DATE, QT_TR_NOOP("Arrange by File Modification Date"),
                    QT_TR_NOOP("Arrange by file modification date"), EArrangementType::FileModificationDate, "Shift+7"),
            arrange(ACTION_ARRANGE_FILE_NAME, QT_TR_NOOP("Arrange by File Name"),
                    QT_TR_NOOP("Arrange alphabetically by filename"), EArrangementType::FileName, "Shift+8"),
        });
}
