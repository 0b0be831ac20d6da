#include "app/canvas/undo/CommitDrawingSessionCommand.h"
#include "app/canvas/undo/MergeSvgDrawingsCommand.h"
#include "app/canvas/undo/RecolorDrawingsCommand.h"

#include "app/canvas/Canvas.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QList<hx::drawing::DrawStroke> StrokesInScene(const QList<SvgItem*>& drawings)
{
    QList<hx::drawing::DrawStroke> strokes;
    for (const SvgItem* drawing : drawings) {
        const QTransform toScene = drawing->sceneTransform();
        strokes +=
            hx::drawing::MappedStrokes(drawing->ReadStrokes(), toScene, std::hypot(toScene.m11(), toScene.m12()));
    }
    return strokes;
}

void RewritePath(SvgItem::FileState& state, const ItemUndoCommand::PathRewrite& rewrite)
{
    if (const QString path = state.path.isEmpty() ? QString() : rewrite(state.path); !path.isEmpty())
        state.path = path;
}

} // namespace

CommitDrawingSessionCommand::CommitDrawingSessionCommand(Canvas* canvas, const QUuid& uid, SvgItem::FileState oldState,
                                                         SvgItem::FileState newState, QUndoCommand* parent)
    : CanvasUndoCommand(canvas, QCoreApplication::translate("UndoCommand", "Continue Drawing"), parent)
    , m_uid(uid)
    , m_oldState(std::move(oldState))
    , m_newState(std::move(newState))
{
}

void CommitDrawingSessionCommand::ApplyFileState(const SvgItem::FileState& state)
{
    auto* drawing = qobject_cast<SvgItem*>(FindItem(m_uid));
    if (drawing && !drawing->GetFilePath().isEmpty())
        drawing->RestoreFileState(state);
}

QList<QString> CommitDrawingSessionCommand::RestorablePaths(const QSet<QUuid>& except) const
{
    if (except.contains(m_uid))
        return {};
    return {m_oldState.path, m_newState.path};
}

void CommitDrawingSessionCommand::RewriteRestorablePaths(const PathRewrite& rewrite)
{
    RewritePath(m_oldState, rewrite);
    RewritePath(m_newState, rewrite);
}

RecolorDrawingsCommand::RecolorDrawingsCommand(Canvas* canvas, QList<Recoloring> drawings, const QString& text,
                                               quint64 gesture)
    : CanvasUndoCommand(canvas, text)
    , m_drawings(std::move(drawings))
    , m_gesture(gesture)
{
}

bool RecolorDrawingsCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = AsSameClass<RecolorDrawingsCommand>(other);
    if (!next || next->m_gesture != m_gesture ||
        !std::ranges::equal(m_drawings, next->m_drawings, {}, &Recoloring::uid, &Recoloring::uid))
        return false;
    for (qsizetype i = 0; i < m_drawings.size(); ++i)
        m_drawings[i].after = next->m_drawings[i].after;
    return true;
}

void RecolorDrawingsCommand::Apply(SvgItem::FileState Recoloring::*state)
{
    for (const Recoloring& drawing : std::as_const(m_drawings)) {
        auto* svg = qobject_cast<SvgItem*>(FindItem(drawing.uid));
        if (svg && !svg->GetFilePath().isEmpty())
            svg->RestoreFileState(drawing.*state);
    }
}

QList<QString> RecolorDrawingsCommand::RestorablePaths(const QSet<QUuid>& except) const
{
    QList<QString> paths;
    for (const Recoloring& drawing : m_drawings) {
        if (!except.contains(drawing.uid))
            paths << drawing.before.path << drawing.after.path;
    }
    return paths;
}

void RecolorDrawingsCommand::RewriteRestorablePaths(const PathRewrite& rewrite)
{
    for (Recoloring& drawing : m_drawings) {
        RewritePath(drawing.before, rewrite);
        RewritePath(drawing.after, rewrite);
    }
}

MergeSvgDrawingsCommand::MergeSvgDrawingsCommand(Canvas* canvas, const QList<QUuid>& sourceUids, const QUuid& mergedUid,
                                                 QUndoCommand* parent)
    : CanvasUndoCommand(canvas, QCoreApplication::translate("UndoCommand", "Merge Drawings"), parent)
    , m_sourceUids(sourceUids)
    , m_mergedUid(mergedUid)
{
}

QList<SvgItem*> MergeSvgDrawingsCommand::Sources() const
{
    QList<SvgItem*> sources;
    for (const QUuid& uid : std::as_const(m_sourceUids)) {
        auto* item = qobject_cast<SvgItem*>(FindItem(uid));
        if (item && item->IsDrawing() && !sources.contains(item))
            sources.append(item);
    }
    return sources;
}

bool MergeSvgDrawingsCommand::ChangesNothing() const
{
    return StrokesInScene(Sources()).isEmpty();
}

void MergeSvgDrawingsCommand::redo()
{
    const QList<SvgItem*> sources = Sources();
    const QList<hx::drawing::DrawStroke> strokes = StrokesInScene(sources);
    const auto merged = strokes.isEmpty() ? nullptr : SvgItem::CreateDrawing(GetCanvas(), m_mergedUid, strokes);
    if (!merged) {
        setObsolete(true);
        return;
    }
    merged->SetZ(std::ranges::max(sources, {}, &SvgItem::GetZ)->GetZ());
    merged->SetRating(sources.first()->GetRating());
    merged->SetTags(sources.first()->GetTags());

    for (const SvgItem* source : std::as_const(sources))
        m_removals.emplace_back(GetCanvas(), source->GetUID()).redo();
    GetCanvas()->AddItem(merged);
    GetCanvas()->ReplaceSelectionWith(QList{m_mergedUid});
}

void MergeSvgDrawingsCommand::undo()
{
    GetCanvas()->RemoveItem(m_mergedUid);
    for (RemoveItemFromCanvasCommand& removal : m_removals)
        removal.undo();
    m_removals.clear();
    GetCanvas()->ReplaceSelectionWith(m_sourceUids);
}

QList<QString> MergeSvgDrawingsCommand::RestorablePaths(const QSet<QUuid>& except) const
{
    QList<QString> paths;
    for (const RemoveItemFromCanvasCommand& removal : m_removals)
        paths += removal.RestorablePaths(except);
    return paths;
}

void MergeSvgDrawingsCommand::RewriteRestorablePaths(const PathRewrite& rewrite)
{
    for (RemoveItemFromCanvasCommand& removal : m_removals)
        removal.RewriteRestorablePaths(rewrite);
}
