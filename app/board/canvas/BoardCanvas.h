#pragma once

#include "app/canvas/Canvas.h"

#include <QHash>
#include <QUrl>

class Project;
class QMimeData;

/// The canvas of one board tab. To Canvas it adds the board's project, every way of bringing content onto the board,
/// and the commands that work on media.
///
/// Each group of members below is implemented in the file named in its heading; the fields are in BoardCanvasSelf.h.
class BoardCanvas : public Canvas
{
    Q_OBJECT

public:
    /// From a remote address to the local file that its download is, or will be, stored in.
    using UrlMap = QHash<QUrl, QString>;

    // Life and project (BoardCanvas.cpp)

    BoardCanvas(hx::ui::UserPreferences* preferences, QUndoGroup* undoGroup, QWidget* parent = nullptr);
    ~BoardCanvas() override;

    void SetProject(const Project& project);
    /// The board's own project when that is valid, else the current one. Never null.
    const Project* EffectiveProject() const;
    /// Where the board keeps its files. Without a project it has no path: see contentfileutils::HasContentFolder().
    QDir EffectiveContentFolder() const;
    /// Where to write a new file: EffectiveContentFolder(), or without one GetWritableCacheFolder(). It exists.
    QDir WritableContentFolder() const;
    void Translate();

    // Saving and loading (BoardCanvasJson.cpp)

    /// Files in the project's content folder are named relative to it.
    QJsonObject Serialize(bool selectedOnly, bool newUids) override;
    /// A whole load in one call.
    void Deserialize(const QJsonObject& board) override;
    /// Clears the board and queues the items of `board`, which DeserializeNextChunk() creates.
    void BeginDeserialize(const QJsonObject& board);
    /// Creates at least one item, and more until the budget is spent; a negative one has no end. True when none is
    /// left.
    bool DeserializeNextChunk(int budgetMs);
    /// Rebuilds the groups, drops the edges that lack an end, and ends the load.
    void FinishDeserialize();
    /// Ends the load and keeps the items created so far.
    void CancelDeserialize();
    bool IsDeserializing() const;
    int GetDeserializeProcessedCount() const;
    int GetDeserializeTotalCount() const;

    // Adding one item (import/BoardCanvasAddItems.cpp). The uid is null when nothing was added.

    /// The one road from a file to an item: one undo step, which selects it. The storage policy, or the flag, decides
    /// whether the file is copied into the content folder.
    QUuid AddItemFromlocalFile(const QString& path, const QPointF& scenePos, bool forceCopyToContentFolder = false);
    QUuid AddImageFromImage(const QImage& image, const QPointF& scenePos);
    QUuid AddImageFromMimeData(const QMimeData* data, const QPointF& scenePos);
    /// An image, GIF or video item that downloads its own file. Not an undo step.
    QUuid AddItemFromWebUrl(const QUrl& fileUrl, const QUrl& sourceUrl, const QPointF& scenePos);
    /// Does nothing unless `url` is a web address.
    void CreateWebLinkItem(const QUrl& url, const QPointF& scenePos);

    // Dropped data and folders (import/BoardCanvasImport.cpp)

    void CreateItemFromMimeData(const QMimeData* data, const QPointF& scenePos);
    /// One undo step. The images and videos of each folder, at any depth, become a group named after it.
    void CreateFromFolder(const QList<QDir>& folders, const QPointF& scenePos);

    // Downloads (import/BoardCanvasDownloads.cpp)

    /// Files that are there already become items at once, the others once downloaded. The callback may be empty; it
    /// runs once for each address that fails.
    void CreateItemsFromUrls(const UrlMap& urls, const QPointF& scenePos, std::function<void()> onAllCandidatesFailed);
    void CreateItemWithYTDlp(const QUrl& url, const QPointF& scenePos);
    /// Adds the downloaded files as one undo step and announces them.
    void OnDropFilesReady(const UrlMap& files, const QPointF& scenePos);

    // Pasting (import/BoardCanvasClipboard.cpp)

    /// Copied items, whose files follow them into the project, else a picture, a web address or a hex colour.
    /// Everything lands at the pointer. Items that wait for a download are not in the result.
    ItemList PasteFromClipboard(const QPointF& scenePos) override;

    // Creating items (BoardCanvasCreation.cpp)

    void OnCreateNoteItem();
    void OnCreateTodoItem();
    void OnCreateColorSwatchItem();
    void OnStartCreatingNoteItemWithMouseDrag();
    void OnStartCreatingTodoItemWithMouseDrag();
    void OnStartCreatingTextItemWithMouseDrag();
    void OnStartCreatingLineItem();
    void OnStartCreatingPortalPairWithMouseDrag();
    void StartCreatingShapeItemWithMouseDrag(const QString& shapeId);
    void StartDrawing() override;

    // Open edits and menus (BoardCanvasPointer.cpp). Edits on items that are out of view stay open.

    /// Texts and to-do lists.
    void CommitAllTextItemsEditing(bool spareUnderMouse);
    void CommitAllGroupLabelsEditing(bool spareUnderMouse);
    QWeakPointer<ItemGroup> GroupSelection(bool startLabelEdit) override;
    /// Returns when the menu has closed.
    void ShowContextMenuForCurrentStateAtGlobalPosition(const QPoint& globalPosition);
    bool IsMainMenuOpened() const;
    void SetMainMenuOpened(bool opened);

    // The hotbar (BoardCanvasHotbar.cpp)

    /// Fills the top toolbar from the hotbar's slots. Call it once the actions exist; it follows changes by itself.
    void ConfigureTopBar();
    void OpenHotbarEditor();
    void SyncHotbarEditorAlwaysOnTop();

protected:
    // BoardCanvasPointer.cpp
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // BoardCanvas.cpp
    void RegisterDropHandlers();
    /// Pushes the command that creates the item and selects it. Null when the record gives no item.
    QSharedPointer<BaseRectItem> AddSelectedItem(const QUuid& uid, const QJsonObject& record);

    struct Self;
    std::unique_ptr<Self> m_self;
};
