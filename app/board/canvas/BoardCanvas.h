#pragma once

#include "app/canvas/Canvas.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <optional>

class ImportRun;
class PausePlaybackEvent;
class Project;
class QMimeData;
class QUndoStack;
class VideoItem;
enum class ETrimExportMode;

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
    /// The project that SetProject() gave the board, valid or not: a board outside any project that lies in a tab
    /// behind another project's board keeps its paths its own. A board never given one goes by the current project.
    /// Never null.
    const Project* EffectiveProject() const;
    /// Where the board keeps its files. Without a project it has no path: see contentfileutils::HasContentFolder().
    QDir EffectiveContentFolder() const;
    /// Where to write a new file: EffectiveContentFolder(), or without one the application's cache, never the folder of
    /// the project in view, which may be another board's. It exists.
    QDir WritableContentFolder() const;
    QDir GetWritableContentFolder() const override;
    /// Kept until the undo stack moves or the event loop turns.
    QSet<QString> ContentFileNamesInUse() const override;
    /// The files that those names are of, wherever they are: a stored path that is relative is taken in the content
    /// folder.
    QList<QFileInfo> FilesInUse() const;
    void Translate();
    /// Lives as long as the board that the canvas shows. A job of the board stops when this is gone and keeps nothing
    /// it wrote: once its board is closed, nothing would show its result, and its files would stay in the content
    /// folder with no item to name them.
    const QObject* BoardJobs() const;
    /// Ends every job of the board shown, as the board closes; the canvas may show another board afterwards.
    void EndBoardJobs();
    /// Whether an import is making its items: they are on the board already, but no undo step holds them yet, and a
    /// cancel takes them away again.
    bool IsImporting() const;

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
    /// How many items of the last load held a transform that cannot be inverted, and kept only its place.
    int GetItemsKeptOnlyInPlace() const;

    // Adding one item (import/BoardCanvasAddItems.cpp). The uid is null when nothing was added.

    /// The one road from a file to an item: one undo step, which selects it. The storage policy, or the flag, decides
    /// whether the file is copied into the content folder.
    QUuid AddItemFromlocalFile(const QString& path, const QPointF& scenePos, bool forceCopyToContentFolder = false);
    QUuid AddImageFromImage(const QImage& image, const QPointF& scenePos);
    QUuid AddImageFromMimeData(const QMimeData* data, const QPointF& scenePos);
    /// An image, GIF or video item that downloads its own file. Not an undo step.
    QUuid AddItemFromWebUrl(const QUrl& fileUrl, const QUrl& sourceUrl, const QPointF& scenePos);
    /// Does nothing unless `url` is a web address.
    QUuid CreateWebLinkItem(const QUrl& url, const QPointF& scenePos);

    // Dropped data and folders (import/BoardCanvasImport.cpp)

    void CreateItemFromMimeData(const QMimeData* data, const QPointF& scenePos);
    /// One undo step. The images and videos of each folder, at any depth, become a group named after it.
    void CreateFromFolder(const QList<QDir>& folders, const QPointF& scenePos);

    // Downloads (import/BoardCanvasDownloads.cpp)

    /// Files that are there already become items at once, the others once downloaded. The callback may be empty; it
    /// runs once for each address that fails.
    void CreateItemsFromUrls(const UrlMap& urls, const QPointF& scenePos, std::function<void()> onAllCandidatesFailed);
    void CreateItemWithYTDlp(const QUrl& url, const QPointF& scenePos);
    /// Adds the downloaded files as one undo step and announces them. Of the files, only those in `written`, which
    /// the downloads wrote rather than found from an earlier one, are ever removed.
    void OnDropFilesReady(const UrlMap& files, const QPointF& scenePos, const QSet<QString>& written = {});

    // Pasting (import/BoardCanvasClipboard.cpp)

    /// Copied items, whose files follow them into the project, else a picture, a web address or a hex colour.
    /// Everything lands at the pointer. Items that wait for a download are not in the result.
    ItemList PasteFromClipboard(const QPointF& scenePos) override;

    // Playing the selected media (media/BoardCanvasPlayback.cpp). Every change is an undo step.

    void OnGoToNextFrame();
    void OnGoToPreviousFrame();
    void OnGoToStart();
    void OnGoToEnd();
    /// Each item has its own length for a long jump, and for a step of the wheel.
    void OnJumpBack10Frames();
    void OnJumpForward10Frames();
    void OnWheelStepFrames(int steps);
    /// Videos only.
    void OnGoToTime(qint64 ms);
    void OnTogglePlayPause();
    void OnPlaybackStateRequested(bool play) { SetMediaPlayback(play); }
    /// Where the preferences allow one video or one audio clip at a time, playing pauses the others on the board.
    void SetMediaPlayback(bool play);
    void OnToggleMuted();
    void OnAddVolume();
    void OnReduceVolume();

    // Pictures of the selection (media/BoardCanvasRendering.cpp). They finish later, behind a progress dialog.

    /// Adds what each selected image, GIF, video or PDF shows as a new image.
    void OnExtractFrameFromSelection();
    /// The area that the selection covers, at `scale` pixels to the scene unit.
    void ExtractSelectionAsImageItem(double scale);
    void CopySelectionAsImageToClipboard(double scale);
    /// One file for each item, in a folder that the user picks.
    void ExportSelectionToExternalFolder();

    // Sound (media/BoardCanvasAudio.cpp)

    void OnExtractAudioFromVideo();
    /// Shows the recorder, with the sound of the selected audio item if there is one.
    void StartVoiceMemoRecording();

    // Trimming and resizing videos (media/BoardCanvasVideo.cpp)

    /// The panel starts on the frame and at the volume of `video`, which may be null.
    void StartTrimmingVideoFile(const QString& path, const VideoItem* video);
    void StartTrimmingFirstSelectedItem();
    void StartTrimmingVideoItem(BaseRectItem* item);
    /// Cuts the range into the content folder and adds the result. `frameCount` is for still images only.
    void OnVideoTrimFinished(const QString& path, qint64 startMs, qint64 endMs, int width, ETrimExportMode mode,
                             int frameCount);
    /// Asks for a width, then points the topmost video of that file at a resized copy. The callback may be empty.
    void StartResizingVideoFile(const QString& path, std::function<void()> onResized);
    void StartResizeFirstSelectedVideoItem();

    // Images and PDFs (media/BoardCanvasImages.cpp)

    /// Adds a row of swatches below the one selected picture.
    void ExtractPaletteFromSelectedImage();
    /// Reloads the items whose files in the content folder changed since the last call.
    void OnReloadModifiedImages();
    void StartSelectingPdfPageOnSelection();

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

    // Open edits and menus (BoardCanvasPointer.cpp)

    /// Texts and to-do lists.
    void CommitAllTextItemsEditing(bool spareUnderMouse);
    /// Undo and Redo of the board's history for the user, a script or a remote caller alike. What is being typed,
    /// dragged, slid or turned is the last action: it ends first, with its step, as its release would, rather than
    /// have the undo land under it and its step then land on a changed board. Undo then takes back that gesture alone,
    /// if it made a step; Redo redoes only when it made none, as its step takes away the steps to redo. `history` is
    /// the one to act on: the board's when null, or one that a tool keeps meanwhile, as a drawing's while it is drawn.
    /// False when the stack refused, as it does while a step other than the gesture's is still being composed on it
    /// (a script's, around the call): nothing was undone or redone, though there may have been something to.
    bool UndoEndingGestures(QUndoStack* history = nullptr);
    bool RedoEndingGestures(QUndoStack* history = nullptr);
    /// Ends the gesture under way, with its step on `history` (the board's when null); whether it was a drag, or one
    /// whose step was held off the stack, such as a slider dragged or a wheel turned. For a step of another's that is
    /// to come after it, not under it.
    bool EndGestures(QUndoStack* history = nullptr);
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

signals:
    /// The imports that were going have all ended, kept or cancelled.
    void importsEnded();

protected:
    // import/BoardCanvasClipboard.cpp
    /// Takes the files of the records into the project before the items are made, so that each is made on its copy:
    /// made on the file outside, it would load it, and then load the copy again from the start.
    QJsonArray PreparePastedRecords(QJsonArray records) override;

    // BoardCanvasPointer.cpp
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // media/BoardCanvasPlayback.cpp
    bool event(QEvent* event) override;

private:
    /// Counts itself for IsImporting().
    friend class ImportRun;

    // BoardCanvas.cpp
    void RegisterDropHandlers();
    /// Pushes the command that creates the item and selects it. Null when the record gives no item, or when the board
    /// is read-only: work that ends after the user made it so (a trim, a download, an AI result) leaves it as it is.
    QSharedPointer<BaseRectItem> AddSelectedItem(const QUuid& uid, const QJsonObject& record);

    // import/BoardCanvasAddItems.cpp
    struct FileOptions {
        bool forceCopy = false;
        QUrl sourceUrl{};    ///< Where the user found it.
        QUrl downloadUrl{};  ///< Where the file can be fetched again.
        QString audioName{}; ///< The name an audio card shows, when not its file's.
        /// Placed on the board without an undo step, and not selected, for an import that records all its items as
        /// one step once they are made.
        bool withoutStep = false;
    };
    /// `copyMade` receives the path of the copy written into the project, if one was.
    QUuid AddFile(const QString& path, const QPointF& scenePos, const FileOptions& options,
                  QString* copyMade = nullptr);
    /// The item of the record on the board, without an undo step. Null as for AddSelectedItem().
    QSharedPointer<BaseRectItem> PlaceItem(const QUuid& uid, const QJsonObject& record);

    // import/BoardCanvasImport.cpp
    /// Makes an item of each file in slices, with events running in between and no undo step. Empty when the run
    /// stopped: its items and files are then gone again, but for those of KeepOnlyItemsDrawnOn(), and when the board
    /// went away this must not be touched.
    std::optional<QList<QUuid>> MakeItems(ImportRun& run, const QStringList& paths, const QPointF& scenePos);
    /// Takes the items that a stopped run placed away again, but for those that the user drew on meanwhile: they are
    /// recorded as one addition.
    void KeepOnlyItemsDrawnOn(ImportRun& run);
    /// Records those items made without a step that are still on the board as one addition, and gives them.
    QList<QUuid> RecordItemsMade(QList<QUuid> uids);

    // import/BoardCanvasClipboard.cpp
    QUuid PasteAsNewItem(const QMimeData& data, const QPointF& scenePos);

    // BoardCanvasHotbar.cpp
    /// Rebuilds the top bar, on the next turn of the event loop, when a slot names `id`.
    void FollowHotbarAction(const QString& id);

    // media/BoardCanvasPlayback.cpp
    void ConnectPropertiesPanel();
    void ChangeVolume(float delta);
    void PauseMedia(const PausePlaybackEvent& request);

    struct Self;
    std::unique_ptr<Self> m_self;
};
