#pragma once

#include "framework/ui/widgets/EdgeOverlayToolbar.h"

#include <QList>
#include <QString>

namespace hx::ui::widgets {

/// A translucent strip of key caps with labels at the top of its parent. It lets the mouse through, and leaves out
/// the hints that do not fit into two rows; it never reaches past its parent's sides.
class ShortcutHintBar : public EdgeOverlayToolbar
{
    Q_OBJECT

public:
    struct Hint {
        QString keys;
        QString label;
        bool operator==(const Hint&) const = default;
    };

    struct RowLayout {
        int first = 0;
        int count = 0;
        int width = 0;
        /// The row's only entry, whose label is cut short to fit the room.
        bool elided = false;
    };

    explicit ShortcutHintBar(QWidget* parent);

    void SetHints(const QList<Hint>& hints);
    const QList<Hint>& Hints() const { return m_hints; }
    /// Room to keep clear at the parent's sides; the bar is centred in what remains.
    void SetHorizontalInsets(int left, int right);

    int AvailableWidth() const;
    int RowHeight() const;
    QList<RowLayout> BuildLayout() const;

    QSize sizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Relayout();

    QList<Hint> m_hints;
    int m_leftInset = 0;
    int m_rightInset = 0;
};

} // namespace hx::ui::widgets
