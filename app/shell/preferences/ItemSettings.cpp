// The preference categories "Items" and "Performance".

#include "app/TessaryApplication.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"

// Each kind of playable media has one setting for the long jump and one for the mouse wheel.
// Videos and audio count in seconds and use FloatSlider(), so half a second is possible; GIFs
// count in frames and PDFs in pages, which are whole numbers and use Slider(). The wheel defaults
// come from MediaWheelJump, so changing a constant there also changes the default here, and it has
// to stay inside the bounds given in the row.
void TessaryApplication::BuildItemsCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Items;
    using schema::Row;
    using Order = boardtypes::EArrangementType;
    namespace wheel = hx::ui::MediaWheelJump;

    // Builds a toggle whose help repeats its label. The parameter is a const char pointer and not
    // a Text, so the one literal is converted twice, once for the label and once for the help.
    // QT_TR_NOOP stays at the calls below because the translation tool collects literals from the
    // macro and could not see through this parameter.
    const auto plainToggle = [](const QString& key, bool defaultValue, const char* labelAndHelp) {
        return Row::Toggle(key, defaultValue, labelAndHelp, labelAndHelp);
    };

    // Each choice pairs an enumerator with a readable name, so BFDW appears as "Best Fit
    // Decreasing Width". A new arrangement type needs a pair here, since names are set per
    // enumerator and one without a pair gets none from this table. The long jump defaults of 5.0f
    // are floats while their bounds are doubles; 5 is exact in both types, so the default picks up
    // no rounding error.
    const auto rows = {
        plainToggle(BRING_IMAGES_TO_FRONT, false, QT_TR_NOOP("Bring images to front when clicked")),
        plainToggle(BRING_VIDEOS_TO_FRONT, false, QT_TR_NOOP("Bring videos to front when clicked")),
        plainToggle(BRING_TEXT_TO_FRONT, false, QT_TR_NOOP("Bring text to front when clicked")),
        plainToggle(BRING_GIF_TO_FRONT, false, QT_TR_NOOP("Bring GIFs to front when clicked")),
        plainToggle(BRING_LINE_TO_FRONT, false, QT_TR_NOOP("Bring lines to front when clicked")),
        plainToggle(BRING_SVG_TO_FRONT, false, QT_TR_NOOP("Bring SVG items to front when clicked")),
        plainToggle(BRING_GROUPS_TO_FRONT, false, QT_TR_NOOP("Bring groups to front when clicked")),
        plainToggle(BRING_SHAPES_TO_FRONT, false, QT_TR_NOOP("Bring shapes to front when clicked")),
        plainToggle(BRING_PDF_TO_FRONT, false, QT_TR_NOOP("Bring PDF items to front when clicked")),
        Row::Toggle(
            AUTO_REENCODE_BAD_CODECS, true, QT_TR_NOOP("Automatically reencode unsupported codecs"),
            QT_TR_NOOP(
                "Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback")),
        plainToggle(AUTO_ARRANGE_IMAGES, true, QT_TR_NOOP("Auto arrange added images")),
        Row::Choice(ARRANGE_ALGORITHM, Order::BFDW,
                    {{Order::BFDW, QT_TR_NOOP("Best Fit Decreasing Width")},
                     {Order::BFDH, QT_TR_NOOP("Best Fit Decreasing Height")},
                     {Order::MER, QT_TR_NOOP("Maximal Empty Rectangles")},
                     {Order::AddedDate, QT_TR_NOOP("Addition date")},
                     {Order::FileCreationDate, QT_TR_NOOP("File creation date")},
                     {Order::FileModificationDate, QT_TR_NOOP("File modification date")},
                     {Order::FileName, QT_TR_NOOP("File name")}},
                    QT_TR_NOOP("Arrange items algorithm"), QT_TR_NOOP("Arrange items algorithm")),
        Row::Slider(ARRANGE_SPACING, 10, {0, 200}, QT_TR_NOOP("Arrange items spacing"),
                    QT_TR_NOOP("Spacing between arranged items")),
        Row::Slider(RANDOMIZE_ROTATION_ANGLE, 3, {1, 90}, QT_TR_NOOP("Randomize rotation angle"),
                    QT_TR_NOOP("Angle to use for 'Randomize Rotation' command")),
        Row::Toggle(SELECT_NOTE_TEXT_ON_EDIT, true, QT_TR_NOOP("Select note text on edit"),
                    QT_TR_NOOP("Select all text when start editing text item")),
        Row::FloatSlider(VIDEO_LONG_JUMP_SECONDS, 5.0f, {0.5, 30.0}, QT_TR_NOOP("Video long jump duration (seconds)"),
                         QT_TR_NOOP("How many seconds to jump when using frame jump on videos")),
        Row::FloatSlider(
            VIDEO_WHEEL_JUMP_SECONDS, wheel::kDefaultVideoSeconds, {0.1, 30.0},
            QT_TR_NOOP("Video wheel jump duration (seconds)"),
            QT_TR_NOOP("How many seconds to jump when scrolling the mouse wheel over a video seek slider")),
        Row::Slider(GIF_LONG_JUMP_FRAMES, 10, {1, 100}, QT_TR_NOOP("GIF long jump frames"),
                    QT_TR_NOOP("How many frames to jump when using frame jump on GIFs")),
        Row::Slider(GIF_WHEEL_JUMP_FRAMES, wheel::kDefaultGifFrames, {1, 100}, QT_TR_NOOP("GIF wheel jump frames"),
                    QT_TR_NOOP("How many frames to jump when scrolling the mouse wheel over a GIF seek slider")),
        Row::Slider(PDF_LONG_JUMP_PAGES, 3, {1, 100}, QT_TR_NOOP("PDF long jump pages"),
                    QT_TR_NOOP("How many pages to jump when using frame jump on PDFs")),
        Row::Slider(PDF_WHEEL_JUMP_PAGES, wheel::kDefaultPdfPages, {1, 100}, QT_TR_NOOP("PDF wheel jump pages"),
                    QT_TR_NOOP("How many pages to jump when scrolling the mouse wheel over a PDF seek slider")),
        Row::FloatSlider(AUDIO_LONG_JUMP_SECONDS, 5.0f, {0.5, 30.0}, QT_TR_NOOP("Audio long jump duration (seconds)"),
                         QT_TR_NOOP("How many seconds to jump when using frame jump on audio items")),
        Row::FloatSlider(
            AUDIO_WHEEL_JUMP_SECONDS, wheel::kDefaultAudioSeconds, {0.1, 30.0},
            QT_TR_NOOP("Audio wheel jump duration (seconds)"),
            QT_TR_NOOP("How many seconds to jump when scrolling the mouse wheel over an audio seek slider")),
    };
    // The list is passed on while rows is still in scope. Its elements live in an array that ends
    // with this method, so returning the list or storing it for later would leave it pointing at
    // destroyed rows.
    schema::AddRows(category, rows);
}

// Two of the toggles are followed by an indented limit: the largest image dimension and the
// longest video duration. The table itself does not link a limit to its toggle, so code that uses
// a limit has to check the toggle as well.
void TessaryApplication::BuildPerformanceCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Performance;
    using schema::Row;
    using Sampling = boardtypes::EImageSamplingType;

    // The labels are independent of the enumerator names, so Sampling::Billinear appears as
    // "Bilinear", and a label can be reworded or translated without touching the enumerator. The
    // video limit is in minutes, so its upper bound of 1200 allows twenty hours. The lower bound
    // of 100 for the image dimension keeps the slider from offering a zero or negative size.
    const auto rows = {
        Row::Toggle(AUTO_DOWNSCALE_LARGE_IMAGES, true, QT_TR_NOOP("Auto downscale large images"),
                    QT_TR_NOOP("Downscale large images that are stored in the project's folder (pasted, downloaded or "
                               "copied in) to save disk space; linked files are left as they are")),
        Row::Slider(MAX_IMAGE_DOWNSCALE_SIZE, 4096, {100, 20000}, QT_TR_NOOP("Max dimension"),
                    QT_TR_NOOP("If image width or height is larger than this value, it will be resized down. Aspect "
                               "ratio will be preserved"))
            .Indented(),
        Row::Toggle(SUGGEST_TO_TRIM_BIG_VIDEOS, true, QT_TR_NOOP("Suggest to trim long videos"),
                    QT_TR_NOOP("Suggest to trim videos by duration")),
        Row::Slider(TRIM_VIDEO_MAX_DURATION_MINUTES, 30, {1, 1200}, QT_TR_NOOP("Trim video max duration (in minutes)"),
                    QT_TR_NOOP("Open trim editor when videos longer than given number of minutes dragged onto canvas"))
            .Indented(),
        Row::Choice(
            IMAGE_SAMPLING_TYPE, Sampling::Billinear,
            {{Sampling::Billinear, QT_TR_NOOP("Bilinear")}, {Sampling::NearestNeighbor, QT_TR_NOOP("NearestNeighbor")}},
            QT_TR_NOOP("Image sampling type"), QT_TR_NOOP("Default image sampling type")),
        Row::Toggle(PLAY_ONE_VIDEO_AT_A_TIME, true, QT_TR_NOOP("Play one video at a time"),
                    QT_TR_NOOP("Stop other videos when a new one starts playing. To keep canvas performance smooth. "
                               "And lower video memory usage")),
        Row::Toggle(PLAY_ONE_AUDIO_AT_A_TIME, true, QT_TR_NOOP("Play one audio at a time"),
                    QT_TR_NOOP("Stop other audio items when a new one starts playing. Lower canvas memory usage")),
    };
    schema::AddRows(category, rows);
}
