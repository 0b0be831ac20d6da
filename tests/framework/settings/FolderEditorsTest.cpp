/*
 * Drives two widgets for choosing folders with simulated clicks and keys, and checks what they
 * show, hold and signal. Child fields and buttons are found by type or by their text, and
 * QSignalSpy objects record the signals with their arguments. ScriptedDesktop takes the place of
 * the folder dialog: it gives the path queued for it, or cancels when none is queued, and keeps
 * the prompts it received. Setting a value from code must stay silent, while a choice that changes
 * the value is signalled once.
 */
#include "framework/settings/editor/FolderPicker.h"
#include "framework/settings/editor/PathListEditor.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/Testing.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

using hx::platform::FilePrompt;
using hx::ui::widgets::FolderPicker;
using hx::ui::widgets::PathListEditor;

TEST(FolderPicker, ShowsTheWholePathAndReportsOnlyAFolderTheUserPicks)
{
    const QTemporaryDir chosen;
    FolderPicker picker;
    auto* field = picker.findChild<QLineEdit*>();
    QSignalSpy selected(&picker, &FolderPicker::folderSelected);

    // QDir turns an empty path into ".", so both values stand for no folder chosen and must leave
    // the field empty.
    for (const QString& none : {QString(), QStringLiteral(".")}) {
        picker.SetFolder(QDir(none));
        EXPECT_TRUE(field->text().isEmpty()) << none;
        EXPECT_TRUE(field->toolTip().isEmpty()) << none;
    }
    // absolutePath resolves the "..": for "/tmp/x/.." it gives "/tmp", and the field must show
    // that form.
    const QString start = QDir(chosen.path() + "/..").absolutePath();
    picker.SetFolder(QDir(chosen.path() + "/.."));
    EXPECT_EQ(field->text(), start);
    EXPECT_EQ(field->toolTip(), start);
    EXPECT_GT(field->minimumWidth(), field->fontMetrics().horizontalAdvance(start));

    // Must exist before the first click, so that the dialog is answered here and does not wait for
    // a user.
    test::ScriptedDesktop desktop;
    auto* browse = picker.findChild<QAbstractButton*>();
    QTest::mouseClick(browse, Qt::LeftButton); // cancelled
    EXPECT_EQ(selected.size(), 0);
    EXPECT_EQ(field->text(), start);
    desktop.AnswerFileDialog(chosen.path());
    QTest::mouseClick(browse, Qt::LeftButton);

    // The cancelled click prompted as well, hence two prompts but one signal.
    ASSERT_EQ(desktop.Prompts().size(), 2);
    EXPECT_EQ(desktop.Prompts()[0].kind, FilePrompt::EKind::Folder);
    EXPECT_EQ(desktop.Prompts()[0].title, "Select Folder");
    EXPECT_EQ(desktop.Prompts()[0].start, start) << "the dialog starts at the folder shown";
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].value<QDir>().absolutePath(), QDir(chosen.path()).absolutePath());
    EXPECT_EQ(field->text(), QDir(chosen.path()).absolutePath());
}

// The field showed the folder but ignored what was typed into it.
TEST(FolderPicker, ReportsAFolderTypedIntoItsField)
{
    const QTemporaryDir typed;
    FolderPicker picker;
    auto* field = picker.findChild<QLineEdit*>();
    QSignalSpy selected(&picker, &FolderPicker::folderSelected);
    // Starts at the parent, so that the folder typed later is a real change.
    picker.SetFolder(QDir(typed.path() + "/.."));
    const QString shown = field->text();

    // Text that names no absolute folder leaves Folder() at the last usable one, and Return puts
    // that path back into the field.
    for (const QString& unusable : {QString(), QStringLiteral("relative/folder")}) {
        field->selectAll();
        QTest::keyClicks(field, unusable);
        EXPECT_EQ(picker.Folder().absolutePath(), shown) << unusable;
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), shown) << unusable;
    }
    EXPECT_EQ(selected.size(), 0);

    field->selectAll();
    // The trailing slashes are dropped: "/tmp/x//" gives the path "/tmp/x", and Folder() follows
    // while the text is still being typed.
    QTest::keyClicks(field, typed.path() + "//");
    EXPECT_EQ(picker.Folder().path(), typed.path()) << "before the typing ends";
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0][0].value<QDir>().path(), typed.path());
    EXPECT_EQ(field->text(), typed.path());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selected.size(), 1) << "nothing new was typed";
}

class PathList : public testing::Test
{
protected:
    // Goes by the visible text, so it depends on the current language. It returns null when no
    // button matches, which the language test uses to wait for the new texts.
    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : editor.findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // Must stay declared before the two members below: members are initialised in this order, and
    // both are built from the editor.
    PathListEditor editor;
    QListWidget* list = editor.findChild<QListWidget*>();
    QSignalSpy changed{&editor, &PathListEditor::pathsChanged};
};

TEST_F(PathList, AddsAFolderOnceAndRemovesTheSelectedOne)
{
    // Blank and empty entries are dropped, which leaves two of the four.
    editor.SetPaths({"/scripts/a", "  ", "/scripts/b", ""});
    EXPECT_EQ(editor.Paths(), (QList<QString>{"/scripts/a", "/scripts/b"}));
    EXPECT_EQ(list->item(0)->text(), QDir::toNativeSeparators("/scripts/a"));
    EXPECT_EQ(changed.size(), 0) << "setting the list is not a change";

    test::ScriptedDesktop desktop;
    QTest::mouseClick(Button("Add..."), Qt::LeftButton); // cancelled
    desktop.AnswerFileDialog("/scripts/b");
    QTest::mouseClick(Button("Add..."), Qt::LeftButton);
    EXPECT_EQ(changed.size(), 0) << "a folder already listed is not added again";
    EXPECT_EQ(desktop.Prompts().value(0).title, "Choose scripts folder");
    desktop.AnswerFileDialog("/scripts/c");
    QTest::mouseClick(Button("Add..."), Qt::LeftButton);
    ASSERT_EQ(changed.size(), 1);
    // The signal carries the whole list, with the new folder at its end, and not just what was
    // added.
    EXPECT_EQ(changed[0][0].value<QList<QString>>(), (QList<QString>{"/scripts/a", "/scripts/b", "/scripts/c"}));

    // Row -1 clears the current row, so Remove has nothing to take out.
    list->setCurrentRow(-1);
    QTest::mouseClick(Button("Remove"), Qt::LeftButton);
    EXPECT_EQ(changed.size(), 1) << "nothing selected";
    list->setCurrentRow(0);
    QTest::mouseClick(Button("Remove"), Qt::LeftButton);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[1][0].value<QList<QString>>(), (QList<QString>{"/scripts/b", "/scripts/c"}));
    EXPECT_EQ(editor.Paths(), (QList<QString>{"/scripts/b", "/scripts/c"}));
}

TEST_F(PathList, FollowsTheLanguageAtOnce)
{
    // Stands for a complete language by upper-casing every source text. isEmpty must return false
    // because no catalogue is loaded, and Qt announces no language change for an empty translator.
    struct Shouting : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* text, const char*, int) const override
        {
            return QString(text).toUpper();
        }
    } translator;

    QCoreApplication::installTranslator(&translator);
    // Widgets learn of the language through the event loop, so the button is looked for until its
    // text has changed.
    ASSERT_TRUE(test::WaitUntil([&] { return Button("ADD...") != nullptr; }));
    EXPECT_EQ(Button("ADD...")->toolTip(), "ADD A SCRIPTS SEARCH FOLDER");
    EXPECT_EQ(Button("REMOVE")->toolTip(), "REMOVE THE SELECTED SCRIPTS FOLDER");
    // Taking the translator out is a language change too, and the source texts must come back.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_TRUE(test::WaitUntil([&] { return Button("Add...") != nullptr; }));
}

} // namespace
