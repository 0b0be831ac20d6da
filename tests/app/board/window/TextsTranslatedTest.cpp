#include "app/automation/McpIntegrationDialog.h"
#include "app/automation/ServerHooks.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/structure/LineItem.h"
#include "app/properties/PropertiesWidget.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptConsoleModule.h"
#include "app/scripting/console/ScriptConsoleWindow.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/ui/components/buttons/CategoryList.h"
#include "framework/ui/components/containers/CollapsibleGroup.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>

#include <optional>
#include <set>

namespace {

/// Words that stay as they are in every language: names of products, formats and tools, and of the script API.
const QStringList kFixedNames = {
    "Tessary", "tessary", "Luau", "MCP", "yt-dlp", "ffmpeg", "FFmpeg", "Discord", "PNG", "JPG",
    "JPEG",    "GIF",     "PDF",  "SVG", "HTML",   "JSON",   "URL",    "RGB",     "HSV", "HEX",
};

/// Whole texts that no catalogue of ours holds:
const QStringList kFixedTexts = {
    // the placeholder of Qt's own shortcut field, which Qt's catalogues translate;
    "Press shortcut",
    // the downloader's example arguments in the help of its preferences, fixed text;
    "socks5://user:pass@127.0.0.1:1080",
    "--cookies-from-browser chrome",
    "bestvideo+bestaudio",
    "res,vcodec:h264:h265:vp9",
    // the names of the languages, each in its own;
    "English",
    "Русский",
    "Svenska",
    "简体中文",
    "中文 (台灣)",
    "中文 (香港)",
    "Español",
    "हिन्दी",
    "Português",
    "বাংলা",
    "日本語",
};

/// What the test's boards are called; their names show in tabs and titles.
const QString kBoardName = "board";

/// The letters of `text` that no translation produced, with fixed names and texts, the names of keys in bindings
/// (which Qt's own catalogues translate), zoom factors, paths and the board's name taken out.
QString UntranslatedPart(QString text)
{
    text = test::WithoutMarkedParts(text);
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    for (const QString& fixed : kFixedTexts)
        text.remove(fixed);
    static const QString key = R"((?:Ctrl|Shift|Alt|Meta|Esc|Space|Tab|Del|Delete|Backspace|Return|Enter|Home|End|)"
                               R"(PgUp|PgDown|Up|Down|Left|Right|Ins|F\d{1,2}|[A-Z0-9]))";
    static const QRegularExpression binding(QStringLiteral(R"(\b(?:%1\+)*%1\b)").arg(key));
    static const QRegularExpression factor(R"(\b\d+(?:\.\d+)?x\b)");
    static const QRegularExpression path(R"((?:^|\s)/\S+)");
    // Where the script engine says an error happened: the chunk (which is translated) and the line.
    static const QRegularExpression chunk(R"(\[string "[^"]*"\]:\d+:?)");
    static const QRegularExpression names(
        QStringLiteral("\\b(?:%1)\\b").arg(QStringList(kFixedNames + QStringList{kBoardName}).join('|')));
    for (const QRegularExpression* fixed : {&path, &chunk, &names, &binding, &factor})
        text.remove(*fixed);
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter(); }) ? text : QString();
}

/// Collects the texts people see, each with where it shows, and keeps those with untranslated letters.
class TextWalk
{
public:
    void Add(const QString& where, const QString& text)
    {
        if (text.isEmpty() || !m_seen.insert(where + '\n' + text).second)
            return;
        if (!UntranslatedPart(text).isEmpty())
            m_untranslated << where + ": " + text;
    }

    void AddMenu(const QMenu& menu, const QString& where)
    {
        if (m_menus.contains(&menu))
            return;
        m_menus.insert(&menu);
        Add(where + " menu", menu.title());
        for (const QAction* action : menu.actions())
            AddAction(*action, where + " / " + menu.title());
    }

    void AddAction(const QAction& action, const QString& where)
    {
        if (!action.isVisible())
            return;
        if (QMenu* submenu = action.menu()) {
            AddMenu(*submenu, where);
            return;
        }
        // A section's title shows; a plain separator has none.
        Add(where + " entry", action.text());
        if (!action.isSeparator() && action.toolTip() != QString(action.text()).remove('&'))
            Add(where + " tool tip of " + action.text(), action.toolTip());
    }

    /// Every showing widget under `root`, and the menus they offer.
    void AddWidgets(QWidget& root, const QString& where)
    {
        QList<QWidget*> widgets = root.findChildren<QWidget*>();
        widgets.prepend(&root);
        for (QWidget* widget : std::as_const(widgets)) {
            if (widget != &root && !widget->isVisibleTo(&root))
                continue;
            if (widget->isWindow())
                Add(where + " window title", widget->windowTitle());
            Add(where + " tool tip", widget->toolTip());
            if (const auto* label = qobject_cast<QLabel*>(widget))
                Add(where + " label", label->text());
            if (const auto* button = qobject_cast<QAbstractButton*>(widget))
                Add(where + " button", button->text());
            if (const auto* box = qobject_cast<QGroupBox*>(widget))
                Add(where + " group", box->title());
            if (const auto* line = qobject_cast<QLineEdit*>(widget))
                Add(where + " placeholder", line->placeholderText());
            if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
                // The families of the fonts installed are the user's.
                static const QStringList fonts = QFontDatabase::families();
                for (int index = 0; index < combo->count(); ++index) {
                    if (!fonts.contains(combo->itemText(index)))
                        Add(where + " drop-down", combo->itemText(index));
                }
            }
            if (const auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int index = 0; index < tabs->count(); ++index) {
                    Add(where + " tab", tabs->tabText(index));
                    Add(where + " tab tool tip", tabs->tabToolTip(index));
                }
            }
            if (const auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
                for (int section = 0; section < header->count(); ++section)
                    Add(where + " header", header->model()->headerData(section, header->orientation()).toString());
            }
            if (const auto* menu = qobject_cast<QMenu*>(widget))
                AddMenu(*menu, where);
            if (const auto* bar = qobject_cast<QMenuBar*>(widget)) {
                for (const QAction* action : bar->actions())
                    AddAction(*action, where);
            }
            for (const QAction* action : widget->actions())
                AddAction(*action, where + " " + widget->metaObject()->className());
        }
    }

    QStringList Untranslated() const { return m_untranslated; }
    qsizetype Seen() const { return qsizetype(m_seen.size()); }

private:
    std::set<QString> m_seen;
    QSet<const QMenu*> m_menus;
    QStringList m_untranslated;
};

/// Installs the marking translator before the window is built, as the program installs the chosen language's.
class MarkedLanguage
{
protected:
    MarkedLanguage()
    {
        m_translator.emplace(test::ExtractedSourceTexts());
        hx::ui::UserPreferences::Get()->Translate();
    }
    ~MarkedLanguage()
    {
        m_translator.reset();
        hx::ui::UserPreferences::Get()->Translate();
    }

private:
    std::optional<test::MarkingTranslator> m_translator;
};

class TextsTranslated : public MarkedLanguage, public test::BoardWindowFixture
{
protected:
    TextsTranslated() { PropertiesWidget::ClearLastItemsHash(); }

    void Select(const QList<BaseRectItem*>& items)
    {
        ActiveCanvas().scene()->clearSelection();
        for (BaseRectItem* item : items)
            item->setSelected(true);
    }

    void AddContextMenu(const QString& where)
    {
        QMenu menu;
        ActiveCanvas().GetCurrentState()->BuildContextMenu(&menu, &ActiveCanvas());
        walk.AddMenu(menu, where);
    }

    void ExpectEveryTextTranslated(qsizetype atLeast)
    {
        EXPECT_GE(walk.Seen(), atLeast);
        EXPECT_TRUE(walk.Untranslated().isEmpty()) << "Untranslated:\n" << walk.Untranslated().join('\n').toStdString();
    }

    TextWalk walk;
};

TEST_F(TextsTranslated, ExtractionFindsTheSourceTexts)
{
    // Without the extracted catalogue every other case fails on its first text; this one says why.
    EXPECT_GT(test::ExtractedSourceTexts().size(), 1000);
}

TEST_F(TextsTranslated, TheWindowItsMenusAndTheCanvasMenus)
{
    OpenNewProject(kBoardName);
    walk.AddWidgets(window, "window");
    AddContextMenu("empty canvas context");

    auto* text = AddItemAt<TextItem>({0, 0, 200, 100});
    auto* image = AddItemAt<ImageItem>({300, 0, 200, 100});
    auto* shape = AddItemAt<ShapeItem>({600, 0, 100, 100});
    for (const QList<BaseRectItem*>& selection : QList<QList<BaseRectItem*>>{{text}, {image}, {shape}, {text, image}}) {
        Select(selection);
        AddContextMenu("item context");
    }
    ExpectEveryTextTranslated(400);
}

TEST_F(TextsTranslated, TheSettingsWindowInEveryCategory)
{
    hx::ui::widgets::SettingsEditor* editor = window.EnsureSettingsEditor();
    editor->show();
    const QList<QAbstractButton*> categories =
        editor->findChild<hx::ui::components::CategoryList*>()->findChildren<QAbstractButton*>();
    ASSERT_GT(categories.size(), 5);
    for (QAbstractButton* category : categories) {
        QTest::mouseClick(category, Qt::LeftButton);
        test::FlushEvents();
        walk.AddWidgets(*editor, "settings / " + category->text());
    }
    ExpectEveryTextTranslated(400);
}

TEST_F(TextsTranslated, ThePropertiesPanelForSeveralKinds)
{
    OpenNewProject(kBoardName);
    BoardCanvas& canvas = ActiveCanvas();
    auto* text = AddItemAt<TextItem>({0, 0, 200, 100});
    const QList<QList<BaseRectItem*>> selections = {
        {text},
        {AddItemAt<ImageItem>({300, 0, 200, 100})},
        {AddItemAt<ShapeItem>({600, 0, 100, 100})},
        {AddItemAt<ColorSwatchItem>({800, 0, 100, 100})},
        {AddItemAt<LineItem>({0, 300, 100, 100})},
        {AddItemAt<TodoItem>({300, 300, 200, 200})},
        {AddItemAt<WebLinkItem>({600, 300, 200, 200})},
        {text, AddItemAt<ShapeItem>({900, 300, 100, 100})},
    };
    for (const QList<BaseRectItem*>& selection : selections) {
        Select(selection);
        canvas.TryFillPropertiesOnSelection();
        test::FlushEvents();
        ASSERT_TRUE(canvas.IsPropertiesWidgetVisible());
        walk.AddWidgets(*canvas.GetPropertiesWidget(), QString("properties of %1").arg(selection.size()));
    }
    ExpectEveryTextTranslated(60);
}

TEST_F(TextsTranslated, TheProjectsPage)
{
    MakeProject(kBoardName);
    window.OpenProjectsPage();
    test::FlushEvents();
    walk.AddWidgets(*CurrentPage(), "projects page");
    ExpectEveryTextTranslated(10);
}

// The open dialog named boards and packages in English whatever the language.
TEST_F(TextsTranslated, TheFileDialogsOfBoardsAndPackages)
{
    const test::ScriptedDesktop desktop;
    window.OpenBoardFile();
    window.OnImportBoardPackageRequested();
    window.OnPackProjectRequested(MakeProject(kBoardName));
    ASSERT_EQ(desktop.Prompts().size(), 3);
    for (const hx::platform::FilePrompt& prompt : desktop.Prompts()) {
        walk.Add("file dialog title", prompt.title);
        for (const QString& filter : prompt.filter.split(";;"))
            walk.Add("file dialog filter", filter);
    }
    ExpectEveryTextTranslated(4);
}

TEST_F(TextsTranslated, ThePaintingEditor)
{
    hx::paint::PainterWidget editor;
    editor.resize(1200, 800);
    editor.show();
    test::FlushEvents();
    walk.AddWidgets(editor, "painting editor");
    ExpectEveryTextTranslated(60);
}

/// A started scripting service on the window, as the application has it.
class ScriptingTextsTranslated : public TextsTranslated
{
protected:
    ScriptingTextsTranslated()
        : service(nullptr, &window)
    {
        tessary::scripting::RegisterScriptConsole();
        tessary::scripting::RegisterServerHooks();
        service.Initialize();
        test::FlushEvents();
    }
    ~ScriptingTextsTranslated() override
    {
        service.Deinitialize();
        tessary::scripting::RegisteredScriptingHooks() = {};
    }

    tessary::scripting::ScriptingService service;
};

TEST_F(ScriptingTextsTranslated, TheScriptConsoleItsMenusOutputAndQuickHelp)
{
    tessary::scripting::ScriptConsoleWindow console(&service, &window);
    console.show();
    test::FlushEvents();
    walk.Add("console quick help", console.QuickHelpText());

    // A run that fails, and one that succeeds, write their outcome below the script.
    for (const char* script : {"error('boom')", "local answer = 42"}) {
        console.Editor()->setPlainText(script);
        console.RunActiveScript();
        ASSERT_TRUE(test::WaitUntil([&] { return !console.OutputText().isEmpty(); })) << script;
        for (const QString& line : console.OutputText().split('\n'))
            walk.Add("console output", QString(line).remove("boom"));
    }

    walk.AddWidgets(console, "console");
    ExpectEveryTextTranslated(80);
}

TEST_F(ScriptingTextsTranslated, TheMcpIntegrationDialog)
{
    auto* dialog = new tessary::scripting::McpIntegrationDialog(&window, &service);
    hx::ui::widgets::MessageBoxDialog* box = dialog->MessageBox();
    box->show();
    for (auto* group : box->findChildren<hx::ui::widgets::CollapsibleGroup*>())
        group->SetExpanded(true);
    test::FlushEvents();
    walk.AddWidgets(*box, "MCP dialog");
    ExpectEveryTextTranslated(20);
    box->close();
}

} // namespace
