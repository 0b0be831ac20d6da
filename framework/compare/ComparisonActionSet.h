#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;

namespace hx::compare {

namespace action_ids {
inline const QString PLAY_PAUSE = QStringLiteral("comparison.playback.play_pause");
inline const QString PREV_FRAME = QStringLiteral("comparison.playback.previous_frame");
inline const QString NEXT_FRAME = QStringLiteral("comparison.playback.next_frame");
inline const QString GO_TO_START = QStringLiteral("comparison.playback.go_to_start");
inline const QString GO_TO_END = QStringLiteral("comparison.playback.go_to_end");
inline const QString JUMP_BACKWARD_10 = QStringLiteral("comparison.playback.jump_backward_10");
inline const QString JUMP_FORWARD_10 = QStringLiteral("comparison.playback.jump_forward_10");
inline const QString SHOW_A = QStringLiteral("comparison.view.show_a");
inline const QString SHOW_B = QStringLiteral("comparison.view.show_b");
inline const QString WIPE = QStringLiteral("comparison.view.wipe");
inline const QString ORIENTATION_VERTICAL = QStringLiteral("comparison.view.orientation_vertical");
inline const QString ORIENTATION_HORIZONTAL = QStringLiteral("comparison.view.orientation_horizontal");
inline const QString FIT = QStringLiteral("comparison.view.fit");
inline const QString ZOOM_HUNDRED = QStringLiteral("comparison.view.zoom_hundred");
inline const QString SWAP = QStringLiteral("comparison.view.swap");
} // namespace action_ids

/// A command of a comparison window as a row of a table: the action set makes its action from it, and the
/// preferences list the command and its default shortcut from it without making one.
struct ComparisonActionRow {
    const QString& id;
    QKeySequence shortcut;
    /// Untranslated, in the context of ComparisonActionSet.
    const char* text;
};

/// The actions of a comparison window, keyed by id. Each carries its default shortcut and the shortcut context
/// "comparison" as dynamic properties.
class ComparisonActionSet : public QObject
{
    Q_OBJECT

public:
    explicit ComparisonActionSet(QObject* parent = nullptr);

    /// In the order in which the preferences list them.
    static const QList<ComparisonActionRow>& Rows();

    QAction* Add(const QString& id, const QKeySequence& shortcut);
    QAction* Action(const QString& id) const;
    /// In no particular order.
    QList<QAction*> Actions() const;
    /// Empty for an id that is not a comparison action.
    static QString TextForId(const QString& id);
    void Translate();

private:
    QHash<QString, QAction*> actions;
};

} // namespace hx::compare
