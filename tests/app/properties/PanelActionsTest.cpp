/*
 * Drives the properties panel of a canvas as a user would, and checks what reaches the items, the
 * saved settings and the undo stack. The tests put items on the board, hand them to SelectAndFill
 * so that the panel shows them, and then click buttons, press keys or emit the signals of editor
 * widgets. Answers to dialogs are queued before the click that opens them, because the dialog runs
 * inside that click. The count of the undo stack tells whether an action made one step, several or
 * none, and an undo then shows whether that step kept enough to restore every item.
 */
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/ItemUndoCommand.h"
#include "app/properties/PropertiesWidget.h"
#include "app/properties/editors/ItemEditors.h"
#include "framework/drawing/StrokeFiles.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/media/PdfPageSelectorDialog.h"
#include "framework/ui/widgets/media/SeekSlider.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/app/properties/PanelFixture.h"
#include "tests/support/FewWords.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Waiting.h"
#include "tests/support/WidgetInput.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QTextFormat>
#include <QUndoStack>

namespace {

using PanelActions = test::PanelFixture;

// Undoing used to give every stroke the colour of the first, which was all that the step kept.
TEST_F(PanelActions, QuickStrokeColoursAreOneStepAndUndoGivesEachStrokeItsOwnColourBack)
{
    // The second stroke is a copy of the first, moved down by 20 and given a magenta pen. The
    // first keeps the pen it was made with, which the checks below expect to be white, so this
    // drawing alone has two colours to lose.
    QList<hx::drawing::DrawStroke> strokes(2);
    strokes[0].path.moveTo(10, 90);
    strokes[0].path.lineTo(90, 90);
    strokes[1] = strokes[0];
    strokes[1].path.translate(0, 20);
    strokes[1].pen.setColor(Qt::magenta);
    const QSharedPointer<SvgItem> twoColours = SvgItem::CreateDrawing(&canvas, QUuid::createUuid(), strokes);
    canvas.AddItem(twoColours);
    // Reads the colour of every stroke, where GetStrokeColor() gives a single colour for the whole
    // drawing and could not show that the second stroke had lost its own.
    const auto strokeColours = [](const SvgItem& drawing) {
        QList<QColor> found;
        for (const hx::drawing::DrawStroke& stroke : drawing.ReadStrokes())
            found << stroke.pen.color();
        return found;
    };
    // The two drawings of one stroke come first and the two-coloured one last: mid(0, 2) below
    // relies on this order.
    const QList<BaseRectItem*> drawings = {AddDrawing({10, 10}, {90, 10}), AddDrawing({10, 50}, {90, 50}),
                                           twoColours.data()};
    SelectAndFill(drawings);
    auto* button = Panel().findChild<SvgItemEditor*>()->findChild<hx::ui::widgets::ColorButton*>();
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(test::WaitUntil([] { return ColorPopup() && ColorPopup()->isVisible(); }));
    // Drawings take no opacity from the popup.
    EXPECT_FALSE(ColorPopup()->IsOpacitySliderEnabled());

    // The colours follow each other without a wait, like a drag in the picker, so five changes to
    // three drawings have to end as one step that holds the last colour, cyan.
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (const QColor& colour : colours)
        ColorPopup()->SetColor(colour);
    // Each colour rewrites the files: none is written until the run has paused.
    EXPECT_EQ(undoStack.count(), 0);
    ASSERT_TRUE(test::WaitUntil([&] { return undoStack.count() > 0; }));
    // Lets anything still queued run first, so that a second step arriving late would show in the
    // count.
    test::FlushEvents();
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.text(0), "Set Drawing Color");
    for (const BaseRectItem* drawing : drawings)
        EXPECT_EQ(static_cast<const SvgItem*>(drawing)->GetStrokeColor(), QColor(Qt::cyan));
    // One undo has to restore three drawings: the plain ones to a single white stroke each, the
    // third to white and magenta.
    undoStack.undo();
    for (const BaseRectItem* drawing : drawings.mid(0, 2))
        EXPECT_EQ(strokeColours(*static_cast<const SvgItem*>(drawing)), QList<QColor>{Qt::white});
    EXPECT_EQ(strokeColours(*twoColours), (QList<QColor>{Qt::white, Qt::magenta}));
    undoStack.redo();
    // The redo paints both strokes cyan, since a recolouring applies to every stroke of a drawing.
    EXPECT_EQ(strokeColours(*twoColours), (QList<QColor>{Qt::cyan, Qt::cyan}));

    // A colour chosen after the pause joined no step: one undo went back only to the colour before it.
    ColorPopup()->SetColor(Qt::black);
    // Waits for the colour and not for the stack: its count is already 1 and has to stay so.
    ASSERT_TRUE(test::WaitUntil([&] { return twoColours->GetStrokeColor() == QColor(Qt::black); }));
    test::FlushEvents();
    EXPECT_EQ(undoStack.count(), 1);
    // Black has joined the step made before, so this undo passes over cyan and goes straight back
    // to white and magenta.
    undoStack.undo();
    EXPECT_EQ(strokeColours(*twoColours), (QList<QColor>{Qt::white, Qt::magenta}));
    ColorPopup()->close();
}

// A copy that shares its drawing's file gets a file of its own when recoloured, and undo names the shared one again.
// The step did not name the new file, so the board counted it among its unused files, though a redo names it again.
TEST_F(PanelActions, RecolouringACopyOfADrawingKeepsItsOwnFileNamedThroughAnUndo)
{
    const SvgItem* source = AddDrawing({10, 10}, {90, 10});
    // The copy is built from the record of the source and so names the same file, which the
    // assertion below makes sure of: without a shared file the rest would prove nothing.
    auto* copy = AddFromRecord<SvgItem>(source->Serialize(true));
    const QString shared = copy->GetFilePath();
    ASSERT_EQ(shared, source->GetFilePath());
    SelectAndFill({copy});
    auto* button = Panel().findChild<SvgItemEditor*>()->findChild<hx::ui::widgets::ColorButton*>();
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(test::WaitUntil([] { return ColorPopup() && ColorPopup()->isVisible(); }));
    ColorPopup()->SetColor(Qt::red);
    ASSERT_TRUE(test::WaitUntil([&] { return undoStack.count() > 0; }));
    ColorPopup()->close();
    // Taken before the undo, which makes the copy name the shared file again; from then on this
    // variable is how the test still knows the new file.
    const QString own = copy->GetFilePath();
    ASSERT_NE(own, shared);

    undoStack.undo();
    EXPECT_EQ(copy->GetFilePath(), shared);
    // While the step is undone, the copy no longer names its own file, yet the redo needs it. So
    // the file has to stay on the disk, and the step has to list it among the paths it can
    // restore.
    ASSERT_TRUE(QFileInfo::exists(own));
    EXPECT_TRUE(ItemUndoCommand::RestorablePathsWithin(*undoStack.command(0)).contains(own))
        << "the file that the redo names again is the history's";
    undoStack.redo();
    EXPECT_EQ(copy->GetFilePath(), own);
    EXPECT_EQ(copy->GetStrokeColor(), QColor(Qt::red));
}

// Runs each edit of a table on a read-only board. No row may leave a step, and the checks after
// the loop read the items themselves, since a change could also be made without a step.
TEST_F(PanelActions, AReadOnlyBoardRefusesTextLabelAndItemActions)
{
    TextItem* text = AddText({0, 0, 200, 60}, "words");
    BaseRectItem* image = Add<ImageItem>({300, 0, 100, 100});
    AudioItem* audio = AddAudio();
    SvgItem* first = AddDrawing({10, 300}, {90, 300});
    SvgItem* second = AddDrawing({10, 350}, {90, 350});
    ItemGroup* group = AddGroup({Add<ImageItem>({600, 300, 50, 50})});
    canvas.SetReadOnly(true);
    // No answer is queued. The label, rename and merge rows have to be refused before they ask
    // anything, which the empty list of shown boxes confirms after the loop.
    test::ScriptedMessageBoxes boxes;
    const QString html = text->GetHTML();

    // Each row holds a name for the failure message, the items to select and the action. The
    // actions look up their widgets when they run, which is after the panel has been filled for
    // that row's selection.
    const struct {
        const char* edit;
        QList<BaseRectItem*> selection;
        std::function<void()> act;
    } rows[] = {
        {"bold",
         {text},
         [&] {
             QTextCharFormat bold;
             bold.setFontWeight(QFont::Bold);
             emit Panel().findChild<hx::ui::widgets::TextFormatEditor*>()->charFormatChanged(bold);
         }},
        {"alignment",
         {text},
         [&] {
             emit Panel().findChild<hx::ui::widgets::TextFormatEditor*>()->textHorizontalAlignmentChanged(
                 Qt::AlignRight);
         }},
        {"fill",
         {text},
         [&] { emit Panel().findChild<hx::ui::widgets::TextFormatEditor*>()->fillColorChanged(Qt::red); }},
        {"reset",
         {text},
         [&] { emit Panel().findChild<hx::ui::widgets::TextFormatEditor*>()->resetFormatRequested(); }},
        {"label", {image}, [&] { Click("Edit label"); }},
        {"audio name", {audio}, [&] { Click("Rename"); }},
        {"lock", {image}, [&] { Click("Lock item transform"); }},
        {"merge", {first, second}, [&] { Click("Merge drawings"); }},
        {"cycling", {group}, [&] { Click("Cycle Audio"); }},
    };
    for (const auto& [edit, selection, act] : rows) {
        // The selection changes with each row, because the panel has to offer the button or editor
        // that the action uses. Checking the count inside the loop lets a failure name the row
        // that made the step.
        SelectAndFill(selection);
        act();
        EXPECT_EQ(undoStack.count(), 0) << edit;
    }
    EXPECT_TRUE(boxes.Shown().isEmpty());
    EXPECT_EQ(text->GetHTML(), html);
    // A text item added just now supplies the background to compare with, so the test need not
    // spell out the default colour.
    EXPECT_EQ(text->GetBackgroundColor(), Add<TextItem>()->GetBackgroundColor());
    EXPECT_EQ(audio->GetOriginalFileName(), "Tone");
    EXPECT_FALSE(image->IsLocked());
    EXPECT_FALSE(group->GetAudioCycling());
    // A merge would have changed the number of drawings, so two of them means that both are still
    // there.
    EXPECT_EQ(canvas.GetCanvasItems<SvgItem>(false).size(), 2);
    // The switches that were pressed show the items' state again.
    EXPECT_FALSE(Panel().findChild<GroupItemEditor*>()->findChild<hx::ui::components::Toggle*>()->isChecked());
    // The last row left the group selected, so its toggle could be read as it was. The lock button
    // has to be read for the image, which is therefore selected again.
    SelectAndFill({image});
    EXPECT_FALSE(test::ByToolTip(Panel(), "Lock item transform")->isChecked());
}

// A fill colour for several texts was a step for each of them, so that one drag left a step for each text at each move.
TEST_F(PanelActions, TextFillIsOneStepAndBothChoicesAreRemembered)
{
    const QList<BaseRectItem*> texts = {AddText({0, 0, 200, 60}, "a"), AddText({0, 100, 200, 60}, "b"),
                                        AddText({0, 200, 200, 60}, "c")};
    SelectAndFill(texts);
    auto* bar = Panel().findChild<hx::ui::widgets::TextFormatEditor*>();
    // One signal stands for one choice of colour: three texts change, but the stack may grow by
    // one step only.
    emit bar->fillColorChanged(QColor(10, 20, 30));
    ASSERT_EQ(undoStack.count(), 1);
    for (const BaseRectItem* text : texts)
        EXPECT_EQ(text->GetBackgroundColor(), QColor(10, 20, 30));
    EXPECT_EQ(LastUsedValue::GetLastUsedValueFromSettings(LastUsedValue::BACKGROUND_COLOR).value<QColor>(),
              QColor(10, 20, 30));

    // The alignment is a choice of its own and does not join the fill's step, so the count goes
    // from 1 to 2.
    emit bar->textHorizontalAlignmentChanged(Qt::AlignHCenter);
    EXPECT_EQ(undoStack.count(), 2);
    EXPECT_EQ(LastUsedValue::GetLastUsedValueFromSettings(LastUsedValue::TEXT_ALIGNMENT).toUInt(),
              uint(Qt::AlignHCenter));
}

// The character format was the one choice of the text bar that the program did not remember.
TEST_F(PanelActions, TheLastCharacterFormatIsRememberedAndAResetRemembersTheResetOne)
{
    SelectAndFill({AddText({0, 0, 200, 60}, "words")});
    auto* bar = Panel().findChild<hx::ui::widgets::TextFormatEditor*>();
    // Reads the settings anew at each call, so the same lambda serves before and after the reset.
    // The value is kept as a QTextFormat, hence the toCharFormat() where the weight is wanted.
    const auto remembered = [] {
        return LastUsedValue::GetLastUsedValueFromSettings(LastUsedValue::CHAR_FORMAT).value<QTextFormat>();
    };
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    emit bar->charFormatChanged(bold);
    EXPECT_EQ(remembered().toCharFormat().fontWeight(), QFont::Bold);
    // QSettings can answer from memory before it has written anything, so the file itself is read
    // too. "@Variant" is how its INI format marks a value stored in serialised form.
    EXPECT_TRUE(test::ReadFile(QSettings().fileName()).contains("last_char_format=@Variant")) << "on the disk";

    emit bar->resetFormatRequested();
    // As the settings file keeps it, in the stream version of settings files, which holds the first of the font's
    // families only.
    QByteArray stored;
    // The expected format makes the same trip through a stream as the stored one. Compared
    // directly, the default format could differ from what was read back merely by what the old
    // stream version drops.
    QDataStream out(&stored, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << QTextFormat(TextItem::GetDefaultCharFormat());
    QTextFormat kept;
    // The reader takes the bytes as they are at this point, so it is made after the writing. Both
    // streams need the same version, or the bytes would be read by other rules than they were
    // written by.
    QDataStream in(stored);
    in.setVersion(QDataStream::Qt_4_0);
    in >> kept;
    EXPECT_EQ(remembered(), kept);
}

// Follows one label through OK, undo and Cancel, then looks at an item that has no label to offer.
TEST_F(PanelActions, TheLabelDialogWritesOneStepAndOnlyLabelCapableItemsOfferIt)
{
    BaseRectItem* image = Add<ImageItem>({0, 0, 100, 100});
    // Set directly on the item and not through the panel, so the single step counted below is the
    // dialog's own.
    image->setProperty("label", "old");
    SelectAndFill({image});
    test::ScriptedMessageBoxes boxes;
    // The callback works on the open box before the button is pressed: it finds the old label in
    // the field and leaves the new one for OK to take. The ASSERT inside it ends only the
    // callback, not the test.
    boxes.Answer("OK", [](hx::ui::widgets::MessageBoxDialog& box) {
        auto* field = box.findChild<hx::ui::widgets::TextEdit*>();
        ASSERT_TRUE(field);
        EXPECT_EQ(field->toPlainText(), "old");
        field->setPlainText("new");
    });
    Click("Edit label");
    EXPECT_EQ(boxes.Titles(), QStringList{"Label"});
    EXPECT_EQ(image->GetLabel(), "new");
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.text(0), "Set Label");
    undoStack.undo();
    EXPECT_EQ(image->GetLabel(), "old");

    // Cancel changes nothing.
    boxes.Answer("Cancel", [](hx::ui::widgets::MessageBoxDialog& box) {
        box.findChild<hx::ui::widgets::TextEdit*>()->setPlainText("dropped");
    });
    Click("Edit label");
    EXPECT_EQ(image->GetLabel(), "old");
    // The undone step is still on the stack, so its count would be 1 either way. The index tells
    // the difference: it stays at 0 if Cancel pushed nothing, while a new step would move it to 1.
    EXPECT_EQ(undoStack.index(), 0);

    SelectAndFill({AddText({0, 200, 200, 60}, "words")});
    // The panel may hold a button with this text that is merely hidden, so only one that is
    // visible as well counts as offered.
    for (const auto* button : Panel().findChildren<hx::ui::components::Button*>())
        EXPECT_FALSE(button->text() == "Edit label" && button->isVisible());
}

// Both dialogs read their fields as toPlainText() does, which turns a non-breaking space into a plain one: OK with
// nothing typed rewrote the label, or the card's title and description, all the same.
TEST_F(PanelActions, TheLabelAndLinkDialogsKeepWhatTheyWereNotAskedToChange)
{
    // Both lines contain a non-breaking space, the character that toPlainText() does not preserve.
    // The dash, the ideographs and the line break check that other text outside ASCII and a second
    // line survive too.
    const QString kept = QString::fromUtf8("10\u00a0kg \u2013 \u6f22\u5b57\nzweite\u00a0Zeile");
    BaseRectItem* image = Add<ImageItem>({0, 0, 100, 100});
    image->setProperty("label", kept);
    SelectAndFill({image});
    test::ScriptedMessageBoxes boxes;
    // Without a callback nothing is typed, so OK confirms the fields just as the dialog filled
    // them.
    boxes.Answer("OK");
    Click("Edit label");
    EXPECT_EQ(image->GetLabel(), kept);

    auto* card = Add<WebLinkItem>({300, 300, 240, 160});
    card->SetLinkTitle(QString::fromUtf8("Caf\u00e9\u00a0Central"));
    card->SetLinkDescription(kept);
    SelectAndFill({card});
    // From here on the count speaks for the link dialog alone, whatever the steps before it left.
    // Unchanged fields have to leave it at 0.
    undoStack.clear();
    boxes.Answer("OK");
    Click("Edit title and description");
    EXPECT_EQ(card->GetLinkTitle(), QString::fromUtf8("Caf\u00e9\u00a0Central"));
    EXPECT_EQ(card->GetLinkDescription(), kept);
    EXPECT_EQ(undoStack.count(), 0);
}

// Both dialogs are made once: their title and hints stayed in the language they were first opened in.
TEST_F(PanelActions, TheLabelAndLinkDialogsFollowALanguageSwitch)
{
    BaseRectItem* image = Add<ImageItem>({0, 0, 100, 100});
    auto* card = Add<WebLinkItem>({300, 300, 240, 160});
    test::ScriptedMessageBoxes boxes;
    // Opens a dialog for the item and cancels it at once. Selecting comes first, since the button
    // belongs to the panel of that kind of item.
    const auto open = [&](BaseRectItem* item, const QString& button) {
        SelectAndFill({item});
        boxes.Answer("Cancel");
        Click(button);
    };
    // Both dialogs have to exist before the translator is installed. Opened for the first time
    // afterwards, they would take the new words anyway and the test would pass without any switch
    // being handled.
    open(image, "Edit label");
    open(card, "Edit title and description");

    test::FewWords words("PropertiesWidget", {{"Label", "Beschriftung"},
                                              {"type text...", "Text eingeben..."},
                                              {"Edit link", "Link bearbeiten"},
                                              {"Title", "Titel"},
                                              {"Description", "Beschreibung"}});
    QCoreApplication::installTranslator(&words);
    // Installing a translator announces the new language through events. They are delivered here,
    // before either dialog opens again.
    test::FlushEvents();
    QStringList hints;
    // The hints are collected while the box is open. Both callbacks append to the same list, so
    // its order is the order of opening.
    boxes.Answer("Cancel", [&](hx::ui::widgets::MessageBoxDialog& box) {
        for (const auto* field : box.findChildren<hx::ui::widgets::TextEdit*>())
            hints << field->placeholderText();
    });
    SelectAndFill({image});
    Click("Edit label");
    boxes.Answer("Cancel", [&](hx::ui::widgets::MessageBoxDialog& box) {
        for (const auto* field : box.findChildren<hx::ui::widgets::TextEdit*>())
            hints << field->placeholderText();
    });
    SelectAndFill({card});
    Click("Edit title and description");
    // The translator is a local object and applies to the whole application, so it is taken out
    // before the test ends. The texts to compare have been collected by now.
    QCoreApplication::removeTranslator(&words);

    // The first two titles come from the openings before the switch; mid(2) leaves the two that
    // followed it.
    EXPECT_EQ(boxes.Titles().mid(2), (QStringList{"Beschriftung", "Link bearbeiten"}));
    // One hint from the label dialog, then two from the link dialog, title before description.
    EXPECT_EQ(hints, (QStringList{"Text eingeben...", "Titel", "Beschreibung"}));
}

// The dialogs run an event loop of their own, in which a script or an undo may change the selection: OK, or the
// picture chosen, went to what was selected by then.
TEST_F(PanelActions, TheLabelAndLinkDialogsWriteToWhatTheyWereOpenedFor)
{
    BaseRectItem* image = Add<ImageItem>({0, 0, 100, 100});
    BaseRectItem* otherImage = Add<ImageItem>({200, 0, 100, 100});
    auto* card = Add<WebLinkItem>({300, 300, 240, 160});
    auto* otherCard = Add<WebLinkItem>({600, 300, 240, 160});
    test::ScriptedMessageBoxes boxes;
    // Makes a callback that types into the open dialog and then selects another item behind it.
    // The texts and the item are captured by value, because they are parameters of this lambda and
    // are gone by the time the callback runs.
    const auto typeThenSelect = [&](const QStringList& texts, BaseRectItem* next) {
        return [&, texts, next](hx::ui::widgets::MessageBoxDialog& box) {
            const QList<hx::ui::widgets::TextEdit*> fields = box.findChildren<hx::ui::widgets::TextEdit*>();
            // Stops at the shorter of the two lists, so fields without a text stay as they are.
            for (int i = 0; i < fields.size() && i < texts.size(); ++i)
                fields[i]->setPlainText(texts[i]);
            canvas.ReplaceSelectionWith(QList<QUuid>{next->GetUID()});
            // Lets the panel take up the new selection before OK is pressed. Otherwise the panel
            // could still hold the old item, and the test would not tell the two cases apart.
            test::FlushEvents();
        };
    };
    SelectAndFill({image});
    boxes.Answer("OK", typeThenSelect({"first"}, otherImage));
    Click("Edit label");
    EXPECT_EQ(image->GetLabel(), "first");
    EXPECT_EQ(otherImage->GetLabel(), "");

    SelectAndFill({card});
    boxes.Answer("OK", typeThenSelect({"Title", "Words"}, otherCard));
    Click("Edit title and description");
    EXPECT_EQ(card->GetLinkTitle(), "Title");
    EXPECT_EQ(card->GetLinkDescription(), "Words");
    EXPECT_EQ(otherCard->GetLinkTitle(), "");

    // The dialog before this ended with the other card selected, so the first one is selected
    // again.
    SelectAndFill({card});
    test::ScriptedDesktop desktop;
    desktop.AnswerFileDialog(test::MakeImage("chosen.png"));
    // The same change of selection, this time while the file dialog is open: the chosen picture
    // has to go to the card whose button was pressed.
    desktop.WhileNextFileDialogOpen([&] {
        canvas.ReplaceSelectionWith(QList<QUuid>{otherCard->GetUID()});
        test::FlushEvents();
    });
    Click("Replace preview image");
    EXPECT_TRUE(card->IsCustomImage());
    EXPECT_FALSE(otherCard->IsCustomImage());
}

// Renames once with a name and once with none, and expects only the first to count.
TEST_F(PanelActions, RenamingAudioIsAStepAndAnEmptyNameKeepsTheOld)
{
    AudioItem* audio = AddAudio();
    SelectAndFill({audio});
    test::ScriptedMessageBoxes boxes;
    boxes.AnswerWithText("Chorus");
    Click("Rename");
    EXPECT_EQ(boxes.Titles(), QStringList{"Rename Audio"});
    EXPECT_EQ(audio->GetOriginalFileName(), "Chorus");
    ASSERT_EQ(undoStack.count(), 1);
    // The stack is no longer clean, so the renaming counts as a change to the board.
    EXPECT_FALSE(undoStack.isClean());

    boxes.AnswerWithText("");
    Click("Rename");
    EXPECT_EQ(audio->GetOriginalFileName(), "Chorus");
    EXPECT_EQ(undoStack.count(), 1);
    // Had the empty name made a step, this undo would lead back to "Chorus" and not to "Tone".
    undoStack.undo();
    EXPECT_EQ(audio->GetOriginalFileName(), "Tone");
}

// The panel asked for a card's picture with a dialog of its own, which neither a test nor a script could answer.
TEST_F(PanelActions, ReplacingACardsPictureAsksThroughTheFileDialogsAndIsOneStep)
{
    auto* card = Add<WebLinkItem>({300, 300, 240, 160});
    SelectAndFill({card});
    const QString picture = test::MakeImage("card.png");
    test::ScriptedDesktop desktop;
    desktop.AnswerFileDialog(picture);
    Click("Replace preview image");
    // Asserted and not merely expected, because first() on the next lines needs an entry in the
    // list.
    ASSERT_EQ(desktop.Prompts().size(), 1);
    EXPECT_EQ(desktop.Prompts().first().title, "Choose preview image");
    EXPECT_EQ(desktop.Prompts().first().filter, "Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)");
    EXPECT_EQ(card->GetPreviewImagePath(), picture);
    EXPECT_TRUE(card->IsCustomImage());
    ASSERT_EQ(undoStack.count(), 1);
    // The path and the mark of a custom picture were set together, so the one undo has to take
    // back both.
    undoStack.undo();
    EXPECT_TRUE(card->GetPreviewImagePath().isEmpty());
    EXPECT_FALSE(card->IsCustomImage());
}

TEST_F(PanelActions, LockAndAudioCyclingAreOneStepForTheWholeSelection)
{
    const QList<BaseRectItem*> images = {Add<ImageItem>({0, 0, 100, 100}), Add<ImageItem>({200, 0, 100, 100}),
                                         Add<ImageItem>({400, 0, 100, 100})};
    // One image is locked beforehand, so that an undo that simply unlocked everything would be
    // noticed.
    images[1]->setProperty("locked", true);
    SelectAndFill(images);
    auto* lock = test::ByToolTip(Panel(), "Lock item transform");
    ASSERT_TRUE(lock);
    // The last listed item is unlocked: the click locks all three.
    ASSERT_FALSE(lock->isChecked());
    Click("Lock item transform");
    for (const BaseRectItem* image : images)
        EXPECT_TRUE(image->IsLocked());
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.text(0), "Toggle Lock");
    // Each image returns to its own earlier state: unlocked, locked, unlocked.
    undoStack.undo();
    EXPECT_FALSE(images[0]->IsLocked());
    EXPECT_TRUE(images[1]->IsLocked());
    EXPECT_FALSE(images[2]->IsLocked());

    AudioItem* audio = AddAudio();
    ItemGroup* group = AddGroup({audio});
    // The audio has to loop at first, or the check that cycling turns its loop off would hold
    // without any change.
    ASSERT_TRUE(audio->GetAutoLoop());
    SelectAndFill({group});
    Click("Cycle Audio");
    EXPECT_TRUE(group->GetAudioCycling());
    EXPECT_FALSE(audio->GetAutoLoop());
    // The undone lock made way for this step.
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_FALSE(undoStack.isClean());
    // The step covers the group and the audio inside it: the undo ends the cycling and gives the
    // audio its loop back.
    undoStack.undo();
    EXPECT_FALSE(group->GetAudioCycling());
    EXPECT_TRUE(audio->GetAutoLoop());
}

// Only a click filled the panel: after Select All from the keyboard it went on locking the one image clicked before.
TEST_F(PanelActions, ThePanelFollowsASelectionThatNoClickMade)
{
    BaseRectItem* first = Add<ImageItem>({0, 0, 100, 100});
    BaseRectItem* second = Add<ImageItem>({200, 0, 100, 100});
    SelectAndFill({first});
    // Showing for several items but not for one, this button tells when the panel has caught up
    // with a selection.
    const auto* align = test::ByToolTip(Panel(), "Align");
    ASSERT_TRUE(align);
    ASSERT_FALSE(align->isVisible());

    // From here on SelectAndFill is not used, as it would fill the panel itself. The panel has to
    // notice the selection on its own, which may take a moment, hence the waiting.
    canvas.SelectAllItems();
    ASSERT_TRUE(test::WaitUntil([&] { return align->isVisible(); }));
    Click("Lock item transform");
    EXPECT_TRUE(first->IsLocked());
    EXPECT_TRUE(second->IsLocked());

    canvas.ReplaceSelectionWith(QList<QUuid>{second->GetUID()});
    ASSERT_TRUE(test::WaitUntil([&] { return !align->isVisible(); }));
    // Both images are locked by now, so this click unlocks. That the first stays locked shows that
    // the panel has let go of it.
    Click("Lock item transform");
    EXPECT_TRUE(first->IsLocked());
    EXPECT_FALSE(second->IsLocked());

    // With nothing selected the panel has nothing to show and has to disappear.
    canvas.scene()->clearSelection();
    EXPECT_TRUE(test::WaitUntil([&] { return !Panel().isVisible(); }));
}

// The page picker and the bar's slider turned a PDF's page, cropped or not, and left nothing to undo: the crop was
// lost, and the board did not count as changed.
TEST_F(PanelActions, ThePdfPagePickerIsModalMovesTheBarAndBothRecordAStep)
{
    auto* pdf = AddFromRecord<PdfItem>(PdfItem::CreateJsonFromLocalFile({}, test::MakePdf("book.pdf", 10), {}));
    ASSERT_TRUE(pdf);
    // The number of pages is not there at once, so the test waits for it before it crops or turns
    // anything.
    ASSERT_TRUE(test::WaitUntil([&] { return pdf->GetNumFrames() == 10; }));
    // The area is given in the item's own coordinates and mapped, since Crop() is handed a
    // rectangle of the scene.
    pdf->Crop(pdf->mapRectToScene(QRectF(20, 30, 200, 100)));
    const QSizeF croppedSize = pdf->rect().size();
    SelectAndFill({pdf});
    // In the panel, or in the dedicated playback panel.
    auto* bar = canvas.findChild<hx::ui::widgets::PlaybackControls*>();
    ASSERT_TRUE(bar && bar->isVisible());
    auto* pages = test::ByToolTip(*bar, "Select page");
    ASSERT_TRUE(pages && pages->isVisible());
    QTest::mouseClick(pages, Qt::LeftButton);
    // The click has returned while the picker is still open, so the picker can be fetched as the
    // active modal widget and worked from here.
    auto* picker = qobject_cast<hx::ui::widgets::PdfPageSelectorDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->windowModality(), Qt::ApplicationModal);

    // Pages count from 0, so this is the fifth of ten. The slider has to stand at 4 / 10 = 0.4;
    // reckoned over the nine steps between pages it would be 0.444, outside the tolerance.
    emit picker->pageChanged(4);
    EXPECT_EQ(pdf->GetCurrentFrame(), 4);
    EXPECT_NEAR(bar->GetSeekSlider()->GetValueNormalized(), 0.4, 0.01);
    EXPECT_FALSE(pdf->IsCropped());
    picker->close();
    ASSERT_EQ(undoStack.count(), 1);
    // Turning the page dropped the crop, so the step has to bring back the page, the crop and the
    // size of the cropped area.
    undoStack.undo();
    EXPECT_EQ(pdf->GetCurrentFrame(), 0);
    EXPECT_TRUE(pdf->IsCropped());
    EXPECT_EQ(pdf->rect().size(), croppedSize);

    // The End key goes to the last page, number 9 when counted from 0. Its step replaces the
    // picker's undone one, so the count is 1 again.
    QTest::keyClick(bar->GetSeekSlider(), Qt::Key_End);
    EXPECT_EQ(pdf->GetCurrentFrame(), 9);
    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(pdf->GetCurrentFrame(), 0);
    EXPECT_EQ(pdf->rect().size(), croppedSize);
}

} // namespace
