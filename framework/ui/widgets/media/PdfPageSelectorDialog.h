#pragma once

#include "framework/ui/components/containers/PanelWithHeader.h"

#include <QSharedPointer>

class QListView;

namespace hx::pdf {
class Document;
}

namespace hx::ui::widgets {

class PdfPageModel;
class SeekSlider;

/// A modal panel with a thumbnail of every page of a PDF. It stays open when a page is chosen, and deletes itself when
/// it is closed, also by Escape. Where the program cannot read PDFs at all, or the document has no page to show, it
/// says so in place of the pages.
class PdfPageSelectorDialog : public components::PanelWithHeader
{
    Q_OBJECT

public:
    /// See PdfPageModel for how the document is shared.
    explicit PdfPageSelectorDialog(const QSharedPointer<pdf::Document>& document, QWidget* parent = nullptr);

    /// Marks `page`, counted from 0, as the one shown, which its opener tells it of also when an undo turns the page.
    void SetCurrentPage(int page);

signals:
    /// The page that was double-clicked, counted from 0.
    void pageChanged(int page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnIndexDoubleClicked(const QModelIndex& index);
    void changeThumbnailSize(int delta);

    QListView* m_view = nullptr;
    PdfPageModel* m_model = nullptr;
    SeekSlider* m_sizeSlider = nullptr;
};

} // namespace hx::ui::widgets
