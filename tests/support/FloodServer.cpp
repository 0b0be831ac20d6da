/*
 * Runs a small Python server as a child process and talks to it through its standard output. The
 * script prints two lines: its port once it listens, and the number of bytes sent once it stops.
 * The constructor takes the first and WaitUntilClosed() the second, so each line can be read only
 * once.
 */
#include "tests/support/FloodServer.h"

#include "tests/support/Waiting.h"

namespace test {
namespace {

// Reads one whole request, so that the client is not cut off while it still sends, then floods.
constexpr const char* kScript = R"(
import socket, sys
chunk_bytes, content_type, max_bytes = int(sys.argv[1]), sys.argv[2].encode(), int(sys.argv[3])
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(1)
print(listener.getsockname()[1], flush=True)
connection, _ = listener.accept()
request = b""
while b"\r\n\r\n" not in request:
    data = connection.recv(65536)
    if not data:
        sys.exit(1)
    request += data
head, _, body = request.partition(b"\r\n\r\n")
length = 0
for line in head.split(b"\r\n")[1:]:
    name, _, value = line.partition(b":")
    if name.strip().lower() == b"content-length":
        length = int(value)
while len(body) < length:
    data = connection.recv(65536)
    if not data:
        break
    body += data
connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: " + content_type + b"\r\nTransfer-Encoding: chunked\r\n\r\n")
chunk = b"%x\r\n" % chunk_bytes + b" " * chunk_bytes + b"\r\n"
sent = 0
try:
    while sent < max_bytes:
        connection.sendall(chunk)
        sent += len(chunk)
except OSError:
    pass
print(sent, flush=True)
)";

} // namespace

FloodServer::FloodServer(qint64 chunkBytes, const QString& contentType, qint64 maxBytes)
{
    // After `-c` the arguments arrive as sys.argv[1] to sys.argv[3], in this order. If the process
    // ends or the wait runs out before a port is printed, m_port stays empty and Url() returns an
    // empty address.
    m_process.start("python3", {"-c", kScript, QString::number(chunkBytes), contentType, QString::number(maxBytes)});
    // Whole lines only: a line may arrive in more than one read.
    if (WaitUntil([&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }))
        m_port = m_process.readLine().trimmed();
}

FloodServer::~FloodServer()
{
    // The script may still be waiting for a client or for room in the connection, so it would not
    // end by itself.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QUrl FloodServer::Url(const QString& path) const
{
    if (m_port.isEmpty())
        return {};
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(QString::fromLatin1(m_port), path));
}

qint64 FloodServer::WaitUntilClosed(int timeoutMs)
{
    if (!WaitUntil([&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }, timeoutMs))
        return -1;
    // A process that ended without a count leaves an empty line, which does not parse and gives
    // -1. The count includes the chunk framing: 1024 bytes travel as 5 + 1024 + 2 = 1031.
    bool ok = false;
    const qint64 sent = m_process.readLine().trimmed().toLongLong(&ok);
    return ok ? sent : -1;
}

} // namespace test
