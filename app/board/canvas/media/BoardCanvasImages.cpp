#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/media/MediaCommandSupport.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/media/PdfItem.h"
#include "app/shell/services/ColorPalette.h"
#include "framework/fileutils/FileChangeDetector.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultPaletteColors = 6;
constexpr int kMaxPaletteColors = 12;
constexpr int kPaletteIterations = 20;
constexpr double kDefaultSwatchSpacing = 10;

/// The records of a row of swatches below `source`, shrunk to its width where they would be wider.
QList<QJsonObject> SwatchRow(const QList<QColor>& colors, const QRectF& source, double spacing)
{
    const double swatchWidth = ColorSwatchItem().GetWidth();
    const double stride = std::trunc(swatchWidth + spacing);
    const double rowWidth = stride * double(colors.size() - 1) + swatchWidth;
    const double factor = source.width() > 0 ? std::min(1.0, source.width() / rowWidth) : 1;
    const QPointF origin(std::trunc(source.left()), std::trunc(source.bottom() + spacing));

    QList<QJsonObject> records;
    for (const QColor& color : colors) {
        ItemJsonHelper record(ColorSwatchItem::CreateJsonFromColor(QUuid::createUuid(), color, {}));
        const double x = origin.x() + stride * double(records.size()) * factor;
        record.SetTransform(QTransform::fromScale(factor, factor) * QTransform::fromTranslate(x, origin.y()));
        records.append(record.GetJsonObject());
    }
    return records;
}

} // namespace

void BoardCanvas::ExtractPaletteFromSelectedImage()
{
    using hx::ui::widgets::MessageBoxDialog;
    const QList<BaseRectItem*> selected = SelectedItemsOf<BaseRectItem>(*this);
    const QPointer<ImageItem> source = selected.size() == 1 ? qobject_cast<ImageItem*>(selected.first()) : nullptr;
    if (!source) {
        MessageBoxDialog::Warning(this, tr("Invalid selection"),
                                  tr("Select exactly one image, video, pdf or gif item"));
        return;
    }
    const auto [count, button] = MessageBoxDialog::GetIntSlider(this, tr("Select desired number of colors"),
                                                                kDefaultPaletteColors, 1, kMaxPaletteColors);
    if (button != QMessageBox::Ok || !source)
        return;
    const QImage image = GetItemImageHighResolution(source);
    const QList<QColor> colors = ExtractColorPalette(image, count, kPaletteIterations);
    if (colors.isEmpty()) {
        MessageBoxDialog::Warning(this, tr("No colors found"),
                                  image.isNull() ? tr("The image could not be read.")
                                                 : tr("The image has no visible pixels."));
        return;
    }

    const double spacing =
        hx::ui::PreferenceOr(Settings::Categories::ITEMS, Settings::Items::ARRANGE_SPACING, kDefaultSwatchSpacing);
    const UndoMacro macro(GetUndoStack(), tr("Create palette"));
    ItemList swatches;
    for (const QJsonObject& record : SwatchRow(colors, source->sceneBoundingRect(), spacing))
        swatches.append(AddSelectedItem(ItemJsonHelper(record).GetUID(), record));
    ReplaceSelectionWith(swatches);
}

void BoardCanvas::OnReloadModifiedImages()
{
    using Detector = hx::fileutils::FileChangeDetector;
    const QSet<Detector::Change> changes = GetFileChangeDetector()->Run();
    const auto detected = [&changes](const QString& path) {
        return changes.contains({path, Detector::Modified}) || changes.contains({path, Detector::Added});
    };
    // A picture that knows the time of the file it shows tells a change by that alone: the detector also reports a
    // file that came into the folder since it last looked, as a saved or re-encoded copy does, which the item may
    // show already. Reloading that would start a video's player anew for nothing.
    for (ImageItem* item : GetCanvasItems<ImageItem>(false)) {
        if (item->IsFileTimeKnown() ? item->IsFileModified() : detected(item->GetFilePath()))
            item->ReloadFile();
    }
    // The detector watches only the board's folder; a linked file, as a dropped one is, tells by its own time.
    for (SvgItem* item : GetCanvasItems<SvgItem>(false)) {
        if (detected(item->GetFilePath()) || item->IsFileModified())
            item->ReloadFile();
    }
}

void BoardCanvas::StartSelectingPdfPageOnSelection()
{
    if (PdfItem* pdf = SelectedItemsOf<PdfItem>(*this).value(0))
        pdf->SpawnPageSelector();
}
