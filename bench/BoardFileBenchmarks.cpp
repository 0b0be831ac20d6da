#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/structure/PortalItem.h"
#include "bench/Benchmark.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <optional>

namespace {

constexpr int kBoardItemCount = 5000;
constexpr int kKindsOfItem = 4;
constexpr int kPictureCount = 50;
constexpr int kBoardColumns = 70;
constexpr qreal kBoardPitch = 400;
constexpr int kBoardFileRuns = 5;

QPointF BoardPosition(int index)
{
    return QPointF(index % kBoardColumns, index / kBoardColumns) * kBoardPitch;
}

/// A window with one project open, whose board holds pictures, texts, checklists and portals in equal parts.
struct OpenBoard {
    OpenBoard()
    {
        window.resize(1600, 900);
        window.show();
        bench::Require(QTest::qWaitForWindowExposed(&window), "the window is not shown");
        project.mkpath("content");
        test::WriteFile(boardPath, R"({"file_version": 2, "board": {}})");
        bench::Require(window.OpenProject(project), "the empty project does not open");

        BoardCanvas& board = *window.GetActiveBoardCanvas();
        QStringList pictures;
        for (int i = 0; i < kPictureCount; ++i)
            pictures.append(test::MakeImage(project.filePath(QString("content/%1.png").arg(i)), {256, 192},
                                            QColor::fromHsv(i * 7, 200, 200)));
        for (int i = 0; i < kBoardItemCount; ++i) {
            const QUuid uid = QUuid::createUuid();
            const QPointF at = BoardPosition(i);
            switch (i % kKindsOfItem) {
            case 0:
                bench::Require(!board.AddItemFromlocalFile(pictures[i % kPictureCount], at).isNull(),
                               "a picture was refused");
                break;
            case 1:
                board.AddItem(board.CreateItem(TextItem::CreateJsonData(uid, QString("<p>Note %1</p>").arg(i),
                                                                        QTransform::fromTranslate(at.x(), at.y()))));
                break;
            case 2:
                board.AddItem(board.CreateItem(TodoItem::CreateJsonData(uid, at, 1)));
                break;
            default:
                board.AddItem(board.CreateItem(PortalItem::CreateJsonData(uid, {}, PortalItem::PortalVariantA, at)));
            }
        }
        bench::Require(Save(), "the board could not be saved");
        bench::Require(ItemCount() == kBoardItemCount, "items are missing");
        qInfo("board file: %.1f MB", double(QFileInfo(boardPath).size()) / (1 << 20));
    }

    qsizetype ItemCount() const { return window.GetActiveBoardCanvas()->GetCanvasItems(false).size(); }

    bool Save()
    {
        std::optional<bool> outcome;
        window.Save([&](bool saved) { outcome = saved; });
        while (!outcome)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return *outcome;
    }

    BoardWindow window{hx::ui::UserPreferences::Get(), hx::input::InputManager::Get()};
    const QDir project{test::ScratchPath("board")};
    const QString boardPath = project.absoluteFilePath("main.tessary");
};

QJsonDocument ReadAndParseBoardFile(const QString& path)
{
    QFile file(path);
    bench::Require(file.open(QIODevice::ReadOnly), "the board file cannot be read");
    return QJsonDocument::fromJson(file.readAll());
}

const bench::Registration kOpen("open-5000", 5, [] {
    OpenBoard board;
    const double ours = bench::MedianMs(
        kBoardFileRuns,
        [&] {
            bench::Require(board.window.OpenProject(board.project), "the board does not open");
            bench::Require(board.ItemCount() == kBoardItemCount, "items were lost");
        },
        [&] { bench::Require(board.window.CloseAllTabs(false), "the board does not close"); });
    const double floor = bench::MedianMs(kBoardFileRuns, [&] {
        bench::Require(ReadAndParseBoardFile(board.boardPath)["board"]["items"].toArray().size() == kBoardItemCount,
                       "the file lacks items");
    });
    return bench::Comparison{ours, floor};
});

const bench::Registration kSave("save-5000", 3, [] {
    OpenBoard board;
    const double ours =
        bench::MedianMs(kBoardFileRuns, [&] { bench::Require(board.Save(), "the board was not saved"); });
    const QString copyPath = test::ScratchPath("copy.json");
    const double floor = bench::MedianMs(kBoardFileRuns, [&] {
        QFile copy(copyPath);
        bench::Require(copy.open(QIODevice::WriteOnly) &&
                           copy.write(ReadAndParseBoardFile(board.boardPath).toJson(QJsonDocument::Indented)) > 0,
                       "the copy was not written");
    });
    return bench::Comparison{ours, floor};
});

} // namespace
