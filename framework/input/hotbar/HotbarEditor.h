#pragma once

#include "framework/input/hotbar/HotbarRecords.h"
#include "framework/ui/components/containers/PanelWithHeader.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace hx::ui::widgets {

class HotbarSlotWidget;

/// The panel in which actions are dragged into the hotbar's slots. It edits a copy; only Save reaches HotbarConfig.
class HotbarEditor : public components::PanelWithHeader
{
    Q_OBJECT

public:
    explicit HotbarEditor(QWidget* parent = nullptr);
    ~HotbarEditor() override;

    // What is on offer. Each callback is optional.
    void SetPaletteProvider(std::function<QList<HotbarPaletteEntry>()> provider);
    void SetMenuFilters(std::function<QList<HotbarMenuFilter>()> provider);
    void SetActionResolver(std::function<HotbarActionInfo(const QString& actionId)> resolver);

    /// Starts again from the configuration; the caller then shows the panel.
    void Open();

signals:
    void saved();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLayout* CreateSlotRow();
    QLayout* CreateButtonRow();
    void Translate();

    void RebuildFilterButtons();
    void RebuildPalette();
    void OnFilterButtonClicked(int position, bool on);

    void RefreshSlots();
    void OnActionAssigned(int slot, const QString& id);
    void OnSwapRequested(int slot, HotbarSlotWidget* source);
    void OnSlotClearRequested(HotbarSlotWidget* tile);
    void OnSearchChanged(const QString& text);
    void OnResetDefaults();
    void OnCancel();
    void OnSave();
    /// In place of the hint; an empty `error` brings the hint back.
    void ShowSaveError(const QString& error);

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::widgets
