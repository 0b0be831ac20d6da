/*
 * Feeds arbitrary bytes to the board file loader, the clipboard paste and the package unpacker,
 * and checks with Require() what must hold whatever the input. Board inputs share one BoardHost,
 * made on first use by BoardTab() and kept until ReleaseBoard(), so each reader has to leave its
 * board empty for the next input. Package inputs work on files below the scratch folder instead.
 * The seed writers build a board with every listed item type on the same host and save it as a
 * board file, as copied text and inside a package.
 */
#include "tests/fuzz/ReaderSupport.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/files/BoardLoader.h"
#include "app/items/BaseRectItem.h"
#include "app/media/AudioUtilsSubsystem.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/package/BoardPackager.h"
#include "app/projects/package/BoardUnpacker.h"
#include "app/shell/TessaryAppConfig.h"
#include "app/shell/factories/ItemFactory.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/settings/UserPreferences.h"

#include <QClipboard>
#include <QDirIterator>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QUndoGroup>
#include <QUndoStack>

#include <memory>
#include <utility>

namespace readers {
namespace {

constexpr QSize kBoardViewSize(400, 300);
constexpr QSize kRenderSize(128, 96);

// BoardOfEveryKind() groups the first two entries, so their order decides which types end up in
// the group.
const char* const kItemTypes[] = {
    "ImageItem",       "VideoItem", "TextItem", "GifItem",  "LineItem",   "SvgItem",     "ShapeItem", "PdfItem",
    "ColorSwatchItem", "AudioItem", "NoteItem", "TodoItem", "PortalItem", "WebLinkItem", "EdgeItem",
};

Project CreateProject()
{
    const QDir folder(Scratch().filePath("project"));
    if (!Project::CreateEmptyProjectStructureAt(folder))
        qFatal("Cannot create the board's project");
    const Project created(folder);
    // The file name comes from the project itself, so the placeholder lands where the project
    // looks for its main board.
    WriteScratchFile("project/" + QFileInfo(created.GetMainBoardFilePath()).fileName(), "{}");
    return created;
}

/// One board tab, as the window has it: a board canvas in a project of its own, with the project's media services.
class BoardHost
{
public:
    BoardHost()
        : project(CreateProject())
    {
        Project::SetCurrentProject(project);

        // The project is made current and its media services are registered before the canvas
        // exists, so that the canvas and its items find both from the start.
        SubsystemRegistry* registry = Project::GetSubsystemRegistry();
        registry->ClearProjectSubsystems();
        registry->RegisterProjectSubsystem<VideoUtilsSubsystem>();
        registry->RegisterProjectSubsystem<AudioUtilsSubsystem>();

        canvas = std::make_unique<BoardCanvas>(hx::ui::UserPreferences::Get(), &undoGroup);
        canvas->SetProject(project);
        canvas->resize(kBoardViewSize);
        canvas->show();
    }

    ~BoardHost()
    {
        // Members are destroyed only after this body, so the canvas is dropped by hand: its items
        // must be gone before the media services are.
        canvas.reset();
        Project::GetSubsystemRegistry()->ClearProjectSubsystems();
    }

    void Clear()
    {
        // Without this, UndoAndRedoAll() would replay the steps of earlier inputs along with those
        // of the current one.
        canvas->GetUndoStack()->clear();
        canvas->ClearBoard(false);
        Settle();
    }

    /// Draws every item, as a shown board does.
    void Render()
    {
        QImage image(kRenderSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The source is the bounds of the items, not the view, so items far outside the 400 by 300
        // canvas are drawn too, scaled down to the image. On an empty board these bounds are null,
        // and Qt takes the scene's own rectangle instead.
        canvas->scene()->render(&painter, QRectF(), canvas->scene()->itemsBoundingRect());
    }

    Project project;
    QUndoGroup undoGroup;
    std::unique_ptr<BoardCanvas> canvas;
};

// Never destroyed at exit, when the application object that it needs may be gone; only ReleaseBoard() destroys it.
BoardHost*& HeldBoardHost()
{
    static BoardHost* host = nullptr;
    return host;
}

BoardHost& BoardTab()
{
    BoardHost*& host = HeldBoardHost();
    if (!host)
        host = new BoardHost;
    return *host;
}

void UndoAndRedoAll(QUndoStack& stack)
{
    // Taken once, because each undo lowers index(): with 4 steps, a loop that compared against the
    // live index would stop after 2. The redos lead back to the index at the start, so steps
    // already undone before the call stay undone.
    const int steps = stack.index();
    for (int i = 0; i < steps; ++i)
        stack.undo();
    for (int i = 0; i < steps; ++i)
        stack.redo();
}

QByteArray BoardFileBytes(const QJsonObject& board)
{
    // Carries the same version that ReadBoard() hands to the loader.
    return QJsonDocument(QJsonObject{{"file_version", TessaryAppConfig().GetFileVersion()}, {"board", board}})
        .toJson(QJsonDocument::Compact);
}

/// A board with one item of each kind, as the board writes it.
QJsonObject BoardOfEveryKind(BoardHost& host)
{
    host.Clear();
    QList<QUuid> uids;
    qreal x = 0;
    for (const char* type : kItemTypes) {
        const QSharedPointer<BaseRectItem> item = ItemFactory::Get()->CreateItem({{"type", type}});
        if (!item)
            qFatal("No item type %s", type);
        item->SetUID(uids.emplaceBack(QUuid::createUuid()));
        item->SetWidth(80);
        item->SetHeight(60);
        // Items stand at x = 100, 200 and so on; at a width of 80, neighbours are 20 apart.
        item->SetSceneTransform(QTransform::fromTranslate(x += 100, 0));
        host.canvas->AddItem(item);
    }
    host.canvas->CreateGroupFromItems(host.canvas->GetItemsByUuids(uids.mid(0, 2)), QUuid::createUuid());
    // The items stay on the canvas, selected, after the return. WriteBoardSeeds() serializes them
    // a second time, and callers clear the board when they are done.
    host.canvas->ReplaceSelectionWith(uids);
    return host.canvas->Serialize(false, false);
}

} // namespace

// Board files and the clipboard

void ReadBoard(const QByteArray& input)
{
    BoardHost& host = BoardTab();
    const QString path = WriteScratchFile("board.tessary", input);

    // As the window opens a board file: reads it, builds its items and shows them.
    if (const BoardLoader::Result loaded = BoardLoader::Read(path, TessaryAppConfig().GetFileVersion()); loaded.ok) {
        host.canvas->Deserialize(loaded.board);
        host.Render();
        const QJsonObject saved = host.canvas->Serialize(false, false);
        // Fewer items are fine, as the canvas may drop some that it cannot build. A board without
        // an "items" array counts as 0, so it must be saved with none.
        Require(saved["items"].toArray().size() <= loaded.board["items"].toArray().size(),
                "a board is saved with no more items than it was read with");
    }
    // Also needed when the load failed or was skipped, so that the paste starts from an empty
    // board and an empty undo stack.
    host.Clear();

    // The same text on the clipboard, pasted onto an empty board, taken back and pasted again.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(input));
    host.canvas->PasteFromClipboard({});
    host.Render();
    UndoAndRedoAll(*host.canvas->GetUndoStack());
    // The redo has put back whatever the first paste made, so this paste meets a board that
    // already holds the result of the same text.
    host.canvas->PasteFromClipboard({});
    host.Clear();
}

void WriteBoardSeeds(const QDir& folder)
{
    BoardHost& host = BoardTab();
    const QJsonObject board = BoardOfEveryKind(host);
    WriteSeed(folder, "every-kind.tessary", BoardFileBytes(board));
    WriteSeed(folder, "copied.json", QJsonDocument(host.canvas->Serialize(true, true)).toJson(QJsonDocument::Compact));
    host.Clear();
}

void ReleaseBoard()
{
    // The held pointer is null before the destructor runs, and a later BoardTab() makes a new
    // host. With no host made, deleting null does nothing.
    delete std::exchange(HeldBoardHost(), nullptr);
}

// Board packages

void ReadPackage(const QByteArray& input)
{
    QDir folder(Scratch().filePath("package"));
    // Leftovers of the previous input would otherwise be taken for files that this package
    // unpacked.
    folder.removeRecursively();
    folder.mkpath(".");
    const QString package = folder.filePath("in.tspack");
    WriteScratchFile("package/in.tspack", input);
    const QDir destination(folder.filePath("out"));

    (void)BoardUnpacker::ReadManifest(package);
    const BoardUnpackResult result = BoardUnpacker::Unpack(package, destination);

    const QStringList beside = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // An entry named "../x" that escaped from "out" would show up here as a further name. "out"
    // itself may be missing, since a refused package need not create it.
    Require(beside == QStringList{"in.tspack"} || beside == QStringList({"in.tspack", "out"}),
            "nothing is unpacked outside the destination");
    if (!result.IsOk()) {
        Require(!destination.exists() || destination.isEmpty(), "a failed unpack leaves nothing behind");
        return;
    }
    Require(!projectlayout::FindBoardFile(destination).isEmpty(), "an unpacked package has a board file");
    for (QDirIterator entry(destination.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         entry.hasNext();) {
        // The iterator starts before the first entry, so next() has to come before fileInfo(); it
        // is also what moves the loop on. Linked folders are listed but not entered.
        entry.next();
        Require(!entry.fileInfo().isSymLink(), "a package unpacks no symbolic link");
    }
}

void WritePackageSeeds(const QDir& folder)
{
    QDir project(Scratch().filePath("packed"));
    project.removeRecursively();
    if (!Project::CreateEmptyProjectStructureAt(project))
        qFatal("Cannot create the project to pack");
    const Project packed(project);
    // The board is built in the shared tab, which belongs to another project; only its bytes go
    // into the project to pack, over its main board file.
    WriteScratchFile("packed/" + QFileInfo(packed.GetMainBoardFilePath()).fileName(),
                     BoardFileBytes(BoardOfEveryKind(BoardTab())));
    BoardTab().Clear();
    WriteScratchFile("packed/" + packed.GetContentFolder().dirName() + "/note.txt", "kept beside the board");

    // The packager writes this seed itself, without WriteSeed(), so the folder has to exist first.
    folder.mkpath(".");
    const BoardPackResult result = BoardPackager::Pack({project, folder.filePath("board.tspack")});
    if (!result.IsOk())
        qFatal("Cannot write the package seed: %s", qPrintable(result.message));
}

} // namespace readers
