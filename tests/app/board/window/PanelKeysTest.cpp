#include "tests/support/PanelKeys.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/Actions.h"
#include "app/items/BaseRectItem.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptConsoleModule.h"
#include "framework/input/InputManager.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <functional>
#include <iostream>
#include <memory>

// Every action of the registry whose key shows a panel, a popup or a tool window, found by pressing each key on a
// board with media of each kind selected in turn: the same key closes it again, other keys of the board reach the
// board while it is open, and what is typed into its own field stays there. The keys that showed a panel are pressed
// again in the frameless window, which must show it too.
namespace test::panelkeys {
namespace {

/// A finding of one action that is known, with its reason.
struct Row {
    QString action;
    QString finding;
    const char* reason = "";

    bool Covers(const Finding& found) const
    {
        return found.what.startsWith(action + " (") && found.what.contains(finding);
    }
};

class PanelKeys : public BoardWindowFixture
{
protected:
    PanelKeys()
    {
        tessary::scripting::RegisterScriptConsole();
        scripting.Initialize();
    }
    ~PanelKeys() override
    {
        scripting.Deinitialize();
        tessary::scripting::RegisteredScriptingHooks() = {};
    }

    /// A board with a picture, a GIF, a video and a PDF, and a step to undo.
    void OpenBoardWithMedia()
    {
        OpenNewProject("board");
        qreal x = 0;
        for (const QString& path : {MakeImage("image.png"), MakeGif("clip.gif"),
                                    MakeVideo("clip.mp4", {.frames = 20, .withAudio = true}), MakePdf("pages.pdf", 2)})
            ASSERT_FALSE(ActiveCanvas().AddItemFromlocalFile(path, {x += 300, 0}).isNull());
        Edit();
        Settle();
        for (const auto& item : ActiveCanvas().GetCanvasItems(false))
            uids << item.lock()->GetUID();
    }

    /// The selections to try a key with: everything, then each item alone.
    void Select(int selection)
    {
        if (selection == 0)
            ActiveCanvas().SelectAllItems();
        else
            ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uids[selection - 1]});
    }

    tessary::scripting::ScriptingService scripting{nullptr, &window};
    QList<QUuid> uids;
};

// Known faults: the one who mends one removes its row; while it stays, the fault must show.
const QList<Row> kKnownFaults{};
TEST_F(PanelKeys, EveryKeyThatOpensAPanelClosesItAgainAndLetsTheBoardsKeysThrough)
{
    OpenBoardWithMedia();
    // These leave the board or the program; and a window whose flags changed (always on top) may not be given the
    // activation back by the platform, so that no later key would reach it.
    const QSet<QString> leaving{actions::ACTION_EXIT,           actions::ACTION_CLOSE_TAB,
                                actions::ACTION_CLOSE_ALL_TABS, actions::ACTION_GO_TO_HOME,
                                actions::ACTION_NEW_BOARD,      actions::ACTION_TOGGLE_ALWAYS_ON_TOP};
    PanelKeyCheck check(window);
    QSet<const Row*> shown;
    const auto report = [&](const QList<Finding>& findings) {
        for (const Finding& finding : findings) {
            const auto covers = [&](const Row& row) { return row.Covers(finding); };
            if (std::any_of(PanelKeysByDesign().begin(), PanelKeysByDesign().end(),
                            [&](const PanelKeyRow& row) { return row.Covers(finding); }))
                continue;
            if (const auto known = std::find_if(kKnownFaults.begin(), kKnownFaults.end(), covers);
                known != kKnownFaults.end()) {
                shown.insert(&*known);
                continue;
            }
            ADD_FAILURE() << finding.what.toStdString();
        }
    };
    // The actions whose key showed a panel, with the selection it showed with.
    QList<QPair<QAction*, int>> opening;
    QStringList panels;
    QStringList modals;
    for (QAction* action : hx::input::InputManager::Get()->GetActions()) {
        if (leaving.contains(action->objectName()) || action->shortcuts().isEmpty())
            continue;
        for (int selection = 0; selection <= uids.size(); ++selection) {
            Select(selection);
            PanelKeyCheck::Seen seen;
            report(check.Check(action, &seen));
            if (!seen.panel.isEmpty()) {
                panels << action->objectName() + ": " + DescribeWidgets(seen.panel);
                opening.append({action, selection});
                break;
            }
            if (seen.modal) {
                modals << action->objectName();
                break;
            }
        }
    }

    // The same keys in the frameless window, whose menus are no longer in a menu bar.
    QAction* frameless = hx::input::InputManager::Get()->GetAction(actions::ACTION_TOGGLE_FRAMELESS);
    frameless->trigger();
    ASSERT_TRUE(WaitUntil([&] { return window.IsFrameless(); }));
    for (const auto& [action, selection] : std::as_const(opening)) {
        if (action == frameless)
            continue;
        Select(selection);
        PanelKeyCheck::Seen seen;
        QList<Finding> findings = check.Check(action, &seen);
        for (Finding& finding : findings)
            finding.what += ", in the frameless window";
        report(findings);
        if (seen.panel.isEmpty() && !seen.modal)
            report({{Invariant::PanelKeys, action->objectName() + " (" + action->shortcut().toString() +
                                               "): in the frameless window it showed nothing"}});
    }
    frameless->trigger();

    for (const Row& row : kKnownFaults) {
        if (!shown.contains(&row))
            ADD_FAILURE() << "the known fault \"" << row.finding.toStdString() << "\" of " << row.action.toStdString()
                          << " no longer shows: remove its row";
    }
    std::cout << "panels: " << panels.size() << "\n  " << panels.join("\n  ").toStdString()
              << "\nmodal dialogs, not checked: " << modals.join(", ").toStdString() << '\n';
}

/// A panel of the kind a key opens: a toggle in the registry that shows a frame over the board with a text field that
/// takes the focus, and hides it when pressed again.
struct SoundPanel {
    explicit SoundPanel(QWidget& window)
        : frame(new QFrame(&window))
        , field(new QLineEdit(frame))
        , toggle(new QAction("Test Panel", &window))
    {
        frame->setGeometry(40, 80, 240, 60);
        field->setGeometry(10, 10, 200, 30);
        frame->hide();
        toggle->setObjectName("action_test_panel");
        toggle->setShortcut(QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::Key_F9));
        window.addAction(toggle);
        QObject::connect(toggle, &QAction::triggered, frame, [this] {
            frame->setVisible(!frame->isVisible());
            if (frame->isVisible())
                field->setFocus();
        });
        hx::input::InputManager::Get()->RegisterAction(toggle);
    }
    ~SoundPanel()
    {
        delete toggle;
        delete frame;
    }

    QFrame* frame;
    QLineEdit* field;
    QAction* toggle;
};

/// Calls `handle` with the events that reach the widget; eats those for which it gives true.
class Filter : public QObject
{
public:
    explicit Filter(std::function<bool(QEvent*)> handle)
        : m_handle(std::move(handle))
    {
    }

private:
    bool eventFilter(QObject*, QEvent* event) override { return m_handle(event); }
    std::function<bool(QEvent*)> m_handle;
};

TEST_F(PanelKeys, CatchesEachPlantedFault)
{
    OpenNewProject("board", 2);
    Edit();
    Settle();
    SoundPanel panel(window);
    std::unique_ptr<Filter> plant;
    const struct {
        const char* fault;
        std::function<void()> plant;
        const char* found;
    } faults[] = {
        {"a field that claims every key with Alt, as a panel that eats the board's keys",
         [&] {
             plant = std::make_unique<Filter>([](QEvent* event) {
                 if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
                     return false;
                 if (!(static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier))
                     return false;
                 event->accept();
                 return true;
             });
             panel.field->installEventFilter(plant.get());
         },
         "Alt+G did not reach the board"},
        {"a field that lets its letters go to the board's shortcuts",
         [&] {
             plant = std::make_unique<Filter>([](QEvent* event) { return event->type() == QEvent::ShortcutOverride; });
             panel.field->installEventFilter(plant.get());
         },
         "typing into QLineEdit of QFrame ran"},
        {"a key that does not close its panel: it is shown again at once",
         [&] {
             plant = std::make_unique<Filter>([&](QEvent* event) {
                 if (event->type() == QEvent::Hide)
                     QMetaObject::invokeMethod(panel.frame, &QWidget::show, Qt::QueuedConnection);
                 return false;
             });
             panel.frame->installEventFilter(plant.get());
         },
         "pressed again, it left QFrame open"},
    };

    // The table's check.
    PanelKeyCheck check(window);
    const auto checked = [&](const std::function<void()>& plantFault) {
        ActiveCanvas().SelectAllItems();
        if (plantFault)
            check.onOpened = [&](const QList<QWidget*>&) { plantFault(); };
        PanelKeyCheck::Seen seen;
        const QString found = Describe(check.Check(panel.toggle, &seen));
        EXPECT_EQ(seen.panel, QList<QWidget*>{panel.frame});
        check.onOpened = nullptr;
        plant.reset();
        return found;
    };
    EXPECT_EQ(checked({}), "") << "a sound panel";
    for (const auto& [fault, plantFault, found] : faults)
        EXPECT_THAT(checked(plantFault).toStdString(), ::testing::HasSubstr(found)) << fault;

    // The walk's, on the keys a user presses: the panel's key, a letter and Alt+G into its field, the key again.
    PanelKeyWatch watch(window);
    QAction* grayscale = hx::input::InputManager::Get()->GetAction(actions::ACTION_TOGGLE_GRAYSCALE);
    ASSERT_TRUE(grayscale && !grayscale->shortcuts().isEmpty());
    const auto walked = [&](const std::function<void()>& plantFault) {
        // The planted reopening may still be on its way.
        FlushEvents();
        panel.frame->hide();
        ActiveCanvas().SelectAllItems();
        window.activateWindow();
        EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &window; }));
        ActiveCanvas().setFocus();
        QString found;
        const auto press = [&](const QKeySequence& key) {
            watch.Before(key);
            QTest::keySequence(QApplication::focusWidget(), key);
            found += Describe(watch.After());
        };
        press(panel.toggle->shortcut());
        EXPECT_TRUE(panel.frame->isVisible());
        if (plantFault)
            plantFault();
        const bool gray = grayscale->isChecked();
        press(QKeySequence(Qt::Key_L));
        press(grayscale->shortcuts().first());
        if (grayscale->isChecked() != gray)
            grayscale->trigger();
        press(panel.toggle->shortcut());
        plant.reset();
        panel.frame->hide();
        ActiveCanvas().GoToInitialState();
        Settle();
        return found;
    };
    EXPECT_EQ(walked({}), "") << "a sound panel, walked";
    for (const auto& [fault, plantFault, found] : faults)
        EXPECT_THAT(walked(plantFault).toStdString(), ::testing::HasSubstr(found)) << fault << ", walked";
}

// In a field of the window that only shows its text, Tab ran the board's Tab and hid the top bar, where it hands the
// focus on from every other field (a spin box, read-only or not, among them).
TEST_F(PanelKeys, TabHandsTheFocusOnFromEveryFieldReadOnlyOrNot)
{
    OpenNewProject("board");
    BoardCanvas& canvas = ActiveCanvas();
    QWidget* fields[] = {new QSpinBox(&canvas), new QLineEdit(&canvas), new QTextEdit(&canvas),
                         new QPlainTextEdit(&canvas)};
    auto* next = new QLineEdit(&canvas);
    int y = 200;
    for (QWidget* field : fields) {
        field->setGeometry(10, y += 60, 200, 40);
        field->show();
    }
    next->setGeometry(10, y += 60, 200, 40);
    next->show();
    const auto setReadOnly = [](QWidget* field, bool readOnly) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
            spin->setReadOnly(readOnly);
        else if (auto* line = qobject_cast<QLineEdit*>(field))
            line->setReadOnly(readOnly);
        else if (auto* text = qobject_cast<QTextEdit*>(field))
            text->setReadOnly(readOnly);
        else
            qobject_cast<QPlainTextEdit*>(field)->setReadOnly(readOnly);
    };
    const QWidget* topBar = canvas.GetTopToolbar();
    for (QWidget* field : fields) {
        for (const bool readOnly : {false, true}) {
            const QString name = QString(field->metaObject()->className()) + (readOnly ? ", read-only" : "");
            setReadOnly(field, readOnly);
            QWidget::setTabOrder(field, next);
            field->activateWindow();
            (void)WaitUntil([&] { return QApplication::activeWindow() == &window; }, 2000);
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
            ASSERT_EQ(QApplication::focusWidget(), field) << name.toStdString();
            QTest::keyClick(field, Qt::Key_Tab);
            // An editable text of several lines types the Tab.
            const bool typesTab =
                !readOnly && !qobject_cast<QAbstractSpinBox*>(field) && !qobject_cast<QLineEdit*>(field);
            EXPECT_EQ(QApplication::focusWidget(), typesTab ? field : next) << name.toStdString();
            // The top bar slides out of view once its action has run: a moment is enough to see it go.
            EXPECT_FALSE(WaitUntil([&] { return !topBar->isVisible(); }, 300)) << name.toStdString();
            if (!topBar->isVisible())
                QTest::keyClick(&canvas, Qt::Key_Tab);
            ASSERT_TRUE(WaitUntil([&] { return topBar->isVisible(); })) << name.toStdString();
        }
    }
}

// Ctrl+Left is the board's "Go to start" and a text field's move to the previous word: in a field, the field uses it.
TEST(PanelKeysUse, AFieldsMovesByWordAreItsOwn)
{
    QLineEdit field("some words");
    QPushButton button("Button");
    const struct {
        QWidget* focus;
        QKeySequence key;
        bool used;
    } rows[] = {
        {&field, QKeySequence(Qt::ControlModifier | Qt::Key_Left), true},
        {&field, QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Right), true},
        {&field, QKeySequence(Qt::ControlModifier | Qt::Key_Backspace), true},
        {&field, QKeySequence(Qt::Key_A), true},
        {&field, QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_G), false},
        {&button, QKeySequence(Qt::ControlModifier | Qt::Key_Left), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(test::UsedByFocus(row.focus, row.key), row.used)
            << row.focus->metaObject()->className() << ' ' << row.key.toString().toStdString();
}

} // namespace
} // namespace test::panelkeys
