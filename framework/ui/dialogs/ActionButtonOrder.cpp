/*
 * Sorts a dialog's buttons into groups and lays them out in one row order. The same template
 * orders both standard buttons and ready-made widgets; only the function that tells an entry's
 * group differs.
 */
#include "framework/ui/dialogs/ActionButtonOrder.h"

#include <QBoxLayout>

#include <algorithm>

namespace hx::ui {

namespace {

// Works on its own copy of the list. The stable partition keeps auxiliary entries in their given
// order and the reversal then turns only the rest: OK, Apply, Cancel, Help becomes Apply, Help,
// Cancel, OK.
template <typename Entry, typename GroupOf>
QList<Entry> InRowOrder(QList<Entry> entries, bool affirmativeLeads, GroupOf groupOf)
{
    if (!affirmativeLeads) {
        const auto others = std::stable_partition(entries.begin(), entries.end(), [&](const Entry& entry) {
            return groupOf(entry) == EActionButtonGroup::AUXILIARY;
        });
        std::reverse(others, entries.end());
    }
    return entries;
}

} // namespace

bool AffirmativeButtonLeads()
{
    // It comes last on macOS and on the common Linux desktops alike.
    return false;
}

EActionButtonGroup ActionButtonGroupFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::No:
    case QMessageBox::NoToAll:
    case QMessageBox::Abort:
    case QMessageBox::Close:
    case QMessageBox::Cancel:
    case QMessageBox::Discard:
        return EActionButtonGroup::NEGATIVE;
    case QMessageBox::Help:
    case QMessageBox::Apply:
    case QMessageBox::Reset:
    case QMessageBox::RestoreDefaults:
        return EActionButtonGroup::AUXILIARY;
    // Whatever is not listed above lands here, such as Ok, Save, Yes and Retry.
    default:
        return EActionButtonGroup::AFFIRMATIVE;
    }
}

QList<QMessageBox::StandardButton> OrderActionButtons(const QList<QMessageBox::StandardButton>& buttons,
                                                      bool affirmativeLeads)
{
    return InRowOrder(buttons, affirmativeLeads, ActionButtonGroupFor);
}

void AddOrderedActionWidgets(QBoxLayout* layout, const QList<std::pair<QWidget*, EActionButtonGroup>>& widgets,
                             bool affirmativeLeads, bool addLeadingStretch)
{
    if (!layout)
        return;
    // Takes up the free space before the buttons, which pushes them to the far end of the row.
    if (addLeadingStretch)
        layout->addStretch();
    for (const auto& entry : InRowOrder(widgets, affirmativeLeads, [](const auto& pair) { return pair.second; })) {
        if (entry.first)
            layout->addWidget(entry.first);
    }
}

} // namespace hx::ui
