#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

class QUndoGroup;

namespace hx::ui::widgets {

/// Edits a list of one-word tags, shown as a wrapping row of chips. The user's edits go on an undo stack of its own.
class TagsEditor : public QWidget
{
    Q_OBJECT

public:
    /// The editor's stack is the active one of `group`, which may be null, while the focus is inside the editor.
    explicit TagsEditor(QUndoGroup* group, QWidget* parent = nullptr);
    ~TagsEditor() override;

    /// Includes the empty entry of a tag that is being added.
    QStringList GetTags() const;
    // These two make no undo step.
    void SetTags(const QStringList& tags);
    /// Skips tags that are already there, ignoring case.
    void AppendTags(const QStringList& tags, bool splitOnWhitespace);

    /// Opens an empty chip for the user to type in.
    void AddNewTag();
    void Clear();

    bool IsAutoTagVisible() const;
    void SetAutoTagVisible(bool visible);
    /// Shows a label in place of the auto-tag button.
    void SetTaggingBusy(bool busy);

signals:
    void autoTagRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Sets every text in the current language.
    void Retranslate();
    void BuildListView();
    QLayout* BuildButtonRow();
    void FollowFocus(const QWidget* old, const QWidget* now);
    void EnterUndoGroup();
    void LeaveUndoGroup();

    struct Self;
    std::unique_ptr<Self> m_self;
};

} // namespace hx::ui::widgets
