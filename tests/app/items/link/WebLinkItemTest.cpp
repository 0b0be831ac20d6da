/*
 * Runs link cards against a local HTTP server and checks what each card shows, stores and opens.
 * The fixture's constructor sets up the default pages before any card exists, and a test adds or
 * changes routes for failures and delays. A card starts fetching when it is added, so tests wait
 * for the fetch to end before they read its results. Dropped pictures and double clicks are tested
 * without waiting for a fetch.
 */
#include "app/items/link/WebLinkItem.h"

#include "app/items/undo/BatchSetPropertiesCommand.h"
#include "tests/app/items/media/PictureFixture.h"
#include "tests/support/HttpServer.h"
#include "tests/support/ScriptedDesktop.h"

#include <QMimeData>

namespace {

class WebLinkItemTest : public test::PictureFixture
{
protected:
    WebLinkItemTest()
    {
        server.Route("/short", test::HttpResponse::Redirect(server.Url("/art/page")));
        // The picture and icon addresses are relative, so they must be resolved against the page
        // reached after the redirect: "cover" gives /art/cover, while resolved against /short it
        // would give /cover, which is not served.
        server.Serve("/art/page", "<title>Ink and wash</title><meta name=description content='Studies of light'>"
                                  "<meta property=og:image content=cover><link rel=icon href=icon.png>");
        server.Serve("/art/cover", test::ReadFile(test::MakeImage("cover.png", {600, 400}, Qt::red)));
        server.Serve("/art/icon.png", test::ReadFile(test::MakeImage("icon.png", {180, 180}, Qt::green)));
    }

    WebLinkItem* AddCard(const QUrl& url, const QPointF& scenePos = {})
    {
        return AddRecord<WebLinkItem>(WebLinkItem::CreateJsonData({}, url, scenePos));
    }

    // True means only that fetching has ended, not that it succeeded: a card whose page is missing
    // settles too.
    [[nodiscard]] static bool Settles(const WebLinkItem* card)
    {
        return test::WaitUntil([card] { return !card->IsFetching(); });
    }

    test::HttpServer server;
};

TEST_F(WebLinkItemTest, FetchesItsPreviewOnceAndKeepsIt)
{
    WebLinkItem* card = AddCard(server.Url("/short"));
    EXPECT_EQ(card->StatusText(), "Fetching preview...");
    ASSERT_TRUE(Settles(card));

    // Reopening yields another item, so the old pointer is replaced. The request count checked at
    // the end covers both items: a second fetch after reopening would make it 2.
    card = Reopen(card);
    ZoomTo(1);
    EXPECT_FALSE(card->IsFetching());
    EXPECT_EQ(card->GetLinkTitle(), "Ink and wash");
    EXPECT_TRUE(Shows({180, 80}, Qt::red));
    EXPECT_EQ(ColorAt({19, 269}), QColor(Qt::green));
    EXPECT_EQ(server.RequestCount("/art/page"), 1);
}

TEST_F(WebLinkItemTest, RefreshRecoversFromAFailureAndKeepsAChosenPicture)
{
    // Nothing is served at this address until the route is added below, so the first fetch fails.
    WebLinkItem* card = AddCard(server.Url("/later"));
    ASSERT_TRUE(Settles(card));
    EXPECT_EQ(card->StatusText(), "Preview unavailable\n127.0.0.1");

    const QString chosen = test::MakeImage("chosen.png");
    QMimeData drop;
    // The text file comes first, so the card has to pass over it to find the picture.
    drop.setUrls({QUrl::fromLocalFile(test::WriteFile("notes.txt", "words")), QUrl::fromLocalFile(chosen)});
    ASSERT_TRUE(card->SetPreviewImageFromMimeData(&drop, {}));
    EXPECT_EQ(card->StatusText(), "127.0.0.1");

    server.Route("/later", test::HttpResponse::Redirect(server.Url("/art/page")));
    card->RefreshPreview();
    ASSERT_TRUE(Settles(card));
    EXPECT_EQ(card->GetLinkDescription(), "Studies of light");
    EXPECT_EQ(card->GetPreviewImagePath(), chosen);
    EXPECT_NE(card->GetFaviconPath(), "");
}

TEST_F(WebLinkItemTest, WhatTheUserWritesWhileThePreviewIsOnItsWayIsKept)
{
    using Delivery = test::HttpResponse::EDelivery;
    server.Route("/slow", {.body = "<title>From the page</title><meta name=description content='Of the page'>",
                           .contentType = "text/html",
                           .delivery = Delivery::Held});
    WebLinkItem* card = AddCard(server.Url("/slow"));
    // The edit must fall within the fetch, so wait until the server holds the request.
    ASSERT_TRUE(test::WaitUntil([this] { return server.HeldCount() == 1; }));
    // Pushing onto the undo stack runs the command at once; the old values come first, then the
    // new ones.
    undoStack.push(new BatchSetPropertiesCommand(&canvas, {{card->GetUID(), {QStringLiteral("linkTitle"), QString()}}},
                                                 {{card->GetUID(), {QStringLiteral("linkTitle"), "Mine"}}}));
    server.ReleaseHeld();
    ASSERT_TRUE(Settles(card));
    EXPECT_EQ(card->GetLinkTitle(), "Mine");
    EXPECT_EQ(card->GetLinkDescription(), "Of the page");

    // An explicit refresh may overwrite the user's title, unlike the first fetch. The route still
    // holds its replies, so this one needs releasing too.
    card->RefreshPreview();
    ASSERT_TRUE(test::WaitUntil([this] { return server.HeldCount() == 1; }));
    server.ReleaseHeld();
    ASSERT_TRUE(Settles(card));
    EXPECT_EQ(card->GetLinkTitle(), "From the page") << "asked for";
}

TEST_F(WebLinkItemTest, DroppedPixelsNeverReplaceAnotherCardsPicture)
{
    const auto cardWith = [this](Qt::GlobalColor color) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(color);
        QMimeData drop;
        drop.setImageData(image);
        auto* card = Add<WebLinkItem>();
        EXPECT_TRUE(card->SetPreviewImageFromMimeData(&drop, {}));
        return card;
    };
    // Equal pixels share a path and different pixels get another. The last check reads the red
    // file after blue was stored, to show it was not overwritten.
    const QString red = cardWith(Qt::red)->GetPreviewImagePath();
    EXPECT_NE(cardWith(Qt::blue)->GetPreviewImagePath(), red);
    EXPECT_EQ(cardWith(Qt::red)->GetPreviewImagePath(), red);
    EXPECT_EQ(QImage(red).pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(WebLinkItemTest, DoubleClickOpensWebAddressesOnly)
{
    const test::ScriptedDesktop desktop;
    AddCard(QUrl::fromLocalFile("/bin/sh"));
    // Placed 400 to the right, so the click at x = 100 meets the local file's card and the one at
    // x = 500 meets this one.
    AddCard(server.Url("/short"), {400, 0});
    mouse.DoubleClick({100, 100});
    mouse.DoubleClick({500, 100});
    EXPECT_EQ(desktop.OpenedUrls(), QList{server.Url("/short")});
}

} // namespace
