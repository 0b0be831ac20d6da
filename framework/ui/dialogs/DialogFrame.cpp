#include "framework/ui/dialogs/DialogFrame.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QDialog>
#include <QEvent>
#include <QVBoxLayout>

namespace hx::ui {
namespace {

/// Centres a frameless dialog over its parent's window each time it is shown, unless its owner has placed it.
///
/// Qt centres a dialog itself, but it allows for a native frame that a frameless dialog does not have, and so puts the
/// dialog to the left of and above the middle. The dialog has its final size only once its show event has run, which
/// is why this waits for the event that follows it.
class CentreOverParent : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::ShowToParent || !dialog || !dialog->parentWidget())
            return false;
        // The dialog's own show event forgets a placement of Qt's, and keeps one of its owner's.
        if (dialog->testAttribute(Qt::WA_Moved))
            return false;
        PlaceWindowOver(dialog, dialog->parentWidget());
        dialog->setAttribute(Qt::WA_Moved, false);
        return false;
    }
};

} // namespace

DialogFrame InstallDialogFrame(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->installEventFilter(new CentreOverParent(dialog));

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
