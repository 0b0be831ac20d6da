#include "framework/paint/panels/DialogRows.h"

#include <QHBoxLayout>
#include <QLabel>

namespace hx::paint {

namespace {
constexpr int kLabelMinWidthPx = 72;
}

QLabel* AddLabelRow(QVBoxLayout* layout, QWidget* parent, const QString& text, QWidget* field, bool stretchField)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(text, parent);
    label->setMinimumWidth(kLabelMinWidthPx);
    row->addWidget(label, 0);
    row->addWidget(field, stretchField ? 1 : 0);
    if (!stretchField)
        row->addStretch(1);
    layout->addLayout(row);
    return label;
}

} // namespace hx::paint
