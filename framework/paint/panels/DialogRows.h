#pragma once

class QLabel;
class QString;
class QVBoxLayout;
class QWidget;

namespace hx::paint {

/// Appends a row of a label, at least 72 px wide, and a control that either stretches or keeps its width on the left.
QLabel* AddLabelRow(QVBoxLayout* layout, QWidget* parent, const QString& text, QWidget* control, bool stretchControl);

} // namespace hx::paint
