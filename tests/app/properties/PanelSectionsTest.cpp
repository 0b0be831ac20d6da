/*
 * Selects items on a canvas, has the properties panel fill itself from that selection, and checks
 * what the panel shows and what its buttons change. The fixture's helpers build items that need
 * more than a rectangle, wait for media to be read and find widgets that do not fit their row. One
 * test runs a table of item kinds through the panel; the others press a button for a single card
 * and compare the card, the undo stack and the notes or files behind it. An item has to be on the
 * canvas before it can be selected.
 */
#include "app/identifiers/Settings.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/properties/PlaybackControlsPanel.h"
#include "app/properties/editors/ItemEditors.h"
#include "framework/fileutils/FileUtils.h"
#include "tests/app/properties/ProjectPanelFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/WidgetInput.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QTest>

namespace {

class PanelSections : public test::ProjectPanelFixture
{
protected:
    /// A note's window holds on to the board's undo group.
    ~PanelSections() override
    {
        // This body runs before the storage member and the base fixture are destroyed, so the
        // windows close, and the events this leaves are handled, while both still exist.
        NoteEditorWindow::CloseAll();
        test::FlushEvents();
    }

    template <typename Item>
    Item* AddRecord(const QJsonObject& record)
    {
        // The strong reference from lock() ends with this statement, so the returned pointer is
        // valid only as long as the canvas keeps the item. A record that yields another kind of
        // item gives null, which the table test checks for.
        return qobject_cast<Item*>(canvas.AddItem(canvas.CreateItem(record)).lock().data());
    }

    /// Waits until a file's item has read its file.
    template <typename Item>
    Item* AddMedia(const QString& path)
    {
        // Reading goes on after the item is added, and a frame count above zero marks its end. A
        // timeout is recorded as a failure, but the item is still returned.
        auto* item = AddFile<Item>(path, kAt.topLeft());
        EXPECT_TRUE(test::WaitUntil([item] { return item->GetNumFrames() > 0; })) << path;
        return item;
    }

    BaseRectItem* AddLine()
    {
        auto* line = Add<LineItem>();
        // The line gets its place from its two ends, here the corners of kAt: (300, 250) and, as
        // QRectF adds the full size, (460, 370).
        line->SetControlPoint(0, kAt.topLeft());
        line->SetControlPoint(1, kAt.bottomRight());
        return line;
    }

    BaseRectItem* AddEdge()
    {
        BaseRectItem* from = AddBox({0, 0, 100, 100});
        BaseRectItem* to = AddBox({600, 400, 100, 100});
        auto* edge = Add<EdgeItem>();
        // The ends are tied to the boxes by id, so both boxes have to be on the canvas first. Only
        // the edge is returned, which keeps the boxes out of the selection.
        edge->SetEndpointAnchored(0, from->GetUID(), edgeutils::Right);
        edge->SetEndpointAnchored(1, to->GetUID(), edgeutils::Left);
        return edge;
    }

    BaseRectItem* AddSvg(bool drawing)
    {
        const QString path = test::WriteFile(drawing ? "drawing.svg" : "file.svg",
                                             R"(<svg width="160" height="120"><path d="M10 10 L150 110" )"
                                             R"(stroke="white" stroke-width="4"/></svg>)");
        auto* svg = AddRecord<SvgItem>(SvgItem::CreateJsonFromLocalFile(QUuid::createUuid(), path, kAt.topLeft()));
        svg->SetIsDrawing(drawing);
        return svg;
    }

    BaseRectItem* AddLinkedPortal()
    {
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();
        // The two records carry the same ids in swapped order, so that each names the other. The
        // partner goes in first and is already on the board when the returned portal is made.
        AddRecord<PortalItem>(PortalItem::CreateJsonData(b, a, PortalItem::PortalVariantB, {650, 450}));
        return AddRecord<PortalItem>(PortalItem::CreateJsonData(a, b, PortalItem::PortalVariantA, kAt.topLeft()));
    }

    /// Widgets in the panel's row that are cut off or squeezed below the size they ask for.
    static QStringList Clipped(const QWidget& panel)
    {
        QStringList clipped;
        const QLayout* row = panel.layout();
        for (int i = 0; i < row->count(); ++i) {
            const QWidget* widget = row->itemAt(i)->widget();
            // Spacers in the layout have no widget. isHidden() is true just for widgets that were
            // hidden themselves, whereas isVisible() would also be false for every widget of a
            // hidden panel.
            if (!widget || widget->isHidden())
                continue;
            // A widget of fixed size asks for nothing more.
            const QSize wanted = widget->minimumSize().isEmpty() ? widget->minimumSizeHint() : widget->minimumSize();
            // QSize::isEmpty() needs only one side at zero: a widget with a minimum of 0 x 32 is
            // measured by its hint, one of 24 x 24 by that minimum. Without a layout or a hint of
            // its own a widget wants -1 x -1, which it cannot fall short of.
            if (!panel.rect().contains(widget->geometry()) || widget->height() < wanted.height() ||
                widget->width() < wanted.width())
                clipped << widget->metaObject()->className();
        }
        return clipped;
    }

    // Items that take a rectangle use all of it; those made from files use its top left corner and
    // bring their own size.
    static constexpr QRectF kAt{300, 250, 160, 120};
    NoteStorage storage{test::ScratchPath("notes")};
};

TEST_F(PanelSections, EveryKindOfItemShowsAWholePanelAndFillingRecordsNothing)
{
    const struct {
        const char* name;
        // Functions rather than finished items, because each kind is made only after the board was
        // loaded afresh in its round of the loop.
        std::function<QList<BaseRectItem*>()> add;
    } kinds[] = {
        {"text",
         [&] {
             auto* text = Add<TextItem>(kAt);
             text->SetHTML("Words");
             return QList<BaseRectItem*>{text};
         }},
        {"line", [&] { return QList{AddLine()}; }},
        {"edge", [&] { return QList{AddEdge()}; }},
        {"image", [&] { return QList<BaseRectItem*>{AddFile<ImageItem>(test::MakeImage("a.png"), kAt.topLeft())}; }},
        {"group",
         [&] {
             return QList<BaseRectItem*>{AddGroup({AddBox(kAt), AddBox(kAt.translated(40, 40))})};
         }},
        {"gif", [&] { return QList<BaseRectItem*>{AddMedia<GifItem>(test::MakeGif("a.gif"))}; }},
        {"video", [&] { return QList<BaseRectItem*>{AddMedia<VideoItem>(test::MakeVideo("a.mp4"))}; }},
        {"audio", [&] { return QList<BaseRectItem*>{AddMedia<AudioItem>(test::MakeAudio("a.wav"))}; }},
        {"pdf", [&] { return QList<BaseRectItem*>{AddMedia<PdfItem>(test::MakePdf("a.pdf", 3))}; }},
        {"svg", [&] { return QList{AddSvg(false)}; }},
        {"drawings",
         [&] {
             return QList{AddSvg(true), AddSvg(true)};
         }},
        {"shape", [&] { return QList<BaseRectItem*>{Add<ShapeItem>(kAt)}; }},
        {"swatch", [&] { return QList<BaseRectItem*>{Add<ColorSwatchItem>(kAt)}; }},
        {"note", [&] { return QList<BaseRectItem*>{Add<NoteItem>(kAt)}; }},
        {"todo", [&] { return QList<BaseRectItem*>{Add<TodoItem>(kAt)}; }},
        {"portal", [&] { return QList{AddLinkedPortal()}; }},
        {"weblink", [&] { return QList<BaseRectItem*>{Add<WebLinkItem>(kAt)}; }},
        {"mixed",
         [&] {
             return QList<BaseRectItem*>{Add<ShapeItem>(kAt), Add<ColorSwatchItem>(kAt)};
         }},
    };
    const auto* dedicated = canvas.findChild<PlaybackControlsPanel*>();
    for (const auto& [name, add] : kinds) {
        Load({});
        const QList<BaseRectItem*> items = add();
        // Stops the whole test, not just this round: the items are used through their pointers
        // from here on.
        ASSERT_FALSE(items.contains(nullptr)) << name;
        // Cleared after the items are made and before they are selected, so a step counted below
        // can only come from filling the panel, for example from an editor that takes its initial
        // value for an edit.
        undoStack.clear();
        SelectAndFill(items);

        ASSERT_TRUE(Panel().isVisible()) << name;
        EXPECT_EQ(undoStack.count(), 0) << name;
        EXPECT_TRUE(canvas.rect().contains(Panel().geometry())) << name;
        EXPECT_EQ(Clipped(Panel()), QStringList()) << name;
        test::SaveScreenshot(&Panel(), QString("properties-%1").arg(name));
        // Not every selection brings up the playback panel, so it is checked only where it shows.
        if (dedicated->isVisible()) {
            EXPECT_EQ(Clipped(*dedicated), QStringList()) << name;
            EXPECT_TRUE(canvas.rect().contains(dedicated->geometry())) << name;
            test::SaveScreenshot(const_cast<PlaybackControlsPanel*>(dedicated), QString("playback-%1").arg(name));
        }
    }
}

TEST_F(PanelSections, EditingACardWithoutANoteGivesItOneAsAnUndoStep)
{
    canvas.SetNoteStorage(&storage);
    auto* card = Add<NoteItem>(kAt);
    SelectAndFill({card});
    auto* editor = Panel().findChild<NoteItemEditor*>();
    ASSERT_TRUE(editor->isVisible());

    // A board that must not change gets no note, and there is none to open.
    canvas.SetReadOnly(true);
    // Emitting the signal stands for the press and runs the connected code directly, so the card
    // and the storage can be compared on the next lines.
    emit editor->editClicked();
    EXPECT_TRUE(card->GetNoteId().isNull());
    EXPECT_TRUE(storage.ListNoteIds().isEmpty());
    canvas.SetReadOnly(false);

    emit editor->editClicked();
    const QUuid id = card->GetNoteId();
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(storage.GetNoteTitle(id), "Untitled Note");
    // The new note id on the card is the one step, and it moves the stack off its clean state, so
    // the board counts as changed.
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_FALSE(undoStack.isClean());
    EXPECT_NE(NoteEditorWindow::Find(id, storage), nullptr);

    // A second press opens the same note.
    emit editor->editClicked();
    EXPECT_EQ(card->GetNoteId(), id);
    EXPECT_EQ(storage.ListNoteIds(), QList{id});
    EXPECT_EQ(undoStack.count(), 1);

    // On a board that must not change, the note shows and cannot be changed, whether its window was open then or not.
    canvas.SetReadOnly(true);
    EXPECT_TRUE(NoteEditorWindow::Find(id, storage)->IsReadOnly());
    // The open window has just been seen to turn read-only. Closing it and handling the pending
    // events makes the next press open a new one, which has to start read-only.
    NoteEditorWindow::CloseAll();
    test::FlushEvents();
    emit editor->editClicked();
    ASSERT_NE(NoteEditorWindow::Find(id, storage), nullptr);
    EXPECT_TRUE(NoteEditorWindow::Find(id, storage)->IsReadOnly());
    canvas.SetReadOnly(false);
    // The lock follows the board both ways: the window opened while it was on becomes editable
    // without being opened again.
    EXPECT_FALSE(NoteEditorWindow::Find(id, storage)->IsReadOnly());
}

// Where pictures are to be copied into the project, the panel still kept the path of the chosen file, which a picture
// dropped on the card is not: once that file was moved or deleted, the card had no picture.
TEST_F(PanelSections, ACardsChosenPictureIsCopiedInAsADroppedOneIs)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    auto* card = Add<WebLinkItem>(kAt);
    SelectAndFill({card});
    const QString picture = test::MakeImage("chosen.png");
    test::ScriptedDesktop desktop;
    // The answer has to be in place before the click, which asks for the file and has set the
    // picture by the time it returns.
    desktop.AnswerFileDialog(picture);
    auto* replace = test::ByToolTip(Panel(), "Replace preview image");
    ASSERT_TRUE(replace && replace->isVisible());
    QTest::mouseClick(replace, Qt::LeftButton);

    ASSERT_EQ(desktop.Prompts().size(), 1);
    const QString kept = card->GetPreviewImagePath();
    EXPECT_TRUE(hx::fileutils::IsPathInsideFolder(project.GetContentFolder().absolutePath(), kept)) << kept;
    // With the source gone, an image that still loads from the kept path proves that the file
    // itself was copied, not just its path rewritten.
    ASSERT_TRUE(QFile::remove(picture));
    EXPECT_FALSE(QImage(kept).isNull());
    EXPECT_TRUE(card->IsCustomImage());
    // One undo takes the card back to having no picture, so the choice was recorded as a step.
    undoStack.undo();
    EXPECT_TRUE(card->GetPreviewImagePath().isEmpty());
}

} // namespace
