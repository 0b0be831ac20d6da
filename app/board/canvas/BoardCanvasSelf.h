#pragma once

#include "app/board/canvas/BoardCanvas.h"
#include "app/projects/Project.h"

#include <QJsonArray>
#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

class ImportRun;
class VideoTrimExporter;
class VoiceMemoController;

namespace hx::ui::widgets {
class HotbarEditor;
}

/// The fields of BoardCanvas, for its own source files only.
struct BoardCanvas::Self {
    Project project{QDir(QString())};
    /// Whether `project` was given (SetProject), valid or not: a board outside any project keeps to that, and does not
    /// take the project of the board shown.
    bool projectGiven = false;

    struct Load {
        QJsonArray records;
        int processedCount = 0;
        /// Items whose stored transform could not be inverted, which keep only their place.
        int placesOnly = 0;
    };
    /// Set while a board is being loaded.
    std::optional<Load> load;
    /// What `Load::placesOnly` came to at the end of the last load.
    int placesOnlyAtLoad = 0;
    /// For the load under way: its items resolve their paths through the project, and each would list its folder.
    FolderTestMemory loadFolderTests;

    /// What ContentFileNamesInUse() found, until the undo stack moves or the event loop turns: a drop of many files
    /// looks once. Nothing else changes the names that the items and the history hold in between.
    std::optional<QSet<QString>> contentFileNamesInUse;
    /// Set while an import makes its items in slices: the names then last across turns of the event loop, with the
    /// copies it writes added, so that it looks once rather than once a slice.
    bool contentFileNamesHeld = false;
    /// The imports going on the board: see IsImporting().
    QList<ImportRun*> imports;

    /// In global coordinates. Set when the last press was of the right button.
    std::optional<QPoint> rightPressPos;
    int windowMoveThresholdPx = 10;
    bool mainMenuOpened = false;

    /// See BoardJobs(): made anew for each board.
    std::unique_ptr<QObject> boardJobs = std::make_unique<QObject>();

    // Children of the canvas, made on first use.
    VideoTrimExporter* trimExporter = nullptr;
    VoiceMemoController* voiceMemos = nullptr;

    /// A child of the main window, so it outlives the canvas.
    QPointer<hx::ui::widgets::HotbarEditor> hotbarEditor;
    /// Whether a rebuild of the top bar is due on the next turn: see FollowHotbarAction().
    bool topBarDue = false;
};
