/*
 * Fills the preset list from the brush registry, swaps the document's brush when a preset is
 * chosen, and moves the taper between the brush and the settings. The brush id stored as item data
 * links the list to the registry: ApplyPreset creates a brush from it, and a refresh finds the
 * current brush by it. Loading and saving the taper share four keys, and the values pass through
 * the stroke brush rather than the controls.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/panels/ToolPropertiesPanel.h"
#include "framework/paint/registry/PaintRegistries.h"
#include "framework/paint/stroke/Brush.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalBlocker>

#include <memory>

// The preset list of the brush page, and the stroke taper that the editor remembers across documents.

namespace hx::paint {

namespace {

constexpr int kPreviewPx = 36;
constexpr int kPreviewDabPx = 26;
constexpr qreal kPreviewCornerPx = 4;

// Names under which values are stored; a renamed key no longer finds what was saved under the old
// one.
const QString kTaperEnabledKey = QStringLiteral("taperEnabled");
const QString kTaperLengthKey = QStringLiteral("taperLength");
const QString kTaperStartKey = QStringLiteral("taperStart");
const QString kTaperCurveKey = QStringLiteral("taperCurve");

/// A white tile with the brush's dab in black; a frame only when there is no dab.
QPixmap PresetPreview(const Brush& brush)
{
    QPixmap pixmap(kPreviewPx, kPreviewPx);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0, 0, 0, 40));
    painter.setBrush(Qt::white);
    // The inset of half a pixel keeps the one pixel wide outline inside the pixmap, running from
    // 0.5 to 35.5.
    painter.drawRoundedRect(QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPreviewCornerPx, kPreviewCornerPx);
    const QImage dab = brush.Stamp(Qt::black, 1.0, kPreviewDabPx);
    // Centred by the size the stamp really has: a dab 26 px wide starts at (36 - 26) * 0.5 = 5.
    if (!dab.isNull() && dab.width() > 0 && dab.height() > 0)
        painter.drawImage(QPointF((kPreviewPx - dab.width()) * 0.5, (kPreviewPx - dab.height()) * 0.5), dab);
    painter.end();
    return pixmap;
}

} // namespace

void ToolPropertiesPanel::EnsurePresetItems()
{
    // Must come before the ids are read, so that the built-in brushes are among them.
    RegisterBuiltInPaintExtensions();
    const auto& brushes = PaintRegistries::Get().Brushes();
    QList<QString> ids = brushes.Ids();
    // Hidden brushes go before the counts are compared: 10 registered brushes with 2 hidden match
    // a list of 8 items.
    ids.removeIf([this](const QString& id) { return m_hiddenBrushIds.contains(id); });

    QComboBox* combo = m_controls.preset;
    combo->setIconSize({kPreviewPx, kPreviewPx});
    // Rebuilt only when the count differs, since this runs at every refresh.
    if (combo->count() == ids.size())
        return;

    const QString current = combo->currentData().toString();
    // Clearing and filling the list moves the current index, which must not pass for a choice of
    // the user.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const QString& id : std::as_const(ids)) {
        combo->addItem(brushes.TranslatedDisplayName(id), id);
        // A temporary brush that exists just to draw the preview; when none can be created, the
        // item stays without an icon.
        const std::unique_ptr<Brush> brush(brushes.Create(id, nullptr));
        if (brush)
            combo->setItemIcon(combo->count() - 1, PresetPreview(*brush));
    }
    const int index = combo->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void ToolPropertiesPanel::ApplyPreset(int index)
{
    Brush* current = StrokeBrush();
    if (!current || index < 0)
        return;
    const QString id = m_controls.preset->itemData(index).toString();
    const auto& brushes = PaintRegistries::Get().Brushes();
    // An index past the end yields an empty id and stops here. Choosing the current brush again
    // also stops here, so its adjusted values are not reset.
    if (id.isEmpty() || !brushes.Contains(id) || id == current->Id())
        return;

    const int diameter = current->Diameter();
    Brush* replacement = brushes.Create(id, m_canvas);
    if (!replacement)
        return;
    // Set before the canvas receives the brush, so that it arrives at the size in use.
    replacement->SetDiameter(diameter);
    m_canvas->SetStrokeBrush(replacement);
    // Remembered separately for painting and for erasing, and only once the brush has really been
    // replaced.
    SaveModePreset(m_settings, IsEraserMode(), id);
    // ApplyBrushControls writes the shape control back into the brush, so a control still showing
    // the old shape would overwrite the new brush's own.
    SyncShapeUi();
    emit m_canvas->changed();
}

void ToolPropertiesPanel::ApplyTaperPrefsToBrush()
{
    Brush* brush = StrokeBrush();
    if (!m_settings || !brush)
        return;
    // Only a stored switch says that a taper was ever stored.
    if (!m_settings->Load(kTaperEnabledKey, QVariant()).isValid())
        return;

    // The brush's present values serve as defaults, so a key that was not stored leaves its part
    // of the taper alone.
    StrokeTaperSettings taper = brush->TaperSettings();
    taper.enabled = m_settings->Load(kTaperEnabledKey, taper.enabled).toBool();
    taper.length = m_settings->Load(kTaperLengthKey, taper.length).toDouble();
    taper.startSize = m_settings->Load(kTaperStartKey, taper.startSize).toDouble();
    const QString curveText = m_settings->Load(kTaperCurveKey, QVariant()).toString();
    if (!curveText.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(curveText.toUtf8());
        // Text that does not parse as a JSON object leaves the brush's curve in place.
        if (document.isObject())
            taper.curve = ui::CurveProfile::FromJson(document.object());
    }
    brush->SetTaperSettings(taper);
}

// Saves what the brush holds, so a caller changes the brush first.
void ToolPropertiesPanel::SaveTaperPrefs()
{
    const Brush* brush = StrokeBrush();
    if (!m_settings || !brush)
        return;
    const StrokeTaperSettings& taper = brush->TaperSettings();
    m_settings->Save(kTaperEnabledKey, taper.enabled);
    m_settings->Save(kTaperLengthKey, taper.length);
    m_settings->Save(kTaperStartKey, taper.startSize);
    m_settings->Save(kTaperCurveKey,
                     QString::fromUtf8(QJsonDocument(taper.curve.ToJson()).toJson(QJsonDocument::Compact)));
}

void ToolPropertiesPanel::SetSettings(PainterSettings* settings)
{
    m_settings = settings;
    // The stored taper must reach the brush before the refresh, which then shows it in the
    // controls.
    ApplyTaperPrefsToBrush();
    RefreshFromCanvas();
}

} // namespace hx::paint
