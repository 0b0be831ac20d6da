/*
 * Builds the context menu of the canvas's current state and compares it as one line of text, with
 * separators in brackets, so that both the choice of entries and their order are pinned. The cases
 * are an empty selection, pictures alone, together and grouped, and videos by their codec. The
 * fixture registers the actions beforehand, each with its bare name as its text.
 */
#include "app/canvas/statemachine/CanvasState.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/ItemGroup.h"
#include "framework/input/InputManager.h"
#include "tests/support/CanvasFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

class ContextMenuTest : public test::CanvasFixture
{
protected:
    /// A few of the window's actions; the menu leaves the others out.
    ContextMenuTest()
    {
        for (const QString name : {"paste", "undo", "copy", "copy_file_path", "crop", "compare_media", "group",
                                   "ungroup", "normalize_selected", "pack_board", "go_to_home", "preferences"}) {
            auto* action = new QAction(name, &canvas);
            action->setObjectName("action_" + name);
            hx::input::InputManager::Get()->RegisterAction(action);
        }
    }

    // Builds a new menu at each call, so the result follows the present selection, clipboard and
    // canvas mode. A separator without a title comes out as [].
    QString Entries()
    {
        QMenu menu;
        EXPECT_TRUE(canvas.GetCurrentState()->BuildContextMenu(&menu, &canvas));
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isSeparator() ? '[' + action->text() + ']' : action->text());
        return texts.join(' ');
    }
};

TEST_F(ContextMenuTest, WithoutASelectionItIsAboutTheBoard)
{
    // Nothing that needs a selection is listed, and paste is missing until the clipboard holds
    // something.
    EXPECT_EQ(Entries(), "[Edit] undo [View] [Tools] pack_board [] preferences");
    QGuiApplication::clipboard()->setText("something");
    canvas.OnWindowFramelessChanged(true);
    EXPECT_EQ(Entries(), "go_to_home [Edit] paste undo [View] [Tools] pack_board [] preferences");
    canvas.SetReadOnly(true);
    EXPECT_EQ(Entries(), "go_to_home [Tools] pack_board [View] [] preferences");
}

TEST_F(ContextMenuTest, TheKindOfTheSelectionChoosesTheEntries)
{
    BaseRectItem* gif = Add<GifItem>({100, 100, 100, 100});
    BaseRectItem* image = Add<ImageItem>({150, 100, 100, 100});
    // The point lies in both pictures, which span x from 100 to 200 and from 150 to 250. The GIF
    // alone ends up selected.
    mouse.MoveTo({170, 150});
    EXPECT_EQ(Entries(), "[File] [Edit] copy [Tools] copy_file_path crop [Selection] group [Transform] [Composition]");
    EXPECT_EQ(SelectedUids(), QSet{gif->GetUID()});

    Select({gif, image});
    EXPECT_EQ(Entries(), "[File] copy_file_path [Edit] copy [Tools] compare_media [Selection] group [Transform] "
                         "normalize_selected [Composition]");

    Select({AddGroup({gif, image})});
    EXPECT_EQ(Entries(), "[Edit] copy [Selection] ungroup [Transform] [Composition]");
}

TEST_F(ContextMenuTest, OnlyVideosThatAreNotH264OfferReencoding)
{
    auto* first = Add<VideoItem>();
    auto* second = Add<VideoItem>();
    first->SetCodecName("h264");
    second->SetCodecName("vp9");

    Select({first});
    EXPECT_FALSE(Entries().contains("Re-encode"));
    Select({second});
    EXPECT_TRUE(Entries().contains("Re-encode [Selection]"));
    // One video in another codec is enough for the entry, which then speaks of all.
    Select({first, second});
    EXPECT_TRUE(Entries().contains("Re-encode all to H.264 [Selection]"));
}

} // namespace
