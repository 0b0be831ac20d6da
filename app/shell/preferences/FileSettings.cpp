// The preference categories "Files" and "Saving / Loading".

#include "app/TessaryApplication.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/projects/Project.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/imagecache/ImageDiskLodCache.h"

#include <QDir>

// The six copy toggles start switched off and share one help text, while the warning about outside
// files starts switched on. Each kind of file has its own key, so a new kind needs a row and a key
// of its own.
void TessaryApplication::BuildFilesCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Files;
    using schema::Row;

    // Text keeps this pointer and not a copy of the characters, which works because a string
    // literal lives as long as the program. A buffer with a shorter life would leave the help text
    // dangling.
    const char* copyHelp = QT_TR_NOOP("When enabled, a copy is stored in the board folder so the board is portable. "
                                      "When disabled, the original file is referenced in place.");

    const auto rows = {
        Row::Toggle(COPY_IMAGES_TO_CONTENT, false, QT_TR_NOOP("Copy images into board folder"), copyHelp),
        Row::Toggle(COPY_GIFS_TO_CONTENT, false, QT_TR_NOOP("Copy GIFs into board folder"), copyHelp),
        Row::Toggle(COPY_VIDEOS_TO_CONTENT, false, QT_TR_NOOP("Copy videos into board folder"), copyHelp),
        Row::Toggle(COPY_AUDIO_TO_CONTENT, false, QT_TR_NOOP("Copy audio into board folder"), copyHelp),
        Row::Toggle(COPY_PDFS_TO_CONTENT, false, QT_TR_NOOP("Copy PDFs into board folder"), copyHelp),
        Row::Toggle(COPY_SVG_TO_CONTENT, false, QT_TR_NOOP("Copy SVG files into board folder"), copyHelp),
        Row::Toggle(
            WARN_DELETE_EXTERNAL_FILES, true, QT_TR_NOOP("Warn when deleting files outside the board folder"),
            QT_TR_NOOP(
                "Show a confirmation when Delete with File would leave files outside the board folder untouched.")),
    };
    schema::AddRows(category, rows);
}

void TessaryApplication::BuildSavingLoadingCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::SavingLoading;
    using schema::Row;
    using Unsaved = boardtypes::EUnsavedDocumentBehavior;

    // Moves the cache when the setting is set. An empty folder is passed on as well, so clearing
    // the field also reaches the cache; InitPreferences(), which applies the loaded value once at
    // startup, skips the call for an empty one.
    const auto moveImageCache = [](const QVariant& folder) {
        hx::ImageDiskLodCache::Get().SetCustomCacheDir(folder.toString());
    };

    // The default projects folder is worked out here, when the table is built, and is then fixed
    // in the row. The recent files slider takes its upper bound from kMostRecentFiles, which
    // therefore must not fall below the default of 5. The autosave delay counts in seconds, so its
    // bounds of 1 and 600 mean one second to ten minutes.
    const auto rows = {
        Row::Folder(PROJECTS_LOCATION, GetDefaultProjectsFolder().path(), QT_TR_NOOP("Projects location"),
                    QT_TR_NOOP("Folder where all your projects are saved.")),
        Row::Choice(UNSAVED_BOARD_BEHAVIOR, Unsaved::Ask,
                    {{Unsaved::Ask, QT_TR_NOOP("Ask")},
                     {Unsaved::Discard, QT_TR_NOOP("Discard")},
                     {Unsaved::Save, QT_TR_NOOP("Save")}},
                    QT_TR_NOOP("Unsaved board behavior"),
                    QT_TR_NOOP("What to do when closing the board without saving")),
        Row::Toggle(AUTO_OPEN_LAST_SCENE, true, QT_TR_NOOP("Auto open last scene on startup"),
                    QT_TR_NOOP("Automatically open the last scene you worked on")),
        Row::Slider(RECENT_FILES_COUNT, 5, {1, kMostRecentFiles}, QT_TR_NOOP("Number of recent opened files"),
                    QT_TR_NOOP("Number of recent opened files to remember")),
        Row::Toggle(AUTOSAVE, true, QT_TR_NOOP("Autosave"), QT_TR_NOOP("Automatically save the current scene")),
        Row::Slider(AUTOSAVE_DELAY_SECONDS, 30, {1, 600}, QT_TR_NOOP("Autosave delay"),
                    QT_TR_NOOP("Seconds to wait after first change before autosaving"))
            .Indented(),
        Row::Folder(IMAGE_LOD_CACHE_LOCATION, QString(), QT_TR_NOOP("Image LOD cache location"),
                    QT_TR_NOOP("Folder for image level-of-detail disk cache. Leave empty for default location."))
            .OnSet(moveImageCache),
    };
    schema::AddRows(category, rows);
}
