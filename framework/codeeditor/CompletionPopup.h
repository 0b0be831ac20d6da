#pragma once

#include "framework/codeeditor/CodeCompletion.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QListView;

namespace hx::ui::widgets {
namespace completion {
class ListModel;
}

/// The panel the code editor shows under the caret: a list of completions with a hint on the right of each row, a
/// signature line above it while call-signature help is shown, and a description of the current entry below. It is a
/// child of the editor's viewport, so its geometry is in viewport coordinates, and it never takes the focus: the
/// editor keeps it and forwards the navigation keys.
class CompletionPopup : public QWidget
{
    Q_OBJECT

public:
    explicit CompletionPopup(QWidget* parent = nullptr);

    /// Lists `entries`, showing at most `maxVisibleRows` (at least one) at once, with the first current. The popup
    /// keeps its place and size until ShowAt(), which fits them to the new entries.
    void SetCompletions(const QList<CodeCompletion>& entries, int maxVisibleRows);
    /// Makes `currentRow` current (clamped to the rows), sizes the popup for its entries at `point` (the caret's
    /// bottom-left corner), flipped above the caret when there is more room there, and shows it. False, and hidden,
    /// without entries.
    bool ShowAt(const QPoint& point, int requestedWidth, int currentRow = 0);

    /// Rich text; an empty text hides the line.
    void SetSignature(const QString& text);
    void ClearSignature();
    /// Empty while the line is hidden.
    QString SignatureText() const;
    QString DescriptionText() const;

    int Count() const { return int(m_entries.size()); }
    bool IsEmpty() const { return m_entries.isEmpty(); }
    /// Empties and hides the popup.
    void Clear();

    /// -1 when no row is current.
    int CurrentRow() const;
    /// A default entry when no row is current.
    CodeCompletion CurrentCompletion() const;
    /// Clamped to the rows; nothing without rows.
    void SetCurrentRow(int row);
    /// Moves the current row without wrapping around.
    void MoveSelection(int delta);
    /// Hides the popup and reports the row's entry; rows outside the entries do nothing.
    void AcceptRow(int row);

signals:
    void completionAccepted(const hx::ui::widgets::CodeCompletion& completion);
    void currentCompletionChanged(const hx::ui::widgets::CodeCompletion& completion);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The rounded panel behind the content, painted for a width and colours: a rounded outline is slow to fill
    /// whenever the popup changes. Its middle row stands for every row between its ends, which are `endRows` high; 0
    /// when it is painted whole, as high as the popup.
    struct Panel {
        QPixmap pixmap;
        QPixmap middleRow;
        QSize size;
        int endRows = 0;
        QColor corners;
        QColor border;
        QColor fill;
        qreal radius = 0;
        qreal ratio = 1;
    };

    /// `place`: fit the popup to a description that changed while it is shown.
    void MakeCurrent(int row, bool place);
    void KeepCurrentRowInView();
    void UpdateDescription();
    /// Sizes and places the popup for its content at the last point asked for.
    void Place();
    int RowHeight() const;
    static int HeightFor(QLabel* label, int width);
    /// The panel for the popup's width and the current colours.
    const Panel& PaintedPanel();

    completion::ListModel* m_model = nullptr;
    QListView* m_listView = nullptr;
    QLabel* m_signatureLabel = nullptr;
    QFrame* m_separator = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QList<CodeCompletion> m_entries;
    int m_visibleRows = 10;
    QPoint m_point;
    int m_requestedWidth = 0;
    /// The panels painted lately, the oldest first.
    std::vector<Panel> m_panels;
};

} // namespace hx::ui::widgets
