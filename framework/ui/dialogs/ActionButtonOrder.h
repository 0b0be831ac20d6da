#pragma once

#include <QList>
#include <QMessageBox>

#include <utility>

class QBoxLayout;

// The order of the buttons in a dialog's row. Callers list a row with the affirmative button first.
namespace hx::ui {

enum class EActionButtonGroup { AUXILIARY, AFFIRMATIVE, NEGATIVE };

/// Whether the affirmative button comes first in a row.
bool AffirmativeButtonLeads();

EActionButtonGroup ActionButtonGroupFor(QMessageBox::StandardButton button);

/// `buttons` as they are when the affirmative leads; otherwise the auxiliary ones, then the others in reverse.
QList<QMessageBox::StandardButton> OrderActionButtons(const QList<QMessageBox::StandardButton>& buttons,
                                                      bool affirmativeLeads);

/// Appends `widgets` to `layout` in the order of `OrderActionButtons`, skipping null ones.
void AddOrderedActionWidgets(QBoxLayout* layout, const QList<std::pair<QWidget*, EActionButtonGroup>>& widgets,
                             bool affirmativeLeads, bool addLeadingStretch = true);

} // namespace hx::ui
