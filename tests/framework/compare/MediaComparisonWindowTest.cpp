/*
 * Tests the comparison window from outside: which files it accepts, what its labels, toolbar and
 * playback bar show, and what it remembers. PrepareForShow takes the two paths and the media load
 * after it, so tests that look at loaded media first wait for a label, a frame or a frame count.
 * Where WindowOnMap is used, view settings pass through a pair of callbacks into a map. The
 * window's size goes to QSettings, and shortcuts follow the preferences.
 */
#include "framework/compare/MediaComparisonWindow.h"

#include "framework/compare/ComparisonActionSet.h"
#include "framework/compare/ComparisonController.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/media/PlaybackControls.h"

#include "tests/support/MediaFixtures.h"
#include "tests/support/MiniPreferences.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QAction>
#include <QLabel>
#include <QSettings>

#include <sys/stat.h>

using hx::compare::ComparisonController;
using hx::compare::ComparisonViewport;
using hx::compare::MediaComparisonWindow;

namespace {

/// A window whose view settings live in a map, so that tests see exactly what it stores and restores.
struct WindowOnMap {
    // The callbacks capture this, so the struct must stay where it was built. A key missing from
    // the map yields the fallback the window passes in.
    WindowOnMap()
    {
        window.SetSettingsStore(
            [this](const QString& key, const QVariant& fallback) { return store.value(key, fallback); },
            [this](const QString& key, const QVariant& value) { store.insert(key, value); });
    }
    // Picks labels by prefix, so a failure text that names a side is included. Sorting puts A's
    // text first whatever order the children are found in; with one label for each side, index 1
    // is B's.
    QStringList Labels() const
    {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().startsWith("A: ") || label->text().startsWith("B: "))
                texts << label->text();
        }
        texts.sort();
        return texts;
    }

    // Declared before window and so destroyed after it: a setting written while the window is torn
    // down still finds a live map.
    QVariantMap store;
    MediaComparisonWindow window;
};

} // namespace

TEST(MediaComparisonWindow, NamesTheFileItCannotCompare)
{
    const QString png = test::MakeImage("a.png");
    const QString text = test::WriteFile("notes.txt", "text");
    const QString video = test::MakeVideo("clip.mp4", {.frames = 3});
    const QString missing = test::ScratchPath("gone.png");
    // A pipe held the reading thread until something wrote to it, and closing the window froze the program.
    const QString pipe = test::ScratchPath("pipe.png");
    // Opening a pipe for reading blocks until there is a writer, so it has to be turned away
    // without being opened. Its name ends in .png, so the extension does not give it away.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = test::ScratchPath("folder.png");
    ASSERT_TRUE(QDir().mkpath(folder));
    // A missing file is reported before an unsupported one, whichever side it is on: the first two
    // rows both name gone.png, although notes.txt would be refused as well. The pipe and the
    // folder exist but are not regular files, and count as not found.
    const struct {
        QString a;
        QString b;
        QString text;
    } cases[] = {
        {missing, text, "Cannot compare \"gone.png\":\nFile not found."},
        {text, missing, "Cannot compare \"gone.png\":\nFile not found."},
        {png, pipe, "Cannot compare \"pipe.png\":\nFile not found."},
        {folder, png, "Cannot compare \"folder.png\":\nFile not found."},
        {png, text, "Cannot compare \"notes.txt\":\nUnsupported media type."},
        {video, video, "Cannot compare \"clip.mp4\":\nUnsupported media type."},
    };
    for (const auto& [a, b, message] : cases) {
        // Made anew for each row, so the count starts at zero. Open must show exactly one box,
        // even when both files are refused.
        test::ScriptedMessageBoxes boxes;
        EXPECT_EQ(MediaComparisonWindow::Open(a, b), nullptr);
        ASSERT_EQ(boxes.Shown().size(), 1);
        EXPECT_EQ(boxes.Last().title, "Cannot Compare");
        EXPECT_EQ(boxes.Last().text, message);
    }
    test::FlushEvents();
}

TEST(MediaComparisonWindow, ShowsTwoStillsWithoutPlayback)
{
    WindowOnMap view;
    // B.PNG has its extension in capitals and must be accepted all the same.
    ASSERT_TRUE(view.window.PrepareForShow(test::MakeImage("a.png", {64, 48}), test::MakeImage("B.PNG", {30, 20})));
    view.window.show();
    // A label with dashes is not filled in yet, so the test waits for B's real size.
    ASSERT_TRUE(test::WaitUntil([&] {
        return view.Labels().size() == 2 && !view.Labels().at(1).contains("--") &&
               view.Labels().at(1).contains("30x20");
    }));
    EXPECT_EQ(view.Labels(), (QStringList{"A: Image  64x48  1/1", "B: Image  30x20  1/1"}));
    // The window is on screen, so false means that the bar itself is hidden: two stills have
    // nothing to play.
    EXPECT_FALSE(view.window.findChild<hx::ui::widgets::PlaybackControls*>()->isVisible());
}

// After a swap the side of a picture that could not be read showed the other picture, as though both were the same.
TEST(MediaComparisonWindow, ASwapLeavesTheSideOfABrokenPictureEmpty)
{
    WindowOnMap view;
    ASSERT_TRUE(view.window.PrepareForShow(test::WriteFile("broken.png", "not a picture"),
                                           test::MakeImage("good.png", {64, 48}, Qt::red)));
    view.window.show();
    ComparisonController* controller = view.window.Controller();
    // Both outcomes must be in before the swap: A has failed and B holds its picture.
    ASSERT_TRUE(
        test::WaitUntil([&] { return controller->SourceA()->HasFailed() && controller->SourceB()->HasFrame(0); }));
    ComparisonViewport* viewport = view.window.Viewport();
    const auto centreOf = [&](ComparisonViewport::ViewMode mode) {
        // Sampling a side switches the window's mode and leaves it there; each call sets the mode
        // it needs.
        view.window.SetViewMode(mode);
        return viewport->grab().toImage().pixelColor(viewport->rect().center());
    };
    // The source can hold the frame before the viewport has been given it, hence a second wait.
    ASSERT_TRUE(test::WaitUntil([&] { return centreOf(ComparisonViewport::BOnly) == QColor(Qt::red); }));
    // The status line went on blaming side A for the failure, which the swap had made side B's.
    const auto status = [&] {
        // Labels that describe a picture put two spaces between their fields and the failure text
        // has none, which tells them apart. With no such label the result is empty, and the wait
        // below goes on.
        const QStringList labels = view.Labels();
        const auto failure =
            std::find_if(labels.cbegin(), labels.cend(), [](const QString& text) { return !text.contains("  "); });
        return failure == labels.cend() ? QString() : *failure;
    };
    ASSERT_TRUE(test::WaitUntil([&] { return status().startsWith("A: "); })) << view.Labels().join('|').toStdString();
    // Drops the three characters of the side's prefix, so that the same reason can be looked for
    // under B.
    const QString failure = status().mid(3);
    controller->SwapSources();
    // There is no wait after the swap: picture and status must have changed by the time the call
    // returns.
    EXPECT_NE(centreOf(ComparisonViewport::BOnly), QColor(Qt::red));
    EXPECT_EQ(centreOf(ComparisonViewport::AOnly), QColor(Qt::red));
    EXPECT_EQ(status(), "B: " + failure);
}

TEST(MediaComparisonWindow, PlaysAGifBesideAStillAndStepsByTheWheel)
{
    WindowOnMap view;
    ASSERT_TRUE(view.window.PrepareForShow(test::MakeImage("a.png"), test::MakeGif("b.gif", 20, 10)));
    view.window.show();
    auto* bar = view.window.findChild<hx::ui::widgets::PlaybackControls*>();
    ComparisonController* controller = view.window.Controller();
    // The steps below need all 20 frames on the time line, so the test waits until the GIF has
    // been read.
    ASSERT_TRUE(test::WaitUntil([&] { return controller->MasterFrameCount() == 20; }));
    EXPECT_TRUE(bar->isVisible());

    // The bar's signals are raised directly instead of through real input, which tests how the
    // window connects them to the controller.
    emit bar->wheelStepRequested(3);
    EXPECT_EQ(controller->MasterFrame(), 3);
    // The GIF on side B is the master, so its index equals the master frame.
    EXPECT_EQ(controller->FrameIndexB(), 3);

    emit bar->playPauseClicked();
    ASSERT_TRUE(test::WaitUntil([&] { return controller->MasterFrame() >= 6; }));
    emit bar->playPauseClicked();
    EXPECT_EQ(controller->GetPlaybackState(), ComparisonController::Playback::Paused);
    // The bar keeps a playback state of its own, which must follow the controller's.
    EXPECT_EQ(bar->GetPlaybackState(), hx::ui::widgets::PlaybackControls::Paused);
}

TEST(MediaComparisonWindow, RemembersItsViewAndFallsBackOnUnknownValues)
{
    const QString a = test::MakeImage("a.png");
    const QString b = test::MakeImage("b.png");
    QVariantMap stored;
    {
        // This window only fills the map. The copy taken from it outlives the block and is handed
        // to the second window.
        WindowOnMap first;
        ASSERT_TRUE(first.window.PrepareForShow(a, b));
        first.window.SetViewMode(ComparisonViewport::AOnly);
        first.window.SetOrientation(ComparisonViewport::Horizontal);
        first.window.SetBOpacity(0.25);
        first.window.SetSolidBackgroundColor(QColor(1, 2, 3));
        first.window.SetBackgroundStyle(ComparisonViewport::Solid);
        stored = first.store;
    }
    WindowOnMap second;
    // The map has to be filled before PrepareForShow, after which the stored view must be back.
    second.store = stored;
    ASSERT_TRUE(second.window.PrepareForShow(a, b));
    ComparisonViewport* viewport = second.window.Viewport();
    EXPECT_EQ(viewport->GetViewMode(), ComparisonViewport::AOnly);
    EXPECT_EQ(viewport->GetOrientation(), ComparisonViewport::Horizontal);
    EXPECT_DOUBLE_EQ(viewport->GetBOpacity(), 0.25);
    EXPECT_EQ(viewport->GetSolidBackgroundColor(), QColor(1, 2, 3));
    EXPECT_EQ(viewport->GetBackgroundStyle(), ComparisonViewport::Solid);
    // isVisibleTo asks whether the button would show if the window did. isVisible would be false
    // here in any case, as the window is never shown.
    EXPECT_TRUE(second.window.findChild<hx::ui::widgets::ColorButton*>()->isVisibleTo(&second.window));

    WindowOnMap third;
    // Names are matched in their exact case, so aonly and solid are as unknown as the nonsense
    // values, and each setting takes its default.
    third.store = {{"last_comparison_view_mode", "aonly"},
                   {"last_comparison_orientation", 1},
                   {"last_comparison_background_type", "solid"},
                   {"last_comparison_background_color", "nonsense"},
                   {"last_comparison_opacity", "nonsense"}};
    ASSERT_TRUE(third.window.PrepareForShow(a, b));
    EXPECT_EQ(third.window.Viewport()->GetViewMode(), ComparisonViewport::Wipe);
    EXPECT_EQ(third.window.Viewport()->GetOrientation(), ComparisonViewport::Vertical);
    EXPECT_EQ(third.window.Viewport()->GetBackgroundStyle(), ComparisonViewport::DarkChecker);
    EXPECT_EQ(third.window.Viewport()->GetSolidBackgroundColor(), QColor(30, 30, 30));
    // An unreadable opacity once read as 0: B vanished, and the 0 was written back over the stored value.
    EXPECT_DOUBLE_EQ(third.window.Viewport()->GetBOpacity(), 1.0);
    // Falling back must not write the default over what was stored.
    EXPECT_EQ(third.store.value("last_comparison_opacity").toString(), "nonsense");
    // The background fell back to a checker, so the colour button has no use and stays hidden.
    EXPECT_FALSE(third.window.findChild<hx::ui::widgets::ColorButton*>()->isVisibleTo(&third.window));

    // Choosing a solid background in the list shows its colour button.
    third.window.findChild<hx::ui::components::Dropdown*>()->setCurrentIndex(2);
    // The name is stored with its capital, the form that is recognised when it is read back.
    EXPECT_EQ(third.store.value("last_comparison_background_type"), "Solid");
    EXPECT_TRUE(third.window.findChild<hx::ui::widgets::ColorButton*>()->isVisibleTo(&third.window));
}

TEST(MediaComparisonWindow, FollowsAChangedComparisonShortcutAtOnce)
{
    // Made before the window, so that the first shortcut already comes from the preferences.
    test::MiniPreferences preferences("comparison", {{hx::compare::action_ids::SHOW_A, "Q"}});
    MediaComparisonWindow window;
    QAction* showA = window.Actions()->Action(hx::compare::action_ids::SHOW_A);
    EXPECT_EQ(showA->shortcut(), QKeySequence("Q"));
    preferences.SetSettingValue("comparison", hx::compare::action_ids::SHOW_A, "W");
    EXPECT_EQ(showA->shortcut(), QKeySequence("W"));
    // The tip named the default key, whatever the key was.
    auto* buttonA = test::ByToolTip<hx::ui::components::Button>(window, "Show version A only (W)");
    // The lookup goes by the whole tip, so finding the button proves that the tip names the new
    // key.
    ASSERT_NE(buttonA, nullptr);
    EXPECT_EQ(buttonA->property("corner_shortcut").toString(), "W");
    preferences.SetSettingValue("comparison", hx::compare::action_ids::FIT, "G");
    EXPECT_NE(test::ByToolTip<hx::ui::components::Button>(window, "Fit to window (G)"), nullptr);
    // An action whose key was not changed goes on naming its default.
    EXPECT_NE(test::ByToolTip<hx::ui::components::Button>(window, "Zoom to 100% (Ctrl+0)"), nullptr);
}

TEST(MediaComparisonWindow, RestoresItsStateUnderTheClassItIs)
{
    const QString a = test::MakeImage("a.png");
    // Kept outside the inner block, at whose end the first window is destroyed, before the second
    // is built.
    QSize closedAt;
    {
        MediaComparisonWindow window;
        ASSERT_TRUE(window.PrepareForShow(a, a));
        window.show();
        closedAt = test::RestorableSize(window);
        ASSERT_FALSE(closedAt.isEmpty());
        window.resize(closedAt);
        window.close();
    }
    // The state is filed under the full class name, namespace included.
    EXPECT_TRUE(QSettings().childGroups().contains("hx::compare::MediaComparisonWindow"));
    MediaComparisonWindow again;
    ASSERT_TRUE(again.PrepareForShow(a, a));
    again.show();
    EXPECT_EQ(again.size(), closedAt);
}

TEST(MediaComparisonWindow, KeepsEveryToolbarTextWholeAtItsLeastWidth)
{
    WindowOnMap view;
    ASSERT_TRUE(view.window.PrepareForShow(test::MakeImage("a.png"), test::MakeGif("b.gif", 4, 10)));
    view.window.show();
    auto* bar = view.window.findChild<hx::ui::widgets::PlaybackControls*>();
    ASSERT_TRUE(test::WaitUntil([&] { return bar->isVisible(); }));
    // The toolbar is reached as the parent of the colour button, which exists even while it is
    // hidden.
    QWidget* toolbar = view.window.findChild<hx::ui::widgets::ColorButton*>()->parentWidget();

    // Solid adds the colour button to the row, so the toolbar is measured both without and with
    // it.
    for (const auto style : {ComparisonViewport::DarkChecker, ComparisonViewport::Solid}) {
        SCOPED_TRACE(int(style));
        view.window.SetBackgroundStyle(style);
        // A width of 1 is below the minimum, so Qt stops at the least width the window allows. The
        // pending events are then processed to let the layout settle before anything is measured.
        view.window.resize(1, view.window.height());
        test::FlushEvents();
        EXPECT_GE(view.window.width(), 800);

        QList<QWidget*> shown;
        for (QWidget* child : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden children are left out: the layout gives them no place, so their geometry says
            // nothing.
            if (child->isVisible())
                shown << child;
        }
        for (const QWidget* widget : shown) {
            // A child's geometry is in its parent's coordinates, so it can be compared with the
            // toolbar's own rect.
            EXPECT_TRUE(toolbar->rect().contains(widget->geometry())) << widget->metaObject()->className();
            for (const QWidget* other : shown) {
                if (other != widget) {
                    EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                        << widget->metaObject()->className() << " and " << other->metaObject()->className();
                }
            }
            if (const auto* button = qobject_cast<const hx::ui::components::Button*>(widget)) {
                const QString hint = button->property("corner_shortcut").toString();
                // The text and the corner key must fit side by side, so the button has to be wider
                // than both together. Without a corner key the hint is empty and only the text
                // counts.
                const int needed = button->fontMetrics().horizontalAdvance(button->text() + hint);
                EXPECT_GT(button->width(), needed) << button->text().toStdString();
            }
        }
        const auto* dropdown = toolbar->findChild<hx::ui::components::Dropdown*>();
        // Below the width of its size hint the dropdown could cut off its text.
        EXPECT_GE(dropdown->width(), dropdown->sizeHint().width());
    }
}
