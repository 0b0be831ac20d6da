#pragma once

#include <QListView>

/// The list of a SearchModel. Its signals carry a SearchResult.
class SearchView : public QListView
{
    Q_OBJECT

public:
    explicit SearchView(QWidget* parent = nullptr);

    /// Moves the highlight by one row, going round at both ends.
    void StepCurrentRow(bool down);

signals:
    void resultSelected(const QVariant& result);
    void resultDoubleClicked(const QVariant& result);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
