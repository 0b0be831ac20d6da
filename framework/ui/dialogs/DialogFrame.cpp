#include "framework/ui/dialogs/DialogFrame.h"

#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QDialog>
#include <QVBoxLayout>

namespace hx::ui {

DialogFrame InstallDialogFrame(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);

    auto* panel = new components::Panel(dialog);
    panel->GetResizeMoveFilter()->DisableAll();
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins({});
    layout->addWidget(panel);

    auto* filter = new ResizeMoveEventFilter(dialog);
    filter->SetMaximizeOnDoubleClickEnabled(false);
    filter->AssignSetCursorCallback([panel](const QCursor& cursor) { panel->setCursor(cursor); });
    dialog->installEventFilter(filter);
    return {panel, filter};
}

} // namespace hx::ui
