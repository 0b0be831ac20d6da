// Serves the program's MCP server, through the scripting service and its API, for a client in another process: a
// board of 200 boxes and one picture, 3000 x 1000, is open, and the vision server is a stand-in on loopback. The first
// line of standard output is the server's URL; then each line of standard input is a command, answered on one line:
//
//     edits on | edits off      whether clients may change boards
//     release                   lets the vision server answer what it holds, and hold the next ones
//     answer                    lets it answer what it holds, and from then on at once
//     chats                     how many images it was sent
//     steps                     how many undo steps the board has done
//     undo                      undoes the last
//
// It stops when its standard input closes.

#include "app/automation/ServerHooks.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/scripting/ScriptingService.h"
#include "app/shell/factories/ItemFactory.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestApplication.h"
#include "tests/support/VisionServer.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QUndoStack>

#include <unistd.h>

int main(int argc, char** argv)
{
    const test::Sandbox sandbox(argv[0]);
    const auto application = test::CreateTestApplication(argc, argv);
    using namespace Settings;
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();

    test::VisionServer vision;
    vision.holdAnswers = true;
    vision.answer = [](const test::VisionServer::Chat& chat) {
        return chat.prompt.contains("tag") ? QString("```json\n[\"Cat\", \"cat\", \"- dog\"]\n```")
                                           : QString("{\"caption\": \"A picture.\"}");
    };
    qputenv("TESSARY_VISION_BASE_URL", vision.BaseUrl().toUtf8());

    ItemFactory::Get()->RegisterItemType<BaseRectItem>();
    BoardWindow window(preferences, hx::input::InputManager::Get());
    tessary::scripting::RegisterServerHooks();
    tessary::scripting::ScriptingService service(nullptr, &window);
    service.Initialize();
    window.NewBoard();
    BoardCanvas& canvas = *window.GetActiveBoardCanvas();
    for (int i = 0; i < 200; ++i) {
        const auto item = QSharedPointer<BaseRectItem>::create();
        item->SetItemTransform(QTransform::fromTranslate(i % 20 * 120, 2000 + i / 20 * 120));
        canvas.AddItem(item);
    }
    canvas.AddItemFromlocalFile(test::MakeImage("wide.png", {3000, 1000}, QColor(0, 160, 0)), {});
    canvas.GetUndoStack()->clear();

    preferences->SetSettingValue(Categories::SCRIPTING, Scripting::MCP_PORT, 0);
    preferences->SetSettingValue(Categories::SCRIPTING, Scripting::MCP_ENABLED, true);
    service.OnHostReady();
    if (!service.IsMcpServerRunning()) {
        QTextStream(stderr) << service.McpLastError() << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    out << service.McpUrl() << Qt::endl;

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t size = read(STDIN_FILENO, buffer, sizeof buffer);
        if (size <= 0) {
            input.setEnabled(false);
            application->quit();
            return;
        }
        pending.append(buffer, size);
        qsizetype newline;
        while ((newline = pending.indexOf('\n')) >= 0) {
            const QByteArray command = pending.left(newline).trimmed();
            pending.remove(0, newline + 1);
            QUndoStack& stack = *canvas.GetUndoStack();
            if (command.startsWith("edits ")) {
                preferences->SetSettingValue(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS,
                                             command == "edits on");
                out << "ok" << Qt::endl;
            } else if (command == "release" || command == "answer") {
                vision.holdAnswers = command == "release";
                vision.Http().ReleaseHeld();
                out << "ok" << Qt::endl;
            } else if (command == "chats") {
                out << vision.Chats().size() << Qt::endl;
            } else if (command == "steps") {
                out << stack.index() << Qt::endl;
            } else if (command == "undo") {
                stack.undo();
                out << stack.index() << Qt::endl;
            } else {
                out << "unknown" << Qt::endl;
            }
        }
    });
    const int status = application->exec();
    service.Deinitialize();
    return status;
}
