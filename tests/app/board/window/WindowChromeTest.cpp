#include "app/identifiers/Settings.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "tests/support/BoardWindowFixture.h"

namespace {

using WindowChrome = test::BoardWindowFixture;

TEST_F(WindowChrome, WindowSettingsTakeEffectAtOnce)
{
    using namespace Settings::Window;
    const struct {
        QString key;
        QVariant value;
        std::function<QVariant(const BoardWindow&)> applied;
    } cases[] = {
        {MOVE_WINDOW_THRESHOLD, 33, [](const BoardWindow& w) { return QVariant(w.GetWindowMoveTreshold()); }},
        {RESIZE_BORDER_WIDTH, 17,
         [](const BoardWindow& w) { return QVariant(w.GetResizeMoveFilter()->GetGripSize()); }},
        {TITLE_BAR_AUTO_HIDE, true, [](const BoardWindow& w) { return QVariant(w.IsTitleBarAutoHideEnabled()); }},
    };
    for (const auto& [key, value, applied] : cases) {
        EXPECT_NE(applied(window), value) << key;
        SetPreference(Settings::Categories::WINDOW, key, value);
        EXPECT_EQ(applied(window), value) << key;
    }
}

} // namespace
