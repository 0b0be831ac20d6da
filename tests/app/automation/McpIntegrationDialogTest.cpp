#include "app/automation/McpIntegrationDialog.h"
#include "app/automation/ServerHooks.h"
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "framework/platform/CredentialStore.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/containers/CollapsibleGroup.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "mcp/Guide.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/FewWords.h"
#include "tests/support/Files.h"
#include "tests/support/Toasts.h"
#include "tests/support/VisionServer.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

namespace test {
namespace {

using namespace Settings;
using tessary::scripting::McpIntegrationDialog;

quint16 FreePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

/// The first of a run of free ports below the range the system hands out for connections, for a test that steps the
/// port box: a step onto a port that another test's connection holds would restart the server elsewhere.
quint16 FreePortRun(int length = 16)
{
    constexpr int kFirst = 20000;
    constexpr int kLast = 32000;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto first = quint16(kFirst + QRandomGenerator::global()->bounded(kLast - kFirst));
        bool free = true;
        for (int port = first; free && port < first + length; ++port) {
            QTcpServer server;
            free = server.listen(QHostAddress::LocalHost, quint16(port));
        }
        if (free)
            return first;
    }
    return FreePort();
}

/// Where the box draws its up arrow.
QPoint UpArrowOf(const QSpinBox& box)
{
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_All;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = box.hasFrame();
    option.buttonSymbols = box.buttonSymbols();
    return box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &box).center();
}

/// What the preferences file holds for a scripting setting.
QVariant Saved(const QString& key)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    for (QDirIterator it(folder, {"*.ini"}); it.hasNext();) {
        QSettings file(it.next(), QSettings::IniFormat);
        if (file.childGroups().contains(Categories::SCRIPTING))
            return file.value(Categories::SCRIPTING + "/" + key);
    }
    return {};
}

class McpDialogTest : public BoardWindowFixture
{
protected:
    McpDialogTest()
    {
        tessary::scripting::RegisterServerHooks();
        service.Initialize();
        FlushEvents();
        SetPreference(Categories::SCRIPTING, Scripting::MCP_PORT, FreePort());
        dialog = new McpIntegrationDialog(&window, &service);
        box = dialog->MessageBox();
    }
    ~McpDialogTest() override
    {
        service.Deinitialize();
        tessary::scripting::RegisteredScriptingHooks() = {};
    }

    template <typename Widget>
    Widget* Named(const char* name) const
    {
        return box->findChild<Widget*>(name);
    }
    template <typename Widget = QAbstractButton>
    Widget* Titled(const QString& text) const
    {
        for (Widget* widget : box->findChildren<Widget*>()) {
            if (widget->text() == text)
                return widget;
        }
        ADD_FAILURE() << "no control titled " << text.toStdString();
        return nullptr;
    }
    /// Whether a label shows exactly `text`.
    bool Shows(const QString& text) const
    {
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) { return label->text() == text; });
    }
    QString Status() const { return Named<QLabel>("mcpStatus")->text(); }
    QString Url() const { return Named<QLabel>("mcpUrlLabel")->text(); }
    QString Config() const { return Named<hx::ui::widgets::TextEdit>("mcpConfigText")->toPlainText(); }
    hx::ui::components::SpinBox* Port() const { return Named<hx::ui::components::SpinBox>("mcpPort"); }
    /// Types a port into the box and presses Enter.
    void EnterPort(int port) const
    {
        Port()->setValue(port);
        QTest::keyClick(Port(), Qt::Key_Return);
    }

    tessary::scripting::ScriptingService service{nullptr, &window};
    McpIntegrationDialog* dialog = nullptr;
    hx::ui::widgets::MessageBoxDialog* box = nullptr;
};

TEST_F(McpDialogTest, ShowsTheUrlOnceTheServerIsSwitchedOnAndKeepsItsToken)
{
    const int port = Port()->value();
    EXPECT_EQ(Status(), "MCP server is disabled.");
    EXPECT_EQ(Url(), "Enable the server to get the URL.");
    EXPECT_EQ(Config(), QString("{\n    \"mcpServers\": {\n        \"tessary\": {\n            \"url\": "
                                "\"http://127.0.0.1:%1/mcp/<token>\"\n        }\n    }\n}\n")
                            .arg(port));
    EXPECT_FALSE(Titled("Copy URL")->isEnabled());
    EXPECT_FALSE(Titled("Copy mcp.json")->isEnabled());
    EXPECT_FALSE(Named<QWidget>("mcpVisionGroup")->isVisibleTo(box));
    SaveScreenshot(box, "mcp-integration-stopped");

    Titled("Enable MCP server")->click();
    EXPECT_EQ(Status(), "MCP server is running.");
    EXPECT_TRUE(service.IsMcpServerRunning());
    const QString url = service.McpUrl();
    EXPECT_TRUE(url.startsWith(QString("http://127.0.0.1:%1/mcp/").arg(port))) << qPrintable(url);
    EXPECT_EQ(url.section('/', -1).size(), 72);
    EXPECT_EQ(Url(), url);
    const QLabel* tokenNote = Named<QLabel>("mcpTokenNote");
    EXPECT_TRUE(tokenNote && !tokenNote->isVisibleTo(box));
    EXPECT_TRUE(Config().contains(url));
    EXPECT_TRUE(Titled("Copy URL")->isEnabled());
    SaveScreenshot(box, "mcp-integration-running");
    SaveScreenshot(Named<QScrollArea>("mcpContentScroll")->widget(), "mcp-integration-content");

    // The token stays out of the preferences file; the rest is saved at once.
    EXPECT_EQ(Saved(Scripting::MCP_ENABLED).toBool(), true);
    EXPECT_FALSE(Saved(Scripting::MCP_TOKEN).isValid());
    const QString token = url.section('/', -1);

    // The entry with its whole token used to run past the box at the dialog's first size, behind a sideways scroll.
    box->show();
    auto* config = Named<hx::ui::widgets::TextEdit>("mcpConfigText");
    QTRY_VERIFY(config->isVisible());
    EXPECT_EQ(box->size(), QSize(600, 640));
    EXPECT_EQ(config->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(config->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(Config().contains(url + "\"\n")) << "the copied text keeps its own lines";
    SaveScreenshot(Named<QScrollArea>("mcpContentScroll")->widget(), "mcp-integration-shown");

    const int next = FreePort();
    EnterPort(next);
    EXPECT_EQ(service.McpUrl(), QString("http://127.0.0.1:%1/mcp/%2").arg(next).arg(token));
    EXPECT_EQ(Url(), service.McpUrl());
    EXPECT_EQ(Saved(Scripting::MCP_PORT).toInt(), next);

    Titled("Enable MCP server")->click();
    EXPECT_FALSE(service.IsMcpServerRunning());
    EXPECT_EQ(Status(), "MCP server is disabled.");
    EXPECT_EQ(Saved(Scripting::MCP_ENABLED).toBool(), false);
}

// Switched off in the dialog, board edits and the server were on again after a restart: nothing saved the change.
TEST_F(McpDialogTest, SavesEveryChangeAtOnce)
{
    auto* writes = Titled("Allow MCP clients to edit boards");
    writes->click();
    EXPECT_EQ(Saved(Scripting::ALLOW_REMOTE_SCENE_EDITS).toBool(), true);
    writes->click();
    EXPECT_EQ(Saved(Scripting::ALLOW_REMOTE_SCENE_EDITS).toBool(), false);
    EXPECT_FALSE(hx::ui::PreferenceValue(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS).toBool());

    QList<QLineEdit*> fields = box->findChildren<QLineEdit*>();
    fields.removeIf([](const QLineEdit* field) { return field->placeholderText().isEmpty(); });
    ASSERT_EQ(fields.size(), 3);
    fields[0]->setText("  http://127.0.0.1:1234/v1 ");
    fields[1]->setText(" llava ");
    fields[2]->setText(" key ");
    box->reject();
    dialog->Exec();
    EXPECT_EQ(Saved(Scripting::MCP_VISION_BASE_URL).toString(), "http://127.0.0.1:1234/v1");
    EXPECT_EQ(Saved(Scripting::MCP_VISION_MODEL).toString(), "llava");
    EXPECT_FALSE(Saved(Scripting::MCP_VISION_API_KEY).isValid());
    EXPECT_EQ(hx::ui::PreferenceValue(Categories::SCRIPTING, Scripting::MCP_VISION_API_KEY).toString(), "key");
}

// A key that the credential store refused was kept for this run only, with nothing to say so.
TEST_F(McpDialogTest, SaysSoWhenTheCredentialStoreRefusesTheKey)
{
    const QString refused = "The credential store refused the API key, so it is kept only until the program ends.";
    ASSERT_TRUE(QDir().mkpath(hx::platform::credentials::FallbackFilePath()));
    QList<QLineEdit*> fields = box->findChildren<QLineEdit*>();
    fields.removeIf([](const QLineEdit* field) { return field->placeholderText() != "Optional"; });
    ASSERT_EQ(fields.size(), 1);
    fields[0]->setText("key");
    emit fields[0]->editingFinished();
    EXPECT_TRUE(Shows(refused));

    ASSERT_TRUE(QDir(hx::platform::credentials::FallbackFilePath()).removeRecursively());
    fields[0]->setText("other key");
    emit fields[0]->editingFinished();
    EXPECT_FALSE(Shows(refused));
}

// The URL's token that the credential store refused lasted for this run only, and the next start made a new one that
// the client set up with this URL did not know; the dialog showed and copied the URL as if it were kept.
TEST_F(McpDialogTest, SaysSoWhenTheCredentialStoreRefusesTheToken)
{
    const QString refused =
        "The credential store refused the token of this URL, so the URL works only until the program ends.";
    ASSERT_TRUE(QDir().mkpath(hx::platform::credentials::FallbackFilePath()));
    Titled("Enable MCP server")->click();
    ASSERT_TRUE(service.IsMcpServerRunning());
    EXPECT_EQ(Url(), service.McpUrl());
    const QLabel* note = Named<QLabel>("mcpTokenNote");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), refused);
    EXPECT_TRUE(note->isVisibleTo(box));

    Titled("Enable MCP server")->click();
    EXPECT_FALSE(Shows(refused));
}

// After a start failed on a port that was taken, choosing another port did nothing.
// The window that held the dialog went while it was open, and closing the dialog then read its fields after them.
TEST_F(McpDialogTest, OutlivesItsWindowClosingWhileItIsOpen)
{
    SetPreference(Categories::SCRIPTING, Scripting::MCP_VISION_BASE_URL, "http://127.0.0.1:1234/v1");
    SetPreference(Categories::SCRIPTING, Scripting::MCP_VISION_MODEL, "llava");
    dialog->Refresh();
    QTimer::singleShot(0, box, [this] { delete box; });
    dialog->Exec();
    EXPECT_EQ(dialog->MessageBox(), nullptr);
    EXPECT_EQ(hx::ui::PreferenceValue(Categories::SCRIPTING, Scripting::MCP_VISION_BASE_URL).toString(),
              "http://127.0.0.1:1234/v1");
    EXPECT_EQ(hx::ui::PreferenceValue(Categories::SCRIPTING, Scripting::MCP_VISION_MODEL).toString(), "llava");
    dialog->Refresh();
    dialog->Translate();
    dialog->Exec();
}

// The dialog is kept from one opening to the next; its own texts followed a switch of language, its Close button not.
TEST_F(McpDialogTest, ItsCloseButtonFollowsTheLanguage)
{
    FewWords german("hx::ui::widgets::MessageBoxDialog", {{"Close", "Schließen"}});
    QCoreApplication::installTranslator(&german);
    const bool switched = WaitUntil([&] { return box->GetButton(QMessageBox::Close)->text() == "Schließen"; });
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(switched) << box->GetButton(QMessageBox::Close)->text().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return box->GetButton(QMessageBox::Close)->text() == "Close"; }));
}

TEST_F(McpDialogTest, StartsOnANewPortAfterATakenOneFailed)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    EnterPort(taken.serverPort());
    Titled("Enable MCP server")->click();
    EXPECT_FALSE(service.IsMcpServerRunning());
    EXPECT_TRUE(
        Status().startsWith(QString("MCP server is stopped: Could not listen on 127.0.0.1:%1").arg(taken.serverPort())))
        << qPrintable(Status());

    const int free = FreePort();
    EnterPort(free);
    EXPECT_TRUE(service.IsMcpServerRunning());
    EXPECT_EQ(service.McpPort(), free);
    EXPECT_EQ(Status(), "MCP server is running.");
}

// Each step of the port box's arrows restarted the server on the port it passed.
TEST_F(McpDialogTest, StepsOfThePortBoxRestartTheServerOnceTheyRest)
{
    // A step onto a port that another test's connection holds would restart the server elsewhere.
    SetPreference(Categories::SCRIPTING, Scripting::MCP_PORT, FreePortRun());
    dialog->Refresh();
    Titled("Enable MCP server")->click();
    ASSERT_TRUE(service.IsMcpServerRunning());
    const int first = service.McpPort();
    ASSERT_EQ(first, Port()->value());
    QSignalSpy changes(hx::ui::UserPreferences::Get(), &hx::ui::UserPreferences::settingChanged);
    // With no events between the steps: on a loaded machine the events of one step may outlast the box's rest, after
    // which a restart is right.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(Port(), Qt::Key_Up);
    EXPECT_EQ(service.McpPort(), first) << "still stepping";
    ASSERT_TRUE(WaitUntil([&] { return service.McpPort() == first + 3; }));
    const auto portChanges = std::count_if(changes.begin(), changes.end(), [](const QVariantList& change) {
        return change.at(1).toString() == Scripting::MCP_PORT;
    });
    EXPECT_EQ(portChanges, 1);
    EXPECT_EQ(Status(), "MCP server is running.");
}

TEST_F(McpDialogTest, LoadsWithoutWritingBack)
{
    SetPreference(Categories::SCRIPTING, Scripting::MCP_PORT, 80);
    SetPreference(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS, true);
    dialog->Refresh();
    EXPECT_EQ(Port()->value(), 57321);
    EXPECT_EQ(hx::ui::PreferenceValue(Categories::SCRIPTING, Scripting::MCP_PORT).toInt(), 80);
    EXPECT_TRUE(Titled("Allow MCP clients to edit boards")->isChecked());
    EXPECT_FALSE(service.IsMcpServerRunning());
}

TEST_F(McpDialogTest, CopiesAndSaysSoForAMoment)
{
    Titled("Enable MCP server")->click();
    QAbstractButton* copy = Titled("Copy URL");
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), service.McpUrl());
    EXPECT_EQ(copy->text(), "Copied");
    EXPECT_TRUE(WaitUntil([&] { return copy->text() == "Copy URL"; }));

    Titled("Copy system prompt")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), tessary::mcp::SystemPrompt());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith('\n'));
}

TEST_F(McpDialogTest, WarnsOfAVisionServerOffThisMachine)
{
    QList<QLineEdit*> fields = box->findChildren<QLineEdit*>();
    fields.removeIf([](const QLineEdit* field) { return field->placeholderText() != "http://127.0.0.1:1234/v1"; });
    ASSERT_EQ(fields.size(), 1);
    QLineEdit* endpoint = fields[0];
    auto* group = Named<hx::ui::widgets::CollapsibleGroup>("mcpVisionGroup");
    const struct {
        const char* endpoint;
        bool warns;
    } cases[] = {
        {"", false},        {"localhost:1234/v1", false}, {"http://[::1]:8080", false},
        {"http://", false}, {"192.168.1.5:1234", true},   {"http://127.0.0.2:1234", true},
    };
    for (const auto& [text, warns] : cases) {
        group->SetExpanded(false);
        endpoint->setText(text);
        emit endpoint->editingFinished();
        const bool warned =
            Shows("Images will be sent to this server. Use a trusted local endpoint.") && group->IsExpanded();
        EXPECT_EQ(warned, warns) << text;
    }
}

TEST_F(McpDialogTest, TestsAVisionServerAndSaysWhatItFound)
{
    VisionServer vision;
    QList<QLineEdit*> fields = box->findChildren<QLineEdit*>();
    fields.removeIf([](const QLineEdit* field) { return field->placeholderText() != "http://127.0.0.1:1234/v1"; });
    fields[0]->setText(vision.BaseUrl());
    QAbstractButton* test = Titled("Test");
    test->click();
    EXPECT_FALSE(test->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return test->isEnabled(); }));
    EXPECT_TRUE(
        Shows(QString("Endpoint responded at %1. Models: llama-3-8b, qwen2-vl-7b, llava-1.6").arg(vision.BaseUrl())));
}

// Each digit typed into the port restarted the server, on every port on the way to the one meant.
TEST_F(McpDialogTest, TakesATypedPortOnceItIsTyped)
{
    Titled("Enable MCP server")->click();
    ASSERT_TRUE(service.IsMcpServerRunning());
    const quint16 before = service.McpPort();
    const QString wanted = QString::number(FreePort());
    QLineEdit* edit = Port()->findChild<QLineEdit*>();
    Port()->selectAll();
    QTest::keyClicks(edit, wanted.chopped(1));
    EXPECT_EQ(service.McpPort(), before) << "restarted while typing";
    QTest::keyClicks(edit, wanted.right(1));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([&] { return service.McpPort() == wanted.toInt(); }));
}

// A held arrow, of the keyboard or on the box, wrote the preferences file and restarted the server at every port on the
// way to the one where it stopped.
TEST_F(McpDialogTest, AHeldArrowRestartsTheServerOnceItIsLetGo)
{
    Titled("Enable MCP server")->click();
    Port()->setValue(FreePortRun());
    ASSERT_TRUE(WaitUntil([&] { return service.McpPort() == Port()->value(); }));
    box->show();
    const struct {
        const char* name;
        void (*hold)(hx::ui::components::SpinBox& port);
        void (*release)(hx::ui::components::SpinBox& port);
    } gestures[] = {
        {"key",
         [](hx::ui::components::SpinBox& port) {
             QTest::keyPress(&port, Qt::Key_Up);
             for (int step = 0; step < 3; ++step) {
                 QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), /*autorep=*/true);
                 QApplication::sendEvent(&port, &repeat);
             }
         },
         [](hx::ui::components::SpinBox& port) { QTest::keyRelease(&port, Qt::Key_Up); }},
        {"mouse",
         [](hx::ui::components::SpinBox& port) {
             const int from = port.value();
             QTest::mousePress(&port, Qt::LeftButton, {}, UpArrowOf(port));
             // The box steps again and again while the arrow is held.
             ASSERT_TRUE(WaitUntil([&] { return port.value() >= from + 3; }));
         },
         [](hx::ui::components::SpinBox& port) { QTest::mouseRelease(&port, Qt::LeftButton, {}, UpArrowOf(port)); }},
    };
    for (const auto& [name, hold, release] : gestures) {
        SCOPED_TRACE(name);
        const quint16 before = service.McpPort();
        QSignalSpy states(&service, &tessary::scripting::ScriptingService::mcpServerStateChanged);
        hold(*Port());
        EXPECT_GE(Port()->value(), before + 3);
        EXPECT_EQ(service.McpPort(), before);
        EXPECT_EQ(Saved(Scripting::MCP_PORT).toInt(), before);
        EXPECT_TRUE(states.isEmpty());

        release(*Port());
        ASSERT_TRUE(WaitUntil([&] { return service.McpPort() == Port()->value(); }));
        EXPECT_EQ(Saved(Scripting::MCP_PORT).toInt(), Port()->value());
        const qsizetype starts =
            std::count_if(states.cbegin(), states.cend(), [](const QVariantList& state) { return state[0].toBool(); });
        EXPECT_EQ(starts, 1);
    }
    box->hide();
}

// Typed in the preferences, a port below 1024 or one in use stopped the automation server for good: later ports were
// never tried, since only a server that ran restarted, and nothing said why it was off.
TEST_F(McpDialogTest, TheAutomationServerTriesEachNewPortAndSaysWhyOneFailed)
{
    QSignalSpy states(&service, &tessary::scripting::ScriptingService::automationServerStateChanged);
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_ENABLED, true);
    ASSERT_FALSE(states.isEmpty());
    ASSERT_EQ(states.last().at(0), true);

    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_PORT, taken.serverPort());
    EXPECT_EQ(states.last(), (QVariantList{false, 0}));
    const QString why =
        QString("The automation server is off: Could not listen on 127.0.0.1:%1: ").arg(taken.serverPort());
    EXPECT_TRUE(WaitUntil([&] {
        const QStringList toasts = ShownToasts();
        return std::any_of(toasts.begin(), toasts.end(), [&](const QString& toast) { return toast.startsWith(why); });
    })) << qPrintable(ShownToasts().join('\n'));

    const quint16 free = FreePort();
    SetPreference(Categories::SCRIPTING, Scripting::SERVER_PORT, free);
    EXPECT_EQ(states.last(), (QVariantList{true, free}));
}

} // namespace
} // namespace test
