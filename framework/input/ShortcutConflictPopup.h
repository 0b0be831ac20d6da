#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

namespace hx::ui::widgets {

/// Covers its parent with a binding and everything it collides with, until the user has rebound them so that nothing
/// collides, or gives up. It stores nothing itself.
class ShortcutConflictPopup : public QWidget
{
    Q_OBJECT

public:
    struct Row {
        enum class EKind : qint32 { Keyboard, Pointer };

        EKind kind = EKind::Keyboard;
        QString displayName{};
        QString categoryKey{};
        /// A setting's key or an action's id.
        QString key{};
        /// A key sequence in portable text form, or the text of a pointer binding.
        QString value{};
        QString shortcutContext{};
    };

    explicit ShortcutConflictPopup(QWidget* parent);
    ~ShortcutConflictPopup() override;

    /// Appears on the next turn of the event loop. Ignored while open.
    void Open(const Row& current, const QList<Row>& others);
    bool IsOpen() const;
    /// Closes without a signal.
    void Reset();

signals:
    /// Only the rows whose value differs from the one they were opened with.
    void accepted(const QList<hx::ui::widgets::ShortcutConflictPopup::Row>& changedRows);
    void rejected();

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateTexts();
    QWidget* CreatePanel();
    void ShowOverlay();
    QWidget* CreateEditor(int row);
    QString CurrentValue(int row) const;
    void SetValue(int row, const QString& value);
    void RowCommit(int row, QWidget* editor);
    bool FindConflictFor(int row, const QString& value, QString* conflictName) const;
    bool HasConflict() const;
    void ApplyButtonState();
    void ApplyInternal();
    void RejectInternal();

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::widgets

Q_DECLARE_METATYPE(hx::ui::widgets::ShortcutConflictPopup::Row)
