/*
 * Checks that a plain QNetworkAccessManager cannot reach an outside host, while a server on this
 * machine still answers it.
 */
#include "tests/support/HttpServer.h"
#include "tests/support/Waiting.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QNetworkReply> Get(QNetworkAccessManager& network, const QString& address)
{
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
    EXPECT_TRUE(test::WaitUntil([&] { return reply->isFinished(); }));
    return reply;
}

TEST(TestRig, SendsNoRequestOutsideThisMachine)
{
    // Declared before the replies so that it is destroyed after them: it is their QObject parent
    // and would otherwise delete them first.
    QNetworkAccessManager network;
    const auto outside = Get(network, "http://example.com/");
    // Refused by the closed loopback port at once: not looked up, and not sent.
    EXPECT_TRUE(outside->error() == QNetworkReply::ConnectionRefusedError ||
                outside->error() == QNetworkReply::ProxyConnectionRefusedError)
        << outside->errorString().toStdString();

    // The local request shows that the refusal above does not come from networking being blocked
    // altogether.
    test::HttpServer server;
    server.Serve("/here", "hello");
    const auto inside = Get(network, server.Url("/here").toString());
    EXPECT_EQ(inside->error(), QNetworkReply::NoError);
    EXPECT_EQ(inside->readAll(), "hello");
}

} // namespace
