/*
 * Saves a board as a project and looks in the target folder for what came along. The note is made
 * in the shared storage, given an image block and tied to a card on the active canvas; the save
 * must then carry over the note's file and a copy of its image.
 */
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/MediaFixtures.h"

#include <QJsonDocument>

using hx::ui::widgets::BlockType;
using hx::ui::widgets::NoteDocument;

namespace {

class NoteSaveAsTest : public test::BoardWindowFixture
{
};

TEST_F(NoteSaveAsTest, ABoardOutsideAProjectTakesItsNotesAndTheirMediaAlong)
{
    NoteStorage* notes = NoteItem::GetNoteStorage();
    ASSERT_TRUE(notes);
    const QString image = test::MakeImage("elsewhere/reference.png");
    const QUuid id = notes->CreateNote("References");
    NoteDocument document = notes->LoadNote(id);
    document.SetBlocks({{BlockType::Image, {{"file", image}}}});
    ASSERT_TRUE(notes->SaveNote(id, document));
    const auto card = QSharedPointer<NoteItem>::create();
    ActiveCanvas().AddItem(card);
    // The note id on a card ties a note to this board. The note made next gets no card, so its
    // file must stay out of the saved folder.
    card->SetNoteId(id);
    const QUuid other = notes->CreateNote("Another board's");

    const QDir folder(test::ScratchPath("saved-as"));
    window.SaveAsProject(folder, false);

    const QDir content(folder.filePath("content"));
    const QJsonObject saved =
        QJsonDocument::fromJson(
            test::ReadFile(content.filePath("notes/" + id.toString(QUuid::WithoutBraces) + ".json")))
            .object();
    EXPECT_EQ(saved["title"].toString(), "References");
    const QString file = saved["blocks"][0]["data"]["file"].toString();
    EXPECT_TRUE(QDir::isRelativePath(file)) << file;
    // The stored path resolves against the content folder, not the notes folder inside it. Equal
    // bytes show the image itself was copied.
    EXPECT_EQ(test::ReadFile(content.filePath(file)), test::ReadFile(image));
    EXPECT_FALSE(QFileInfo::exists(content.filePath("notes/" + other.toString(QUuid::WithoutBraces) + ".json")));
}

} // namespace
