/*
 * Drives a visible note editor with synthetic clicks, keys and drops, and checks the blocks it
 * ends up with and the steps left on its undo stack. Many tests load a document, act on a block
 * and compare the result as one outline string, so order and text are checked together. The
 * helpers for loading, backspace and drops flush pending events before they return, because layout
 * and contents are read straight afterwards. The import of dropped files is also checked on its
 * own, without an editor.
 */
#include "framework/notes/NoteEditorWidget.h"

#include "framework/notes/AbstractBlock.h"
#include "framework/notes/BasicBlocks.h"
#include "framework/notes/BlockToolbar.h"
#include "framework/notes/blocks/CheckListBlock.h"
#include "framework/notes/blocks/CheckListItemRow.h"
#include "framework/notes/blocks/ImageBlock.h"
#include "framework/notes/blocks/MarkdownBlock.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUrl>

using namespace hx::ui::widgets;

namespace {

class NoteEditorWidgetTest : public ::testing::Test
{
protected:
    NoteEditorWidgetTest()
    {
        // The members are constructed before this body runs, so the editor already exists here;
        // the kinds only have to be known by the time a test loads blocks.
        RegisterBasicBlocks();
        editor.resize(800, 600);
        editor.show();
    }

    /// "text:a|image|text:b": the kinds of block in order, with the plain text of each text block.
    QString Outline() const
    {
        QStringList parts;
        for (int i = 0; i < editor.GetBlockCount(); ++i) {
            AbstractBlock* block = editor.GetBlockAt(i);
            // The cast gives null for other kinds, which then add only their type name: a
            // checklist's items or an image's file do not show in the outline.
            if (auto* text = qobject_cast<MarkdownBlock*>(block))
                parts << "text:" + text->GetEditor()->toPlainText();
            else
                parts << BlockTypeName(block->GetBlockType());
        }
        return parts.join('|');
    }

    // Replaces the whole note and starts with an empty history, so a test can call it repeatedly
    // and count steps from zero each time.
    void Load(const QList<NoteDocument::SerializedBlock>& blocks)
    {
        NoteDocument document;
        document.SetBlocks(blocks);
        editor.LoadFromDocument(document);
        test::FlushEvents();
    }

    static NoteDocument::SerializedBlock Text(const QString& text) { return {BlockType::Markdown, {{"html", text}}}; }

    MarkdownBlock* TextAt(int index) const { return qobject_cast<MarkdownBlock*>(editor.GetBlockAt(index)); }

    // Presses Backspace with nothing before the cursor, where the key concerns the block above
    // instead of a character. The cursor is a copy and has to be set back to take effect. The
    // block may be gone afterwards, so look it up again by index.
    void Backspace(MarkdownBlock* block)
    {
        QTextCursor start = block->GetContentCursor();
        start.movePosition(QTextCursor::Start);
        block->SetContentCursor(start);
        QTest::keyClick(block->GetEditor(), Qt::Key_Backspace);
        test::FlushEvents();
    }

    // Plays the drag onto the widget that holds the blocks, so y is in the same coordinates as a
    // block's geometry(). Needs at least one block. Takes ownership of the data: the events only
    // refer to it, so it is deleted after both have been handled.
    void Drop(QMimeData* data, int y)
    {
        QWidget* container = editor.GetBlockAt(0)->parentWidget();
        const QPoint at(20, y);
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(container, &enter);
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(container, &drop);
        delete data;
        test::FlushEvents();
    }

    // The order of these three matters: the editor is given the group's address, and the history
    // is a reference obtained from the editor. Destruction runs the other way round, so the group
    // outlives the editor.
    QUndoGroup group;
    NoteEditorWidget editor{&group};
    QUndoStack& history = *editor.GetUndoStack();
};

TEST_F(NoteEditorWidgetTest, ShowsOneEmptyTextBlockForANoteWithoutBlocks)
{
    Load({});
    EXPECT_EQ(Outline(), "text:");
    // The empty block that stands in for a missing one is part of loading, not a step the user
    // could undo.
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(group.activeStack(), &history);
    EXPECT_EQ(editor.SaveToDocument().GetBlocks().size(), 1);
}

TEST_F(NoteEditorWidgetTest, UndoFindsItsBlockAfterAMergeBypassedTheHistory)
{
    Load({Text("a"), Text("b"), Text("c")});
    // This deletion of "c" at index 2 is the only step recorded. The merge below then turns "a"
    // and "b" into one block without a step, so index 2 no longer exists when undo puts "c" back,
    // and redo has to find "c" at index 1.
    editor.OnDeleteBlock(editor.GetBlockAt(2));
    Backspace(TextAt(1));
    EXPECT_EQ(Outline(), "text:ab");

    history.undo();
    EXPECT_EQ(Outline(), "text:ab|text:c");
    history.redo();
    EXPECT_EQ(Outline(), "text:ab");
}

TEST_F(NoteEditorWidgetTest, RedoOfAnInsertionKeepsWhatWasTypedInto)
{
    Load({Text("a")});
    editor.OnCtrlEnterPressed(editor.GetBlockAt(0));
    // The text goes into the inserted block after the insertion was recorded. One undo takes the
    // block away together with its text, and redo must bring back that text, not a new empty
    // block.
    QTest::keyClicks(TextAt(1)->GetEditor(), "typed");
    history.undo();
    EXPECT_EQ(Outline(), "text:a");
    history.redo();
    EXPECT_EQ(Outline(), "text:a|text:typed");
}

TEST_F(NoteEditorWidgetTest, BackspaceBelowAnotherKindOfBlockLosesNoText)
{
    const QString image = test::MakeImage("backspace.png");
    Load({{BlockType::Image, {{"file", image}}}, Text("keep")});
    // An image cannot take up the text of the block below, so a merge would lose "keep". Nothing
    // changes and no step is recorded.
    Backspace(TextAt(1));
    EXPECT_EQ(Outline(), "image|text:keep");
    EXPECT_EQ(history.count(), 0);

    // An empty one goes, but as a step that can be undone.
    Load({{BlockType::Image, {{"file", image}}}, Text("")});
    Backspace(TextAt(1));
    EXPECT_EQ(Outline(), "image");
    history.undo();
    EXPECT_EQ(Outline(), "image|text:");
}

TEST_F(NoteEditorWidgetTest, DeletingTheOnlyBlockLeavesAnEmptyOneAndUndoPutsItBackAbove)
{
    Load({Text("only")});
    editor.OnDeleteBlock(editor.GetBlockAt(0));
    EXPECT_EQ(Outline(), "text:");
    // The empty replacement is not part of the undone step, so it stays, and the deleted block
    // returns to index 0 above it.
    history.undo();
    EXPECT_EQ(Outline(), "text:only|text:");
}

TEST_F(NoteEditorWidgetTest, MovesBlocksByDroppingTheirOwnDrag)
{
    // Targets are counted with the dragged block still in its place: moving 0 to 3 ends at index
    // 2, and moving 1 to 1 or to 2 leaves the order as it was. Such a drop still counts as one
    // step.
    const struct {
        int from;
        int dropAtBlock; // The drop lands above this block; 3 is below the last.
        QString outline;
    } cases[] = {
        {0, 3, "text:b|text:c|text:a"},
        {2, 0, "text:c|text:a|text:b"},
        {1, 1, "text:a|text:b|text:c"},
        {1, 2, "text:a|text:b|text:c"},
    };
    for (const auto& [from, dropAtBlock, outline] : cases) {
        Load({Text("a"), Text("b"), Text("c")});
        // One pixel below a block's top edge counts as above that block, and the bottom edge of
        // the last block as below it.
        const int y = dropAtBlock < 3 ? editor.GetBlockAt(dropAtBlock)->geometry().top() + 1
                                      : editor.GetBlockAt(2)->geometry().bottom();
        Drop(editor.CreateBlockDragData(editor.GetBlockAt(from)), y);
        EXPECT_EQ(Outline(), outline) << from << " to " << dropAtBlock;
        EXPECT_EQ(history.count(), 1);
    }
}

TEST_F(NoteEditorWidgetTest, RefusesABlockDraggedFromAnotherNote)
{
    NoteEditorWidget other(nullptr);
    NoteDocument document;
    document.SetBlocks({Text("x"), Text("y")});
    other.LoadFromDocument(document);

    Load({Text("a"), Text("b")});
    // Both notes have a block at index 0, so a bare position in the drag data would pass for "a"
    // and move it below "b". The data has to tell which note it came from.
    Drop(other.CreateBlockDragData(other.GetBlockAt(0)), editor.GetBlockAt(1)->geometry().bottom());
    EXPECT_EQ(Outline(), "text:a|text:b");
    EXPECT_EQ(history.count(), 0);
}

TEST_F(NoteEditorWidgetTest, TurnsDroppedFilesIntoBlocksOneStepEach)
{
    const QString folder = test::ScratchPath("drop-content");
    QDir().mkpath(folder);
    editor.SetContentBaseDir(folder);
    // Only the first three become blocks: a file that does not exist and an address that is not
    // local are passed over. The kind follows from the extension in either case, as b.GIF shows,
    // and not from the content, as the flac file holds plain text.
    const QList<QUrl> urls = {QUrl::fromLocalFile(test::MakeImage("drop/a.png")),
                              QUrl::fromLocalFile(test::MakeGif("drop/b.GIF", 2)),
                              QUrl::fromLocalFile(test::WriteFile("drop/c.flac", "not sound")),
                              QUrl::fromLocalFile(test::ScratchPath("drop/missing.png")), QUrl("https://a.b/c.png")};
    Load({Text("a"), Text("b")});

    auto* data = new QMimeData;
    data->setUrls(urls);
    Drop(data, editor.GetBlockAt(1)->geometry().top() + 1);
    EXPECT_EQ(Outline(), "text:a|image|gif|audio|text:b");
    EXPECT_EQ(history.count(), 3);

    // Copied into the content folder, named by where they came from.
    const QString file = editor.SaveToDocument().GetBlocks()[1].data.value("file").toString();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(folder).absolutePath());
    EXPECT_EQ(test::ReadFile(file), test::ReadFile(urls[0].toLocalFile()));

    // Each file was its own step, so one undo takes back only the last one, the audio block.
    history.undo();
    EXPECT_EQ(Outline(), "text:a|image|gif|text:b");
}

TEST_F(NoteEditorWidgetTest, ShowsPicturesOfTheNotesHtmlOnlyFromPlainFilesOfASensibleSize)
{
    const QString small = test::MakeImage("html/small.png", {40, 30});
    // Read to its end, as a device or a pipe would be, it would take all memory.
    const QString huge = test::ScratchPath("html/huge.png");
    {
        // 200 << 20 is 209,715,200 bytes, or 200 MiB. resize() sets that length without the test
        // having to build the content in memory.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(200) << 20));
    }
    const QString html = QString("<p>a<img src=\"%1\"><img src=\"%2\"></p>").arg(small, huge);
    Load({{BlockType::Markdown, {{"html", html}}},
          {BlockType::Checklist, {{"items", QJsonArray{QJsonObject{{"html", html}}}}}}});
    ASSERT_EQ(editor.GetBlockCount(), 2);
    // A text block and a checklist row each have a document of their own that loads pictures, so
    // the same HTML is checked in both.
    const QList<QTextDocument*> documents{
        TextAt(0)->GetEditor()->document(),
        qobject_cast<CheckListBlock*>(editor.GetBlockAt(1))->GetRow(0)->GetEditor()->document()};
    // A document may hold an image resource as a pixmap, an image or the undecoded bytes, so all
    // three are brought to a QImage before the size is compared.
    const auto imageOf = [](const QVariant& held) {
        if (held.userType() == QMetaType::QPixmap)
            return held.value<QPixmap>().toImage();
        return held.userType() == QMetaType::QImage ? held.value<QImage>() : QImage::fromData(held.toByteArray());
    };
    for (QTextDocument* document : documents) {
        EXPECT_EQ(imageOf(document->resource(QTextDocument::ImageResource, QUrl(small))).size(), QSize(40, 30));
        // A picture that was not loaded gives an empty array, far below this limit of 1 MiB; the
        // whole file would be two hundred times over it.
        EXPECT_LT(document->resource(QTextDocument::ImageResource, QUrl(huge)).toByteArray().size(), 1 << 20);
    }
}

TEST_F(NoteEditorWidgetTest, ItsTextsFollowALanguageChange)
{
    class German : public QTranslator
    {
    public:
        QString translate(const char*, const char* source, const char*, int) const override
        {
            static const QHash<QByteArray, QString> words{{"Untitled", "Ohne Titel"},
                                                          {"Undo", "Rückgängig"},
                                                          {"Redo", "Wiederholen"},
                                                          {"Add block", "Block hinzufügen"},
                                                          {"Drag to reorder", "Ziehen"}};
            // A null string tells Qt that this translator has no entry, and the source text is
            // shown. The long placeholder is matched by its beginning only.
            if (const QString word = words.value(source); !word.isEmpty())
                return word;
            return QByteArray(source).startsWith("Start typing") ? QStringLiteral("Tippen") : QString();
        }
        // A QTranslator without a loaded file calls itself empty, and Qt then sends no language
        // change when it is installed.
        bool isEmpty() const override { return false; }
    };
    Load({Text("")});
    MarkdownBlock* text = TextAt(0);
    const auto shown = [&] {
        return QStringList{editor.GetTitleField()->placeholderText(), text->GetDragHandle()->toolTip(),
                           text->GetAddButton()->toolTip(), text->GetEditor()->placeholderText()};
    };
    EXPECT_EQ(shown(), (QStringList{"Untitled", "Drag to reorder", "Add block", text->GetEditor()->placeholderText()}));

    German german;
    QCoreApplication::installTranslator(&german);
    // Declared after the translator, so it runs first and uninstalls it while it still exists,
    // even if the test ends early.
    const auto removeGerman = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    // The language change reaches the widgets through the event loop, so the new texts are waited
    // for.
    EXPECT_TRUE(test::WaitUntil([&] {
        return shown() == QStringList{"Ohne Titel", "Ziehen", "Block hinzufügen", "Tippen"};
    })) << shown().join('|').toStdString();
    QStringList tips;
    for (const auto* button : editor.findChildren<hx::ui::components::IconButton*>())
        tips << button->toolTip();
    EXPECT_TRUE(tips.contains("Rückgängig") && tips.contains("Wiederholen")) << tips.join('|').toStdString();
}

TEST(ImportNoteDropFile, CopiesOnlyFilesFromOutsideTheFolder)
{
    const QString folder = test::ScratchPath("import");
    QDir().mkpath(folder);
    const QString inside = test::WriteFile("import/in.png", "in");
    const QString outside = test::WriteFile("elsewhere/out.png", "out");

    // These three come back unchanged: a file already in the folder, any file when no folder is
    // set, and a relative path.
    EXPECT_EQ(ImportNoteDropFile(inside, folder), inside);
    EXPECT_EQ(ImportNoteDropFile(outside, ""), outside);
    EXPECT_EQ(ImportNoteDropFile("relative.png", folder), "relative.png");
    const QString copy = ImportNoteDropFile(outside, folder);
    EXPECT_TRUE(copy.startsWith(folder)) << copy;
    EXPECT_TRUE(copy.endsWith(".png"));
    EXPECT_EQ(test::ReadFile(copy), "out");
    // Importing the same file again gives the same path, so repeated drops do not pile up copies.
    EXPECT_EQ(ImportNoteDropFile(outside, folder), copy);
}

TEST_F(NoteEditorWidgetTest, ShowsTheHeaderOnlyWhileThePointerIsInside)
{
    Load({Text("a")});
    AbstractBlock* block = editor.GetBlockAt(0);
    // While transparent for the mouse, the handle and the button let clicks through to what lies
    // beneath. The events are sent by hand, so the real pointer plays no part.
    EXPECT_TRUE(block->GetDragHandle()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(block, &enter);
    EXPECT_FALSE(block->GetDragHandle()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(block->GetAddButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(block, &leave);
    EXPECT_TRUE(block->GetAddButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The formatting bar is one for the editor's text blocks: a block that was active before no longer takes its formats.
TEST_F(NoteEditorWidgetTest, TheFormattingBarActsOnlyOnTheActiveBlock)
{
    Load({Text("one"), Text("two")});
    const auto formatByBar = [this](int index, const char* toolTip) {
        MarkdownBlock* block = TextAt(index);
        // The click makes the block active and has to come before the selection, which it would
        // clear.
        QTest::mouseClick(block->GetEditor()->viewport(), Qt::LeftButton);
        test::FlushEvents();
        QTextCursor all = block->GetContentCursor();
        all.select(QTextCursor::Document);
        block->SetContentCursor(all);
        QWidget* bar = editor.GetBlockToolbar()->GetToolbarWidget();
        // Inside a lambda this returns only from the lambda; the test itself goes on to its
        // expectations.
        ASSERT_TRUE(bar && bar->isVisible());
        QTest::mouseClick(test::ByToolTip(*bar, toolTip), Qt::LeftButton);
        test::FlushEvents();
    };
    const auto format = [this](int index) {
        QTextCursor probe(TextAt(index)->GetEditor()->document());
        // charFormat() describes the character before the position, here the second letter of
        // "one" or "two".
        probe.setPosition(2);
        const QTextCharFormat shown = probe.charFormat();
        return QString(shown.fontWeight() == QFont::Bold ? "b" : "") + (shown.fontItalic() ? "i" : "") +
               (shown.fontUnderline() ? "u" : "");
    };
    formatByBar(0, "Bold");
    EXPECT_EQ(format(0) + "|" + format(1), "b|");
    formatByBar(1, "Italic");
    EXPECT_EQ(format(0) + "|" + format(1), "b|i");
    // Going back to the first block adds to its bold and leaves the second italic only, so the bar
    // follows the active block in both directions.
    formatByBar(0, "Underline");
    EXPECT_EQ(format(0) + "|" + format(1), "bu|i");
}

} // namespace
