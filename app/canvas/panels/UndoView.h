#pragma once

#include "framework/ui/components/containers/PanelWithHeader.h"

#include <QPointer>

class Canvas;
class QUndoView;

/// A tool window that lists the undo history of the active board; a click goes to that step.
class UndoView : public hx::ui::components::PanelWithHeader
{
    Q_OBJECT

public:
    explicit UndoView(QWidget* parent = nullptr);

    /// Follows the undo group of the first canvas it is given, and first opens near that canvas's top right corner.
    void SetCanvas(Canvas* canvas);
    /// Whether a click or a key in the list may go to another step; the list still shows the history when not.
    void SetStepsEnabled(bool enabled);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Translate();

    QUndoView* m_list;
    QPointer<Canvas> m_canvas;
    bool m_placed = false;
};
