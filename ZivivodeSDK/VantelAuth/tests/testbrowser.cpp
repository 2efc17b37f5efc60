/*
 * Plays the part of a browser inside the test process and offers two blocking helpers that talk to
 * a server directly. While an object exists, QDesktopServices hands http and https addresses to
 * open(), which requests the address, notes its Location header and requests that too if it points
 * at this machine. Replies are handled in the event loop, so a caller has to keep it running and
 * wait for done() before reading the recorded answer. fetch() and rawExchange() share no state
 * with this path and return once their own answer is in.
 */
#include "testbrowser.h"

#include "fakebackend.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

TestBrowser::TestBrowser()
{
    // The handler is found by its method name, so open() has to remain a slot that takes one QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

TestBrowser::~TestBrowser()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

int TestBrowser::fetch(const QUrl &url, QString *location, QByteArray *body)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // With Qt following the redirect itself, the caller would get the final page and never see the
    // 302 and its Location.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = ZivivodeTest::waitForReply(network.get(request));
    // Without an HTTP answer the attribute is invalid and toInt() gives 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (location)
        *location = QString::fromUtf8(reply->rawHeader("Location"));
    if (body)
        *body = reply->readAll();
    delete reply;
    return status;
}

int TestBrowser::rawExchange(int port, const QByteArray &request, QByteArray *answer)
{
    QTcpSocket socket;
    QByteArray received;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] { received += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    // A refused connection never emits disconnected, so the loop has to end here. Errors that
    // leave the socket in another state keep waiting for disconnected.
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&] {
        if (socket.state() == QAbstractSocket::UnconnectedState)
            loop.quit();
    });
    // Bounds the exchange when the server never closes; what has arrived by then is still
    // evaluated.
    QTimer::singleShot(ZivivodeTest::EventTimeout, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    loop.exec();
    received += socket.readAll();
    if (answer)
        *answer = received;
    // "HTTP/1.1 431 Request Header Fields Too Large"
    const QList<QByteArray> statusLine = received.left(received.indexOf('\r')).split(' ');
    // The example splits into "HTTP/1.1", "431" and the words of the reason, which gives 431. An
    // empty answer splits into a single empty item and gives 0.
    return statusLine.size() > 1 && statusLine.at(0).startsWith("HTTP/") ? statusLine.at(1).toInt() : 0;
}

void TestBrowser::open(const QUrl &url)
{
    opened << url;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        redirectAddress = QString::fromUtf8(reply->rawHeader("Location"));
        const QUrl next(rewriteRedirect ? rewriteRedirect(redirectAddress) : redirectAddress);
        const bool loopback = next.host() == QLatin1String("localhost") || next.host() == QLatin1String("127.0.0.1");
        // A missing Location has an empty host and so ends here too. Only lastStatus is set on
        // this path: lastLocation and lastBody keep what an earlier open() left in them.
        if (!followRedirects || !loopback) {
            lastStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            emit done();
            return;
        }
        QNetworkRequest second(next);
        second.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *loopbackReply = m_network.get(second);
        connect(loopbackReply, &QNetworkReply::finished, this, [this, loopbackReply] {
            loopbackReply->deleteLater();
            lastStatus = loopbackReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            lastLocation = QString::fromUtf8(loopbackReply->rawHeader("Location"));
            lastBody = loopbackReply->readAll();
            emit done();
        });
    });
}
