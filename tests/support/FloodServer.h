#pragma once

#include <QProcess>
#include <QUrl>

namespace test {

/// An HTTP/1.1 server in a process of its own that answers its first request with a chunked body that never ends,
/// written as fast as the connection takes it. Being another process, it goes on while the test's event loop is busy,
/// as a real server does. It stops at the first failed write, that is once the client has closed the connection.
class FloodServer
{
public:
    /// `chunkBytes` is the size of each chunk; the server gives up by itself after `maxBytes`.
    explicit FloodServer(qint64 chunkBytes, const QString& contentType = "application/json",
                         qint64 maxBytes = qint64{1} << 30);
    ~FloodServer();

    /// Empty when the server did not start.
    QUrl Url(const QString& path) const;
    /// Waits until the server has seen its connection closed, or has sent `maxBytes`; then gives the bytes that it
    /// handed to the connection, or -1 when it did not get that far within `timeoutMs`.
    qint64 WaitUntilClosed(int timeoutMs = 60'000);

private:
    QProcess m_process;
    QByteArray m_port;
};

} // namespace test
