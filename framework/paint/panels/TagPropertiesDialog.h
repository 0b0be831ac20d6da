#pragma once

#include "framework/paint/AnimationTag.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QColor>
#include <QUuid>

class QLabel;
class QLineEdit;

namespace hx::ui::components {
class Dropdown;
class SpinBox;
} // namespace hx::ui::components

namespace hx::ui::widgets {
class ColorButton;
}

namespace hx::paint {

/// Names a new animation tag or edits one: its name, colour, frames and direction. One dialog serves every tag:
/// SetTitle(), SetFrameMaximum(), SetTag(), exec(), then Tag() when WasAccepted().
class TagPropertiesDialog : public ui::widgets::MessageBoxDialog
{
    Q_OBJECT

public:
    explicit TagPropertiesDialog(QWidget* parent = nullptr);

    /// Limits both frames; a negative maximum counts as 0. Set it before SetTag(), which clamps to it.
    void SetFrameMaximum(int maximum);
    /// Also forgets whether the last showing was confirmed.
    void SetTag(const AnimationTag& tag);
    /// The name trimmed, and the frames in order.
    AnimationTag Tag() const;
    /// Whether OK closed the dialog since the last SetTag().
    bool WasAccepted() const { return m_accepted; }
    void Translate();
    /// The colour follows the picker at once; there is nothing to confirm.
    void OpenColorPicker();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildBody(QWidget* body, QVBoxLayout* layout);
    void SyncOkButton(const QString& name);

    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_colorLabel = nullptr;
    QLabel* m_startLabel = nullptr;
    QLabel* m_endLabel = nullptr;
    QLabel* m_directionLabel = nullptr;
    ui::widgets::ColorButton* m_colorButton = nullptr;
    ui::components::SpinBox* m_startBox = nullptr;
    ui::components::SpinBox* m_endBox = nullptr;
    ui::components::Dropdown* m_directionList = nullptr;
    QUuid m_tagId;
    QColor m_color;
    int m_frameMaximum;
    bool m_accepted = false;
};

} // namespace hx::paint
