/*
 * Fills the window's File menu from top to bottom: a table of fixed entries goes through
 * AddActions, then come a hidden separator and the recent-file actions, and last a label with a
 * usage hint. A table row ties an action id to its texts, icon, shortcut, handler and the options
 * that decide when it is enabled. The recent-file part has two triggers, the menu being about to
 * show and a change of the count preference, and both end in UpdateRecentFilesActions. Pointers
 * that are needed after the build are kept in m_self.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/style/CustomStyle.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace {

constexpr int kShiftHintVerticalMarginPx = 4;
constexpr int kShiftHintRightMarginPx = 12;

} // namespace

void BoardWindow::CreateFileMenu()
{
    using namespace actions;
    using menus::Enabling;
    // The menu must exist before this runs: it is used unchecked as signal sender and as parent of
    // the hint.
    QMenu* menu = m_self->fileMenu;
    // Boards may have gone since the menu last showed.
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateRecentFilesActions(); });

    const QList<QString> idle{stateids::IDLE};
    // QT_TR_NOOP only marks a literal for translation and passes it on untranslated, so the lookup
    // has to happen later. The options are designated initializers: their names must follow the
    // order in which the struct declares them, and an omitted one takes its default. Save As lists
    // an explicit key beside the standard one, since not every platform defines a standard key for
    // it.
    AddActions(menu, {
                         {ACTION_NEW_BOARD,
                          QT_TR_NOOP("New..."),
                          QT_TR_NOOP("Create a new board"),
                          "file.svg",
                          QKeySequence::New,
                          [this] { NewProject(); },
                          {.states = idle, .enabling = Enabling::Always, .readOnly = true}},
                         {ACTION_OPEN_FILE,
                          QT_TR_NOOP("Open..."),
                          QT_TR_NOOP("Open an existing board"),
                          "folder-open.svg",
                          QKeySequence::Open,
                          [this] { OpenBoardFile(); },
                          {.states = idle, .enabling = Enabling::Always, .readOnly = true}},
                         {ACTION_OPEN_READ_ONLY_FILE,
                          QT_TR_NOOP("Open (Read Only)..."),
                          QT_TR_NOOP("Open an existing board in browse-only mode"),
                          "eye-open.svg",
                          {},
                          [this] { OpenReadOnlyFile(); },
                          {.states = idle, .enabling = Enabling::Always, .readOnly = true}},
                         {ACTION_SAVE_FILE,
                          QT_TR_NOOP("Save"),
                          QT_TR_NOOP("Save current board"),
                          "save.svg",
                          QKeySequence::Save,
                          [this] { Save(); },
                          {.enabling = Enabling::WithTab}},
                         {ACTION_SAVE_AS_FILE,
                          QT_TR_NOOP("Save As..."),
                          QT_TR_NOOP("Save board with new name"),
                          "save-as.svg",
                          {QKeySequence::SaveAs, "Ctrl+Shift+S"},
                          [this] { SaveAs(); },
                          {.states = idle, .enabling = Enabling::WithTab}},
                         {ACTION_CLOSE_TAB,
                          QT_TR_NOOP("Close Tab"),
                          QT_TR_NOOP("Close the current tab"),
                          "windowclose.svg",
                          "Ctrl+W",
                          [this] {
                              // Without an open tab the handler does nothing, so CloseTab is not
                              // given an index that belongs to no tab.
                              if (ActiveTab())
                                  CloseTab(ActiveTabIndex(), true);
                          },
                          {.enabling = Enabling::WithTab}},
                         {ACTION_CLOSE_ALL_TABS,
                          QT_TR_NOOP("Close All"),
                          QT_TR_NOOP("Close all open tabs"),
                          "windowclose.svg",
                          "Ctrl+Alt+Shift+W",
                          [this] { CloseAllTabs(true); },
                          {.enabling = Enabling::WithTab}},
                         {ACTION_OPEN_BOARD_FOLDER,
                          QT_TR_NOOP("Open Board Folder..."),
                          QT_TR_NOOP("Opens board directory in explorer"),
                          "folder-open.svg",
                          "Ctrl+Alt+Shift+P",
                          [this] { OnRevealProjectFolderInExplorer(); },
                          {.states = {stateids::IDLE, stateids::SEARCH}, .readOnly = true}},
                         menus::Separator(),
                     });

    // Starts hidden, and the pointer is kept so that the separator can be shown later.
    m_self->recentFilesSeparator = menu->addSeparator();
    m_self->recentFilesSeparator->setVisible(false);
    // Runs before the hint is added: menu actions are appended, so entries added by this call stay
    // above the hint.
    EnsureRecentFileActions();
    // A raised limit shows more entries at once, and their shortcuts work before the menu shows.
    connect(hx::ui::UserPreferences::Get(), &hx::ui::UserPreferences::settingChanged, this,
            [this](const QString& category, const QString& key) {
                // The signal reports other settings too, so both category and key must match
                // before the entries are rebuilt. Passing the window as context ends the
                // connection when the window is destroyed, which keeps the captured pointer valid.
                if (category == Settings::Categories::SAVING_LOADING &&
                    key == Settings::SavingLoading::RECENT_FILES_COUNT)
                    UpdateRecentFilesActions();
            });

    // A menu takes actions, not bare widgets, so the label is wrapped in a widget action.
    auto* hint = new QWidgetAction(menu);
    auto* label = m_self->shiftHintLabel = new QLabel(ShiftHintText(), menu);
    label->setObjectName(QStringLiteral("fileMenuShiftHintLabel"));
    // The hint lines up with the texts of the entries above it.
    label->setContentsMargins(hx::ui::CustomStyle::MenuTextIndent(), kShiftHintVerticalMarginPx,
                              kShiftHintRightMarginPx, kShiftHintVerticalMarginPx);
    // The action takes ownership of the label and is itself a child of the menu, so the pointer in
    // m_self is good only as long as the menu lives.
    hint->setDefaultWidget(label);
    menu->addAction(hint);
}

// The text is translated at the time of the call. A label that already shows it keeps the old
// language until the text is set again.
QString BoardWindow::ShiftHintText()
{
    return tr("Hold Shift to open a board in a new tab");
}
