#pragma once

#include "app/canvas/toolbars/CanvasFloatingToolbar.h"

#include <QVariant>

#include <memory>

/// The query field at the top of a canvas, with the list of hits floating below it. The search state shows and hides
/// the bar, and acts on the chosen hit.
class SearchBar : public CanvasFloatingToolbar
{
    Q_OBJECT

public:
    /// Searches through `parent`, which is a Canvas.
    explicit SearchBar(QWidget* parent);
    ~SearchBar() override;

    /// Forgets the query and its hits.
    void Reset();
    /// The highlighted SearchResult; invalid when the query has no hits.
    QVariant GetResult() const;
    /// Whether the bar is shown and has the keyboard.
    bool IsActive() const;

    void ShowResults();
    void HideResults();

signals:
    void searchbarActivated();
    void searchbarDeactivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateQueryField();
    void CreateResultsPanel();
    void Translate();

    void OnTextQueryChanged(const QString& text);
    void RunSearch();
    bool HandleQueryKey(int key);
    void OnResultSelected(const QVariant& result);
    void OnResultDoubleClicked(const QVariant& result);
    void UpdateResultsWidgetPosition();
    void UpdateResultsWidgetHeight();

    struct Self;
    std::unique_ptr<Self> m_self;
};
