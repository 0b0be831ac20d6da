#include "app/items/structure/ItemGroup.h"
#include "app/canvas/undo/AddItemsToGroupCommand.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/canvas/undo/UngroupGroupsCommand.h"
#include "app/canvas/undo/UngroupItemsFromGroupsCommand.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/LineItem.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "tests/app/items/ItemsOnCanvas.h"
#include "tests/support/Files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

namespace {

struct FakeAudioItem : BaseRectItem, IMediaPlayback {
    int type() const override { return itemtype::kAudio; }
    void Play() override { playing = true; }
    void SetAutoLoop(bool loop) override { autoLoop = loop; }

    bool IsPlaying() const override { return playing; }
    void Stop() override {}
    void Pause() override {}
    void Seek(double) override {}
    void SetSpeed(double) override {}
    void JumpToStart() override {}
    void JumpToEnd() override {}
    void JumpToFrame(int) override {}
    void SetLooping(bool) override {}
    void JumpToNextFrame() override {}
    void JumpToPreviousFrame() override {}
    bool IsSeekable() const override { return false; }
    float GetNormalizedSeekPosition() const override { return 0; }
    int GetCurrentFrame() const override { return 0; }
    int GetNumFrames() const override { return 0; }
    float GetPlaybackRate() const override { return 1; }
    void SetPlaybackRate(float) override {}

    bool playing = false;
    bool autoLoop = true;
};

/// Two boxes, grouped by one undo step.
class Groups : public ItemsOnCanvas
{
protected:
    Groups() { undoStack.push(new GroupItemsCommand(&canvas, {left->GetUID(), right->GetUID()}, groupUid)); }

    ItemGroup* Group() { return qobject_cast<ItemGroup*>(Find(groupUid)); }
    QRectF Frame() { return Group()->mapRectToScene(Group()->rect()); }
    void Join(const BaseRectItem* item)
    {
        undoStack.push(new AddItemsToGroupCommand(&canvas, groupUid, {item->GetUID()}));
    }
    void TransformGroup(const QTransform& delta)
    {
        const QTransform before = Group()->sceneTransform();
        undoStack.push(new SetItemTransformCommand(&canvas, groupUid, before, before * delta, true));
    }
    void TypeName(const QString& name)
    {
        Group()->StartEditingLabel();
        QTest::keyClicks(&canvas, name);
    }

    HostItem* left = AddAt(0, 0);
    HostItem* right = AddAt(200, 50);
    const QUuid groupUid = QUuid::createUuid();
};

TEST_F(Groups, FrameSurroundsTheMembersAtEveryZoomAndIsHitOnlyInItsHeader)
{
    EXPECT_EQ(Frame(), QRectF(-60, -120, 420, 330));
    EXPECT_EQ(right->scenePos(), QPointF(200, 50));
    EXPECT_TRUE(Group()->contains(Group()->mapFromScene(150, -70)));
    EXPECT_FALSE(Group()->contains(Group()->mapFromScene(150, -50)));

    // From afar the header grows over the frame to stay large enough to grab. The frame itself once refitted to the
    // taller header at each zoom, which changed the group's size and place, and so the board, without an undo step.
    Zoom(0.01);
    canvas.grab();
    test::FlushEvents();
    EXPECT_TRUE(Group()->contains(Group()->mapFromScene(150, -50)));
    EXPECT_EQ(Frame(), QRectF(-60, -120, 420, 330));
    EXPECT_EQ(right->scenePos(), QPointF(200, 50));
}

// A line and an edge reach further than they are drawn, by a number of pixels of the view, so that they are easy to
// pick. The frame took them in with that reach, so a refit at another zoom, as the undo of a move of a member makes,
// gave the group another size and place than the step had found.
TEST_F(Groups, FrameSurroundsALineAndAnEdgeAsTheyAreWhateverTheZoom)
{
    auto* line = AddAt<LineItem>(0, 250);
    line->SetLhsPoint({0, 0});
    line->SetRhsPoint({300, 40});
    auto* edge = Add<EdgeItem>();
    edge->SetEndpointAnchored(0, left->GetUID(), edgeutils::Bottom);
    edge->SetEndpointAnchored(1, right->GetUID(), edgeutils::Bottom);
    Join(line);
    Join(edge);
    const QRectF fitted = Frame();
    EXPECT_EQ(fitted, QRectF(-60, -120, 420, 470));

    for (const qreal zoom : {0.05, 0.3, 4.0}) {
        Zoom(zoom);
        undoStack.push(new SetItemTransformCommand(&canvas, right->GetUID(), right->sceneTransform(),
                                                   right->sceneTransform().translate(10, 0), true));
        undoStack.undo();
        EXPECT_EQ(Frame(), fitted) << zoom;
        EXPECT_EQ(right->scenePos(), QPointF(200, 50)) << zoom;
    }
}

TEST_F(Groups, UndoOfAScaleRestoresTheMembersAfterARefit)
{
    TransformGroup(QTransform::fromScale(2, 2));
    EXPECT_EQ(Group()->GetScale(), 1) << "the refit has moved the scale into the members";
    EXPECT_EQ(right->sceneBoundingRect(), QRectF(400, 100, 200, 200));

    undoStack.undo();
    EXPECT_EQ(right->sceneBoundingRect(), QRectF(200, 50, 100, 100));
    EXPECT_EQ(Frame(), QRectF(-60, -120, 420, 330));
    undoStack.redo();
    EXPECT_EQ(right->sceneBoundingRect(), QRectF(400, 100, 200, 200));
}

TEST_F(Groups, EveryCommandUndoesAndRedoesToTheSameBoard)
{
    const HostItem* loose = AddAt(-200, 100);
    QList<QJsonValue> boards;
    const auto board = [&] { return canvas.Serialize(false, false).value("items"); };
    boards << board();
    Join(loose);
    boards << board();
    undoStack.push(new UngroupItemsFromGroupsCommand(&canvas, {{groupUid, {right->GetUID()}}}));
    EXPECT_EQ(Frame(), QRectF(-260, -120, 420, 380));
    boards << board();

    undoStack.setIndex(0);
    EXPECT_FALSE(Group());
    for (const QJsonValue& expected : boards) {
        undoStack.redo();
        EXPECT_EQ(board(), expected);
    }

    Group()->SetLabelText("Hands");
    Group()->SetTags({"study"});
    const QJsonValue named = board();
    undoStack.push(new UngroupGroupsCommand(&canvas, {groupUid}));
    EXPECT_FALSE(Group() || left->parentItem());
    undoStack.undo();
    EXPECT_EQ(board(), named);
    EXPECT_EQ(left->parentItem(), Group());
}

// A cut is a step of its own: undone, it brings its members back before the steps under it bring back their group,
// so a group never comes back without the members it names.
TEST_F(Groups, ACutMemberComesBackBeforeTheGroupItLeft)
{
    const QUuid leftUid = left->GetUID();
    const QUuid rightUid = right->GetUID();
    undoStack.push(new UngroupGroupsCommand(&canvas, {groupUid}));
    canvas.ReplaceSelectionWith({rightUid});
    canvas.CopySelectionToClipboard(/*cut=*/true);
    ASSERT_FALSE(Find(rightUid));

    undoStack.undo();
    ASSERT_TRUE(Find(rightUid));
    EXPECT_FALSE(Group());
    undoStack.undo();
    ASSERT_TRUE(Group());
    EXPECT_EQ(Group()->GetChildrenIds(), (QSet<QUuid>{leftUid, rightUid}));
    EXPECT_EQ(Find(rightUid)->parentItem(), Group());

    undoStack.redo();
    undoStack.redo();
    EXPECT_FALSE(Group());
    EXPECT_FALSE(Find(rightUid));
    EXPECT_TRUE(Find(leftUid));
}

TEST_F(Groups, NeverContainThemselvesOrEachOther)
{
    auto* outer = Add<ItemGroup>();
    outer->SetChildrenIds({groupUid, outer->GetUID()});
    outer->UpdateParentChildRelationships();
    Join(outer);

    EXPECT_EQ(Group()->parentItem(), outer);
    EXPECT_FALSE(outer->parentItem());
}

TEST_F(Groups, EdgeAmongTheMembersStaysOnItsItems)
{
    auto* edge = Add<EdgeItem>();
    edge->SetEndpointAnchored(0, left->GetUID(), edgeutils::Right);
    edge->SetEndpointAnchored(1, right->GetUID(), edgeutils::Left);
    Join(edge);

    Group()->AddTransform(QTransform::fromTranslate(30, 40));
    EXPECT_EQ(edge->mapToScene(edge->GetGeometryPath().currentPosition()), QPointF(222, 140));
}

TEST_F(Groups, NamingIsOneStepThatUndoTakesBack)
{
    TypeName("Hands");
    QTest::keyClick(&canvas, Qt::Key_Escape);
    EXPECT_FALSE(Group()->IsEditingLabel());
    EXPECT_EQ(undoStack.undoText(), "Change group label");

    undoStack.undo();
    EXPECT_EQ(Group()->GetLabelText(), "");
    undoStack.redo();
    EXPECT_EQ(Group()->GetLabelText(), "Hands");

    undoStack.setClean();
    TypeName("Hands");
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_TRUE(undoStack.isClean()) << "the same name again is no change";
}

// The name sits just above the frame, where the board would take the press for a rubber band or the double click for a
// new text.
TEST_F(Groups, PressOrDoubleClickOnTheNameEditsIt)
{
    Group()->SetLabelText("Hands");
    const QPointF onName = Frame().topLeft() + QPointF(12, -10);

    mouse.Click(onName);
    EXPECT_TRUE(Group()->IsEditingLabel());
    QTest::keyClicks(&canvas, "Feet");
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_EQ(Group()->GetLabelText(), "Feet");
    EXPECT_EQ(undoStack.undoText(), "Change group label");

    const int steps = undoStack.count();
    mouse.DoubleClick(onName);
    EXPECT_TRUE(Group()->IsEditingLabel());
    QTest::keyClick(&canvas, Qt::Key_Escape);
    EXPECT_EQ(undoStack.count(), steps) << "nothing was made or changed";
    EXPECT_EQ(canvas.GetCanvasItems(false).size(), 3);
}

// A name was read back with the plain text of its document, which makes non-breaking spaces plain ones: each save
// changed it, and an edit that changed nothing else was one more undo step.
TEST_F(Groups, TheNameKeepsItsNonBreakingSpaces)
{
    const QString name = QStringLiteral("Hands\u00a0and\u00a0feet");
    Group()->SetLabelText(name);
    EXPECT_EQ(Group()->GetLabelText(), name);

    const QString typed = QStringLiteral("Feet\u00a0first");
    TypeName(typed);
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_EQ(Group()->GetLabelText(), typed);
    undoStack.undo();
    EXPECT_EQ(Group()->GetLabelText(), name);
}

// A name is plain text: a pasted web page used to show its pictures and links in the name, and the board kept the text
// with a stand-in character for each picture.
TEST_F(Groups, APastedNameIsPlainText)
{
    auto* copied = new QMimeData;
    copied->setHtml(QStringLiteral("<b>Hands</b> <a href='https://example.com/'>and</a><img src='%1'>")
                        .arg(test::SourcePath("app/resources/icons/portal-a.svg")));
    QGuiApplication::clipboard()->setMimeData(copied);
    TypeName("Big ");
    QTest::keyClick(&canvas, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(test::WaitUntil([&] { return Group()->GetLabelText() == "Big Hands and"; }))
        << Group()->GetLabelText().toStdString();
    const auto* label = qgraphicsitem_cast<QGraphicsTextItem*>(Group()->childItems().value(0));
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->document()->toHtml().contains("<img")) << "a picture shown in the name";
    EXPECT_FALSE(label->document()->toHtml().contains("href")) << "a link shown in the name";

    QTest::keyClicks(&canvas, "!");
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_EQ(Group()->GetLabelText(), "Big Hands and!");
    EXPECT_EQ(undoStack.undoText(), "Change group label");
}

TEST_F(Groups, UndoWhileNamingLeavesTheHistoryIntact)
{
    TypeName("Ha");
    undoStack.undo();
    EXPECT_FALSE(Group());
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_TRUE(undoStack.canRedo());
}

TEST_F(Groups, AudioMembersPlayInTurnFromTopToBottom)
{
    auto* bottom = AddAt<FakeAudioItem>(0, 300);
    auto* top = AddAt<FakeAudioItem>(0, 100);
    auto* middle = AddAt<FakeAudioItem>(0, 200);
    Join(bottom);
    Group()->SetAudioCycling(true);
    EXPECT_FALSE(Group()->PlayNextAudioItem(bottom));

    Join(top);
    Join(middle);
    EXPECT_FALSE(bottom->autoLoop || middle->autoLoop);
    EXPECT_TRUE(Group()->PlayNextAudioItem(bottom));
    EXPECT_TRUE(top->playing && !middle->playing);
    EXPECT_TRUE(Group()->PlayNextAudioItem(top));
    EXPECT_TRUE(middle->playing && !bottom->playing);

    undoStack.undo();
    EXPECT_TRUE(middle->autoLoop);
}

// Members side by side came in the order of a set of uids, which changes from one run of the program to the next; and
// in a row placed by hand, one half a pixel higher than the others played first. A row is the members whose heights
// overlap, a small one among tall ones too; the row below follows it.
TEST_F(Groups, AudioMembersOfOneRowPlayFromLeftToRight)
{
    struct Member {
        QPointF at;
        qreal height = 100;
    };
    // In the order they are to play.
    const QList<Member> members{{{0, 100.5}},    {{100, 100}}, {{200, 140}, 20}, {{300, 99.5}},
                                {{400, 100.25}}, {{0, 250.5}}, {{50, 250}}};
    QList<FakeAudioItem*> playlist;
    for (const Member& member : members) {
        auto* item = AddAt<FakeAudioItem>(member.at.x(), member.at.y());
        item->setRect(0, 0, 80, member.height);
        playlist << item;
    }
    for (const qsizetype i : {4, 1, 6, 0, 3, 5, 2})
        Join(playlist[i]);
    Group()->SetAudioCycling(true);
    for (qsizetype i = 0; i < playlist.size(); ++i) {
        FakeAudioItem* next = playlist[(i + 1) % playlist.size()];
        next->playing = false;
        EXPECT_TRUE(Group()->PlayNextAudioItem(playlist[i]));
        EXPECT_TRUE(next->playing) << "after the member at " << playlist[i]->scenePos().x() << ", "
                                   << playlist[i]->scenePos().y();
    }
}

} // namespace
