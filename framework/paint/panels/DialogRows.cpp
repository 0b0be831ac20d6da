/*
 * Builds one dialog line; the shared minimum label width makes the controls of stacked rows start
 * at the same x, as long as the label texts fit.
 */
#include "framework/paint/panels/DialogRows.h"

#include <QHBoxLayout>
#include <QLabel>

namespace hx::paint {

namespace {
constexpr int kLabelMinWidthPx = 72;
}

QLabel* AddLabelRow(QVBoxLayout* layout, QWidget* parent, const QString& text, QWidget* control, bool stretchControl)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(text, parent);
    label->setMinimumWidth(kLabelMinWidthPx);
    row->addWidget(label, 0);
    row->addWidget(control, stretchControl ? 1 : 0);
    // Takes up the width that the control leaves.
    if (!stretchControl)
        row->addStretch(1);
    layout->addLayout(row);
    return label;
}

} // namespace hx::paint
