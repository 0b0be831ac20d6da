#include "app/notes/NoteEditorWindow.h"

#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "framework/notes/NoteEditorWidget.h"
#include "framework/notes/blocks/MarkdownBlock.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLineEdit>

using hx::ui::widgets::BlockType;
using hx::ui::widgets::MarkdownBlock;
using hx::ui::widgets::NoteDocument;
using hx::ui::widgets::NoteEditorWidget;

namespace {

class NoteEditorWindowTest : public test::CanvasFixture
{
protected:
    NoteEditorWindowTest() { NoteItem::SetNoteStorage(&notes); }
    ~NoteEditorWindowTest() override
    {
        NoteEditorWindow::CloseAll();
        test::FlushEvents();
        NoteItem::SetNoteStorage(nullptr);
    }

    NoteItem* AddCard(const QUuid& noteId)
    {
        auto* card = Add<NoteItem>({0, 0, 200, 100});
        card->SetNoteId(noteId);
        return card;
    }

    static NoteEditorWidget* EditorOf(NoteEditorWindow* window) { return window->findChild<NoteEditorWidget*>(); }

    NoteStorage notes{test::ScratchPath("window/content/notes")};
};

TEST_F(NoteEditorWindowTest, OneWindowForEachNoteAndClosingRefreshesEveryCard)
{
    const QUuid id = notes.CreateNote("Plan");
    NoteItem* first = AddCard(id);
    NoteItem* second = AddCard(id);

    first->OpenNote(&notes);
    NoteEditorWindow* window = NoteEditorWindow::Find(id, notes);
    ASSERT_TRUE(window);
    second->OpenNote(&notes);
    EXPECT_EQ(NoteEditorWindow::Find(id, notes), window);
    first->OpenNote(&notes);
    EXPECT_EQ(NoteEditorWindow::Find(id, notes), window);

    NoteEditorWidget* editor = EditorOf(window);
    editor->GetTitleField()->setText("Shopping");
    auto* text = qobject_cast<MarkdownBlock*>(editor->GetBlockAt(0));
    ASSERT_TRUE(text);
    QTest::keyClicks(text->GetEditor(), "milk");
    window->close();
    test::FlushEvents();

    EXPECT_FALSE(NoteEditorWindow::Find(id, notes));
    EXPECT_EQ(notes.GetNoteTitle(id), "Shopping");
    const NoteDocument saved = notes.LoadNote(id);
    ASSERT_EQ(saved.GetBlocks().size(), 1);
    EXPECT_EQ(saved.GetBlocks()[0].type, BlockType::Markdown);
    for (NoteItem* card : {first, second})
        EXPECT_EQ(card->GetDisplayTitle(), "Shopping");
    EXPECT_TRUE(QJsonDocument(second->Serialize()).toJson().contains(id.toString(QUuid::WithoutBraces).toUtf8()));
}

TEST_F(NoteEditorWindowTest, NeverOverwritesAnUnreadableNoteThatWasNotEdited)
{
    const QUuid id = QUuid::createUuid();
    const QString path = test::WriteFile(notes.NoteFilePath(id), "{ not json");
    for (const bool edit : {false, true}) {
        auto* window = new NoteEditorWindow(&undoGroup);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->OpenNote(id, &notes);
        if (edit)
            EditorOf(window)->GetTitleField()->setText("Rescued");
        window->close();
        test::FlushEvents();
        EXPECT_EQ(notes.IsNoteUnreadable(id), !edit) << edit;
    }
    EXPECT_EQ(notes.GetNoteTitle(id), "Rescued");
    EXPECT_FALSE(QFileInfo::exists(path + ".tmp"));
}

TEST_F(NoteEditorWindowTest, CreatesACardWithItsNote)
{
    const QJsonObject record = NoteItem::CreateJsonData(QUuid::createUuid(), {40, 50});
    const QUuid id = QUuid::fromString(record["noteId"].toString());
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(notes.GetNoteTitle(id), "Untitled Note");

    NoteItem card;
    card.UpdateItemFromMouseDragPositions({50, 50}, {40, 45});
    EXPECT_EQ(card.rect().size(), QSizeF(10, 10));
    EXPECT_EQ(card.pos() + card.transform().map(QPointF()), QPointF(40, 45));
}

} // namespace
