#include "app/identifiers/Settings.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/Project.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/MediaFixtures.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

using hx::ui::widgets::ProgressDialog;

constexpr int kLargeDrop = 3000;

/// That many copies of one tiny picture, for a drop whose count is what matters.
QList<QUrl> ManyTinyPictures(int count)
{
    const QString first = test::MakeImage("many/0.png", {4, 3});
    QList<QUrl> urls{QUrl::fromLocalFile(first)};
    for (int index = 1; index < count; ++index) {
        const QString path = QFileInfo(first).dir().filePath(QString("%1.png").arg(index));
        QFile::copy(first, path);
        urls.append(QUrl::fromLocalFile(path));
    }
    return urls;
}

/// Runs `look` at each turn of the event loop for as long as it lives.
class EachTurn : public QObject
{
public:
    explicit EachTurn(std::function<void()> look)
        : m_look(std::move(look))
    {
        m_timer.callOnTimeout(this, [this] { m_look(); });
        m_timer.start(0);
    }

private:
    std::function<void()> m_look;
    QTimer m_timer;
};

class LargeDrop : public test::BoardWindowFixture
{
protected:
    void Drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        ActiveCanvas().CreateItemFromMimeData(&data, {});
    }

    qsizetype Images() const { return ActiveCanvas().GetCanvasItems<ImageItem>(false).size(); }
    ProgressDialog* Progress() const { return ActiveCanvas().findChild<ProgressDialog*>(); }
    bool ProgressShows() const { return Progress() && Progress()->isVisible(); }
};

// An autosave in the first moments of a large drop wrote its half-made items, which no step held yet: a cancel then
// took them from the board, and the file kept them.
TEST_F(LargeDrop, AnAutosaveWaitsForTheDropToEndAndWritesWhatTheBoardThenHolds)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 0);
    const QList<QUrl> urls = ManyTinyPictures(kLargeDrop);
    const QString path = BoardPath(OpenNewProject("board"));
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "kept");
        Edit();
        const QSignalSpy saves(&window, &BoardWindow::scriptBoardSaved);
        bool marked = false;
        bool savedDuringDrop = false;
        const EachTurn watch([&] {
            savedDuringDrop = savedDuringDrop || !saves.isEmpty();
            // A change without a step, as a script makes, is due for autosave at once.
            if (!marked && Images() > 0 && !ProgressShows()) {
                marked = true;
                window.MarkBoardModified(&ActiveCanvas());
            }
            if (cancel && ProgressShows())
                Progress()->close();
        });
        Drop(urls);

        ASSERT_TRUE(marked) << "no event ran while the items were made";
        EXPECT_FALSE(savedDuringDrop);
        ASSERT_TRUE(test::WaitUntil([&] { return !saves.isEmpty(); }));
        EXPECT_EQ(Images(), cancel ? 0 : kLargeDrop);
        EXPECT_EQ(SavedItemCount(path), ItemCount());
    }
}

} // namespace
