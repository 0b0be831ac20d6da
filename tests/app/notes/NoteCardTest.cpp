/*
 * Checks what a note's card on the board shows by painting it into an image and counting pixels,
 * and by reading its title and its saved record. The fixture lends NoteItem a store through a
 * static setter, so cards, editor windows and tests work on the same note files. A test changes a
 * note through its window or through the store and then looks at the cards again. Paint renders a
 * card, PreviewPixels counts matching pixels below the title in that rendering, and IsDark picks
 * out the text.
 */
#include "app/items/ItemRecordKeys.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "framework/notes/NoteEditorWidget.h"
#include "framework/notes/blocks/MarkdownBlock.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/MediaFixtures.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPainter>

using hx::ui::widgets::BlockType;
using hx::ui::widgets::MarkdownBlock;
using hx::ui::widgets::NoteDocument;
using hx::ui::widgets::NoteEditorWidget;

namespace {

class NoteCardTest : public test::BoardCanvasFixture
{
protected:
    // Rows above this hold the title, so leaving them out keeps its ink from counting as preview.
    static constexpr int kBelowTitlePx = 40;

    NoteCardTest() { NoteItem::SetNoteStorage(&notes); }
    ~NoteCardTest() override
    {
        // The windows and their pending events may still use the store, so they go before the
        // pointer is cleared and the member destroyed.
        NoteEditorWindow::CloseAll();
        test::FlushEvents();
        NoteItem::SetNoteStorage(nullptr);
    }

    /// The card as painted at scale 1.
    static QImage Paint(NoteItem& card)
    {
        QImage image(card.rect().size().toSize(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; the fill makes unpainted places read as
        // transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        card.paint(&painter, nullptr, nullptr);
        return image;
    }

    /// Pixels below a one-line title, above the fold, that match.
    static int PreviewPixels(NoteItem& card, const std::function<bool(QColor)>& matches)
    {
        const QImage image = Paint(card);
        int count = 0;
        // On a card of 200 by 200 this scans rows 40 to 175 and columns 8 to 191, clear of the
        // border and the fold.
        for (int y = kBelowTitlePx; y < image.height() - 24; ++y) {
            for (int x = 8; x < image.width() - 8; ++x)
                count += matches(image.pixelColor(x, y)) ? 1 : 0;
        }
        return count;
    }

    // Transparent black also has lightness 0, so the alpha test is what keeps unpainted pixels
    // from counting as ink.
    static bool IsDark(QColor colour) { return colour.alpha() == 255 && colour.lightness() < 60; }

    NoteStorage notes{project.GetContentFolder().filePath("notes")};
};

TEST_F(NoteCardTest, ADraggedOutCardOpensItsNoteAndEveryCardShowsWhatWasWritten)
{
    board.OnStartCreatingNoteItemWithMouseDrag();
    mouse.Drag({100, 100}, {300, 300});
    ASSERT_EQ(ItemsOf<NoteItem>().size(), 1);
    NoteItem* first = ItemsOf<NoteItem>().at(0);
    const QUuid id = first->GetNoteId();
    ASSERT_FALSE(id.isNull());
    NoteEditorWindow* window = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] { return (window = NoteEditorWindow::Find(id, notes)) != nullptr; }));
    auto* second = Add<NoteItem>({400, 100, 200, 200});
    second->SetNoteId(id);
    // The note is still empty, which gives the baseline: dark pixels found later come from the
    // text typed below.
    EXPECT_EQ(PreviewPixels(*second, IsDark), 0);

    auto* editor = window->findChild<NoteEditorWidget*>();
    editor->GetTitleField()->setText("Palette");
    auto* text = qobject_cast<MarkdownBlock*>(editor->GetBlockAt(0));
    ASSERT_TRUE(text);
    QTest::keyClicks(text->GetEditor(), "warm ");
    // Ctrl+B between the words makes what follows bold, which the stored HTML has to show as
    // weight 700.
    QTest::keyClick(text->GetEditor(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(text->GetEditor(), "ochre");
    window->close();
    test::FlushEvents();

    const QList<NoteDocument::SerializedBlock> blocks = notes.LoadNote(id).GetBlocks();
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].type, BlockType::Markdown);
    const QString html = blocks[0].data["html"].toString();
    EXPECT_TRUE(html.contains("warm") && html.contains("ochre") && html.contains("font-weight:700")) << html;
    for (NoteItem* card : {first, second}) {
        EXPECT_EQ(card->GetDisplayTitle(), "Palette");
        EXPECT_GT(PreviewPixels(*card, IsDark), 20) << "the text below the title";
    }

    // What a card shows was read when the note changed: painting reads no file.
    ASSERT_TRUE(QFile::remove(notes.NoteFilePath(id)));
    EXPECT_GT(PreviewPixels(*second, IsDark), 20);
}

// The title is the note's, in its file: a card's record keeps no copy of it, which a retitle in the note's window would
// change at no step of the board's. Boards written before hold one, which stands only where no note gives a title.
TEST_F(NoteCardTest, TheRecordKeepsNoCopyOfTheTitleAndOneWrittenBeforeStandsWhereNoNoteGivesOne)
{
    const QUuid id = notes.CreateNote("Palette");
    auto* card = Add<NoteItem>({0, 0, 200, 100});
    card->SetNoteId(id);
    ASSERT_EQ(card->GetDisplayTitle(), "Palette");
    const QJsonObject record = card->Serialize();
    const QJsonArray entries = record[itemrecord::kProperties].toArray();
    EXPECT_TRUE(std::ranges::none_of(
        entries, [](const QJsonValue& entry) { return entry[itemrecord::kName].toString() == "displayTitle"; }));

    // Takes the record by value and puts the array back at the end, since toArray returns a copy
    // and appending to it leaves the record as it was.
    const auto writtenBefore = [](QJsonObject written) {
        QJsonArray properties = written[itemrecord::kProperties].toArray();
        properties.append(QJsonObject{{itemrecord::kType, "QString"},
                                      {itemrecord::kName, "displayTitle"},
                                      {itemrecord::kAction, itemrecord::kActionNone},
                                      {itemrecord::kValue, "Old copy"}});
        written[itemrecord::kProperties] = properties;
        return written;
    };
    const QJsonObject withNote = writtenBefore(record);
    const QJsonObject withoutNote = writtenBefore(NoteItem().Serialize());
    const struct {
        const char* what;
        const QJsonObject& record;
        bool withStore;
        const char* title;
    } cases[] = {
        {"the note's title", withNote, true, "Palette"},
        {"no store to read the note from", withNote, false, "Old copy"},
        {"a card without a note", withoutNote, true, "Old copy"},
    };
    for (const auto& [what, read, withStore, title] : cases) {
        // The store is shared by the whole class, so it is set before the card is loaded; with a
        // null store the card has to fall back on the title in its record.
        NoteItem::SetNoteStorage(withStore ? &notes : nullptr);
        NoteItem loaded;
        loaded.Deserialize(read, true, true);
        EXPECT_EQ(loaded.GetDisplayTitle(), title) << what;
    }
    // The last case happens to leave the store set; doing it here keeps that independent of the
    // order of the cases.
    NoteItem::SetNoteStorage(&notes);
}

TEST_F(NoteCardTest, AnImagePreviewArrivesFromTheCacheAfterTheFirstPaint)
{
    const QUuid id = notes.CreateNote("Swatch");
    NoteDocument document = notes.LoadNote(id);
    document.SetBlocks({{BlockType::Image, {{"file", test::MakeImage("card-preview.png", {80, 40}, Qt::blue)}}}});
    ASSERT_TRUE(notes.SaveNote(id, document));
    auto* card = Add<NoteItem>({0, 0, 200, 200});
    card->SetNoteId(id);

    const auto isBlue = [](QColor colour) { return colour.blue() > 200 && colour.red() < 60; };
    EXPECT_EQ(PreviewPixels(*card, isBlue), 0) << "nothing until the cache has it";
    // Polling paints the card again until the loaded picture shows, so the test does not depend on
    // how long loading takes.
    EXPECT_TRUE(test::WaitUntil([&] { return PreviewPixels(*card, isBlue) > 100; }));
}

// A new note's title was cut where the card is small on screen: "Untitled Note" lost the lower half of its second
// line, and in Russian only part of "Заметка без названия" showed.
TEST_F(NoteCardTest, ANewCardShowsItsWholeTitleAtEveryZoom)
{
    auto* card = Add<NoteItem>({0, 0, 200, 100});
    card->Deserialize(NoteItem::CreateJsonData(QUuid::createUuid(), {0, 0}), true, true);
    ASSERT_EQ(card->GetDisplayTitle(), "Untitled Note");
    for (const QString& title : {QString("Untitled Note"), QString("Заметка без названия")}) {
        card->SetDisplayTitle(title);
        for (const qreal zoom : {1.0, 0.5, 0.4}) {
            const QSize onScreen = (QSizeF(200, 100) * zoom).toSize();
            QImage image(onScreen, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            // The card is painted through a scaled painter, as in a zoomed view: at 0.4 a card of
            // 200 by 100 covers 80 by 40 pixels.
            painter.scale(zoom, zoom);
            card->paint(&painter, nullptr, nullptr);
            painter.end();
            // The title's rectangle ends 8 pixels above the card's bottom; a line cut there leaves ink on its last row.
            int inkOnLastRow = 0;
            int ink = 0;
            for (int x = 8; x < onScreen.width() - 28; ++x) {
                // For image heights of 100, 50 and 40 this is row 91, 41 and 31.
                inkOnLastRow += IsDark(image.pixelColor(x, onScreen.height() - 9));
                for (int y = 8; y < onScreen.height() - 8; ++y)
                    ink += IsDark(image.pixelColor(x, y));
            }
            EXPECT_EQ(inkOnLastRow, 0) << title.toStdString() << " at " << zoom;
            // Without this, a card that painted no title at all would pass the check above.
            EXPECT_GT(ink, 30) << title.toStdString() << " at " << zoom;
        }
    }
}

} // namespace
