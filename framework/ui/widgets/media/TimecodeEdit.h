#pragma once

#include <QLineEdit>

namespace hx::ui::widgets {

/// A field for a point in time. It shows "HH:MM:SS.mmm" and also reads shorter colon forms and units ("1h 34m 25s").
/// Times are milliseconds; text that is no time gives -1.
class TimecodeEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TimecodeEdit(QWidget* parent = nullptr);

    /// Emits nothing.
    void SetTimecodeInMilliseconds(qint64 milliseconds);
    qint64 TimecodeInMilliseconds() const { return ParseTimecode(text()); }
    bool HasValidTimecode() const { return TimecodeInMilliseconds() >= 0; }

    static qint64 ParseTimecode(const QString& text);

signals:
    /// On Return.
    void timeEntered(qint64 milliseconds);
    /// After every edit by the user.
    void timeEdited(qint64 milliseconds);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Translate();
};

} // namespace hx::ui::widgets
