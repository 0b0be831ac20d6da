#include "app/items/content/TextItem.h"

#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/structure/LineItem.h"
#include "app/shell/events/TextFormatChangeEvent.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

class TextItemTest : public test::CanvasFixture
{
protected:
    TextItem* AddText(const QString& html, const QRectF& sceneRect = {100, 100, 300, 120})
    {
        auto* text = Add<TextItem>();
        if (!html.isEmpty())
            text->SetHTML(html);
        Place(*text, sceneRect);
        return text;
    }
    void Edit(TextItem* text, bool selectAll)
    {
        SetPreference(Settings::Categories::ITEMS, Settings::Items::SELECT_NOTE_TEXT_ON_EDIT, selectAll);
        mouse.MoveTo(text->sceneBoundingRect().bottomRight());
        text->StartEditing();
    }
    void Type(const QString& keys) { QTest::keyClicks(&canvas, keys); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&canvas, key, modifiers); }
    void ExpectNoEditOpen()
    {
        EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
        EXPECT_FALSE(canvas.AreUIActionsDisabled());
    }
};

class FormatListener : public QObject
{
public:
    std::optional<QTextCharFormat> format;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == TextFormatChangeEvent::type())
            format = static_cast<TextFormatChangeEvent*>(event)->format();
        return false;
    }
};

TEST_F(TextItemTest, DoubleClickEditsAndKeysOnlyTypeUntilEscapeCommits)
{
    TextItem* text = AddText({});
    AddBox({2000, 2000, 50, 50});
    mouse.DoubleClick({200, 115});
    ASSERT_TRUE(text->IsEditing());
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::TEXT_EDITING);

    Type("1 a");
    // Below the text, where the editor is not.
    mouse.DoubleClick({200, 200});
    Type("b");
    Key(Qt::Key_Escape);

    EXPECT_EQ(text->ToPlainText(), "1 ab");
    EXPECT_EQ(text->GetCharFormatAtTheBeginningOfDocument().foreground().color(), QColor(Qt::white));
    EXPECT_EQ(canvas.ViewScale(), 1);
    EXPECT_FALSE(text->isSelected() || text->IsEditing() || text->IsTranslationLocked());
    ExpectNoEditOpen();
    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(text->ToPlainText(), "");
}

// Three edits of one text, each begun and ended apart, were one step: one Ctrl+Z took all three back.
TEST_F(TextItemTest, OnlyChangesAreStepsAndEachEditIsOne)
{
    TextItem* first = AddText("a");
    TextItem* second = AddText("x", {450, 100, 200, 100});
    const struct {
        TextItem* item;
        const char* typed;
        int steps;
    } edits[] = {{first, "", 0}, {first, "b", 1}, {first, "c", 2}, {second, "y", 3}};
    for (const auto& [item, typed, steps] : edits) {
        Edit(item, false);
        Type(typed);
        item->CommitEditing();
        EXPECT_EQ(undoStack.count(), steps) << typed;
    }
    EXPECT_EQ(first->ToPlainText(), "abc");
    undoStack.setIndex(1);
    EXPECT_EQ(first->ToPlainText(), "ab");
    undoStack.setIndex(0);
    EXPECT_EQ(first->ToPlainText() + second->ToPlainText(), "ax");
}

TEST_F(TextItemTest, CancellingOrRemovingEndsTheEditWithoutAStep)
{
    TextItem* text = AddText("keep");
    Edit(text, true);
    Type("lost");
    text->CancelEditing();
    Type("q");
    EXPECT_EQ(text->ToPlainText(), "keep");
    EXPECT_FALSE(text->IsEditing());
    ExpectNoEditOpen();

    canvas.SetReadOnly(true);
    text->StartEditing();
    EXPECT_FALSE(text->IsEditing());
    canvas.SetReadOnly(false);

    Edit(text, true);
    Type("gone");
    canvas.RemoveItem(text->GetUID());
    ExpectNoEditOpen();
    EXPECT_EQ(undoStack.count(), 0);
}

// Undoing or cancelling an edit put the text back but kept the room that typing had grown the box to.
TEST_F(TextItemTest, TheTextPutBackTakesBackTheRoomTypingGaveIt)
{
    TextItem* text = AddText("one", {100, 100, 300, 20});
    const float oneLine = text->GetHeight();
    const auto typeLines = [&] {
        Edit(text, false);
        Key(Qt::Key_End);
        for (const char* line : {"two", "three", "four"}) {
            Key(Qt::Key_Return);
            Type(line);
        }
    };
    typeLines();
    text->CommitEditing();
    const float fourLines = text->GetHeight();
    ASSERT_GT(fourLines, oneLine * 2);

    undoStack.undo();
    EXPECT_EQ(text->ToPlainText(), "one");
    EXPECT_EQ(text->GetHeight(), oneLine);
    undoStack.redo();
    EXPECT_EQ(text->GetHeight(), fourLines);

    undoStack.undo();
    typeLines();
    ASSERT_GT(text->GetHeight(), oneLine * 2);
    text->CancelEditing();
    EXPECT_EQ(text->ToPlainText(), "one");
    EXPECT_EQ(text->GetHeight(), oneLine);
}

TEST_F(TextItemTest, ShortcutsToggleFormatsWhichOutliveDeletingEverything)
{
    TextItem* text = AddText("<span style='font-weight:600; color:#ff0000'>word</span>");
    const auto format = [text] { return text->GetCharFormatAtTheBeginningOfDocument(); };
    Edit(text, true);
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(format().fontWeight(), QFont::Normal);
    Key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(format().fontWeight(), QFont::Normal);
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_I, Qt::Key_U})
        Key(key, Qt::ControlModifier);
    EXPECT_EQ(text->ToPlainText(), "word");

    Key(Qt::Key_Delete);
    Type("n");
    EXPECT_EQ(format().fontWeight(), QFont::Bold);
    EXPECT_TRUE(format().fontItalic() && format().fontUnderline());
    EXPECT_EQ(format().foreground().color(), QColor(Qt::red));
}

// An empty text read from its record gave its paragraph the colour of what would be typed into it, so the board wrote
// back another record than it read. The paragraph stays as the record says, and what is typed still looks as it says,
// white where it says nothing, also once a key has moved the caret.
TEST_F(TextItemTest, AnEmptyTextKeepsItsRecordAndTypingIntoItLooksAsItsParagraphSays)
{
    const struct {
        const char* html;
        QColor typed;
    } paragraphs[] = {{"<p></p>", Qt::white}, {"<p style='color:#ff0000'></p>", Qt::red}};
    const std::pair<Qt::Key, Qt::KeyboardModifiers> moves[] = {
        {Qt::Key_unknown, {}}, {Qt::Key_Left, {}}, {Qt::Key_Home, {}}, {Qt::Key_A, Qt::ControlModifier}};
    for (const auto& [html, typed] : paragraphs) {
        for (const auto& [key, modifiers] : moves) {
            TextItem* text = AddText(html);
            QTextDocument read;
            read.setHtml(text->GetHTML());
            EXPECT_EQ(read.begin().charFormat().hasProperty(QTextFormat::ForegroundBrush), typed != Qt::white) << html;

            Edit(text, false);
            if (key != Qt::Key_unknown)
                Key(key, modifiers);
            Type("a");
            text->CommitEditing();
            EXPECT_EQ(text->GetCharFormatAtTheBeginningOfDocument().foreground().color(), typed) << html << key;
            EXPECT_EQ(text->GetCharFormatAtTheBeginningOfDocument().fontPointSize(), 12) << html << key;
        }
    }
}

// The bar showed the format of the character after the caret: at "words |here" it showed plain, and typing gave bold.
TEST_F(TextItemTest, MovingTheCaretTellsTheCanvasTheFormatThatTypingTakes)
{
    FormatListener listener;
    canvas.installEventFilter(&listener);
    TextItem* text = AddText("<b>words </b>here");
    Edit(text, false);
    const struct {
        Qt::Key key;
        int times;
        bool bold;
    } moves[] = {{Qt::Key_Left, 4, true}, {Qt::Key_Right, 1, false}, {Qt::Key_Home, 1, true}, {Qt::Key_End, 1, false}};
    for (const auto& [key, times, bold] : moves) {
        listener.format.reset();
        for (int i = 0; i < times; ++i)
            Key(key);
        ASSERT_TRUE(test::WaitUntil([&] { return listener.format.has_value(); }));
        test::FlushEvents();
        EXPECT_EQ(listener.format->fontWeight() == QFont::Bold, bold) << key;
    }

    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Left);
    Type("X");
    text->CommitEditing();
    QTextDocument document;
    document.setHtml(text->GetHTML());
    QTextCursor typed(&document);
    typed.setPosition(int(document.toPlainText().indexOf('X')) + 1);
    EXPECT_EQ(typed.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(TextItemTest, RichTextSurvivesSaveAndLoad)
{
    TextItem* mixed = AddText("<h1 align=center>Head</h1><p align=right><b>bold</b></p><ul><li>one</li></ul>");
    TextItem* centred = AddText("<p>plain</p><ul><li>one</li></ul>");
    centred->SetHorizontalAlignment(Qt::AlignHCenter);
    centred->SetClipText(false);
    const QUuid uids[] = {mixed->GetUID(), centred->GetUID()};
    Load(canvas.Serialize(false, false));

    const auto paragraphs = [this](const QUuid& uid) {
        QTextDocument document;
        document.setHtml(Find(uid)->property("html").toString());
        QList<std::pair<int, bool>> alignedAndListed;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            alignedAndListed.append({(block.blockFormat().alignment() & ~Qt::AlignAbsolute).toInt(), block.textList()});
        return alignedAndListed;
    };
    using Paragraphs = QList<std::pair<int, bool>>;
    EXPECT_EQ(paragraphs(uids[0]),
              (Paragraphs{{Qt::AlignHCenter, false}, {Qt::AlignRight, false}, {Qt::AlignLeft, true}}));
    EXPECT_EQ(paragraphs(uids[1]), (Paragraphs{{Qt::AlignHCenter, false}, {Qt::AlignHCenter, true}}));
    const auto* loaded = qobject_cast<TextItem*>(Find(uids[1]));
    EXPECT_EQ(loaded->GetHorizontalAlignment(), Qt::AlignHCenter);
    EXPECT_FALSE(loaded->GetClipText());
    EXPECT_EQ(loaded->rect(), QRectF(0, 0, 300, 120));
}

TEST_F(TextItemTest, ANewRecordHasRoomForItsText)
{
    for (const char* html : {"One line of text", "<h1>Two</h1><p>lines of it</p>"}) {
        const auto text = canvas.CreateItem(TextItem::CreateJsonData({}, html, {})).objectCast<TextItem>();
        const float height = text->GetHeight();
        canvas.AddItem(text);
        text->FitItemRectToText();
        EXPECT_EQ(text->GetHeight(), height) << html;
    }
}

TEST_F(TextItemTest, ScaleBecomesSize)
{
    TextItem* text = AddText("some words that need more than one line", {0, 0, 100, 40});
    const QTransform placement = QTransform::fromTranslate(5, 7).rotate(30);
    text->OnGizmoBegin();
    text->SetItemTransform(QTransform(placement).scale(0.01, 0.01));
    EXPECT_EQ(text->rect().size().toSize(), QSize(10, 10));
    text->SetItemTransform(QTransform(placement).scale(2, 3));
    text->OnGizmoEnd();
    EXPECT_EQ(text->rect().size().toSize(), QSize(200, 120));
    EXPECT_NEAR(text->GetAngle(), 30, 0.01);
    EXPECT_FLOAT_EQ(text->GetScale(), 1);

    text->SetItemTransform(QTransform::fromScale(2, 2));
    EXPECT_EQ(text->rect().size().toSize(), QSize(400, 240)) << "outside a gizmo drag";

    text->SetWidth(1000);
    const float oneLine = text->GetHeight();
    text->SetWidth(120);
    EXPECT_GT(text->GetHeight(), oneLine);
}

TEST_F(TextItemTest, NewTextKeepsItsSizeOnScreenAndNeverReachesZero)
{
    for (const auto& [viewScale, points] : {std::pair{0.5, 24}, {1.0, 12}, {5.0, 2}, {30.0, 1}}) {
        canvas.SetView(QTransform::fromScale(viewScale, viewScale), {0, 0, 1, 1});
        // An empty text reaches the board as a record.
        const auto copy = canvas.CreateItem(Add<TextItem>()->Serialize()).objectCast<TextItem>();
        canvas.AddItem(copy);
        Edit(copy.data(), true);
        Type("a");
        copy->CommitEditing();
        EXPECT_EQ(copy->GetCharFormatAtTheBeginningOfDocument().font().pointSize(), points) << viewScale;
        EXPECT_EQ(copy->GetCharFormatAtTheBeginningOfDocument().foreground().color(), QColor(Qt::white));
    }
}

// Zoomed in far, a new text is a few units wide, and margins of a fixed size used to leave its text no room: each
// letter took a line of its own, and the box grew many times taller than wide, showing nothing.
TEST_F(TextItemTest, TextMadeZoomedInFarHasRoomInItsBox)
{
    float heightAtOnePx = 0;
    for (const float viewScale : {1.0f, 8.0f, 16.0f}) {
        canvas.SetView(QTransform::fromScale(viewScale, viewScale), {0, 0, 1, 1});
        TextItem* text = Add<TextItem>();
        text->SetHTML(QStringLiteral("<span style='font-size:%1pt'>Note</span>")
                          .arg(TextItem::PointSizeAtViewScale(12, viewScale)));
        // A click makes a text as wide on screen as any new one.
        text->UpdateItemFromMouseDragPositionsEnded({0, 0}, {0, 0});
        EXPECT_EQ(text->GetWidth() * viewScale, 200) << viewScale;
        if (viewScale == 1)
            heightAtOnePx = text->GetHeight();
        // One line still, though the smallest font shows larger than asked and its metrics are rounded.
        EXPECT_LT(text->GetHeight() * viewScale, 3 * heightAtOnePx) << viewScale;
    }
}

TEST_F(TextItemTest, ShowsPicturesOfItsHtmlOnlyFromPlainFilesOfASensibleSize)
{
    const QString small = test::MakeImage("html/small.png", {40, 30}, Qt::red);
    // Read to its end, a device, a pipe or a huge file would take all memory or never end.
    const QString huge = test::ScratchPath("html/huge.png");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(300) << 20));
    }
    const QString pipe = test::ScratchPath("html/pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString html = QString("<p><img src=\"%1\">").arg(small);
    for (const QString& hostile : {huge, pipe, QString("/dev/zero"), QString("file:///dev/zero"),
                                   QString("http://127.0.0.1:9/remote.png"), QString("relative.png")})
        html += QString("<img src=\"%1\">").arg(hostile);
    html += "</p>";

    const qint64 before = test::ResidentBytes();
    // As a board file or a paste gives it.
    TextItem::CreateJsonData(QUuid::createUuid(), html, {});
    TextItem* text = AddText(html, {100, 100, 600, 120});
    const QImage shown = canvas.grab().toImage();
    EXPECT_LT(test::ResidentBytes() - before, qint64(100) << 20);
    // The plain file's picture is shown in its own size.
    const QRect picture = text->sceneBoundingRect().toRect();
    int red = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x)
            red += shown.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_NEAR(red, 40 * 30, 40 * 2);
}

// A line pinned to a text followed the box as it was before the key that grew it: typing marked the board modified,
// which moves what is pinned, before the box took its new height. An Undo in the middle of typing, which ends the
// typing as a step of its own first, and its Redo then left the line elsewhere than the typing had.
TEST_F(TextItemTest, ALinePinnedToATextFollowsTheBoxThatTypingGrows)
{
    TextItem* text = AddText("one", {100, 100, 300, 20});
    auto* line = Add<LineItem>();
    const QPointF bottomMiddle(0, 1);
    line->UpdateItemFromMouseDragPositionsEnded({400, 400}, text->ToScene(bottomMiddle));
    ASSERT_TRUE(line->IsControlPointConstrained(1));
    const auto drawnEnd = [line] { return line->mapToScene(line->GetRhsPoint()); };

    Edit(text, false);
    Key(Qt::Key_End);
    const float oneLine = text->GetHeight();
    // The key that grows the box is the last one typed: it is then no later key that moves the line.
    for (const char* typed : {"two", "three"}) {
        Type(typed);
        Key(Qt::Key_Return);
        EXPECT_EQ(drawnEnd(), text->ToScene(bottomMiddle)) << typed;
    }
    ASSERT_GT(text->GetHeight(), oneLine);
    const QPointF typedEnd = drawnEnd();

    text->CommitEditing();
    undoStack.undo();
    undoStack.redo();
    EXPECT_EQ(drawnEnd(), typedEnd);
}

} // namespace
