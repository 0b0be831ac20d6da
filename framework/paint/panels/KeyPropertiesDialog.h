#pragma once

#include "framework/ui/dialogs/MessageBoxDialog.h"

class QLabel;

namespace hx::ui::components {
class SpinBox;
class Toggle;
} // namespace hx::ui::components

namespace hx::paint {

/// Asks whether a drawing key holds its drawing on later frames, and for how many. It only collects the two values;
/// one dialog serves every key: SetKey(), exec(), then read the values when WasAccepted().
class KeyPropertiesDialog : public ui::widgets::MessageBoxDialog
{
    Q_OBJECT

public:
    explicit KeyPropertiesDialog(QWidget* parent = nullptr);

    /// Also forgets whether the last showing was confirmed. A negative frame counts as 0.
    void SetKey(int frame, bool holdEnabled, int holdFrames);
    bool HoldEnabled() const;
    /// Kept while holding is switched off.
    int HoldFrames() const;
    /// Whether OK closed the dialog since the last SetKey().
    bool WasAccepted() const { return m_accepted; }
    void Translate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildBody(QWidget* body, QVBoxLayout* layout);

    ui::components::Toggle* m_holdToggle = nullptr;
    ui::components::SpinBox* m_holdFramesBox = nullptr;
    QLabel* m_frameLabel = nullptr;
    QLabel* m_holdingLabel = nullptr;
    QLabel* m_framesLabel = nullptr;
    int m_frame = 0;
    bool m_accepted = false;
};

} // namespace hx::paint
