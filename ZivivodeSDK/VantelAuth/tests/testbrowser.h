#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Stands in for the user's web browser: QDesktopServices opens http(s) addresses here while it
// exists. An opened address is fetched; a redirect to this machine's loopback server is followed
// once, as a browser would, and that last answer is recorded.
class TestBrowser : public QObject
{
    Q_OBJECT

public:
    TestBrowser();
    ~TestBrowser() override;

    // Addresses opened so far.
    QList<QUrl> opened;
    // Changes the redirect address before it is followed (a tampered or replayed redirect).
    std::function<QString(const QString &)> rewriteRedirect;
    // Whether a redirect to the loopback server is followed.
    bool followRedirects = true;

    // The last answer of the loopback server: status, "Location" and body.
    int lastStatus = 0;
    QString lastLocation;
    QByteArray lastBody;
    // The redirect address the provider page answered with.
    QString redirectAddress;

    // A plain GET without following redirects; waits for the answer.
    static int fetch(const QUrl &url, QString *location = nullptr, QByteArray *body = nullptr);
    // Sends raw bytes to 127.0.0.1 once, without a retry, and reads the answer until the server
    // closes, running the event loop meanwhile: the answer's status, 0 when the server closed or
    // reset the connection without one.
    static int rawExchange(int port, const QByteArray &request, QByteArray *answer = nullptr);

public slots:
    void open(const QUrl &url);

signals:
    // The address has been fetched (and its redirect followed).
    void done();

private:
    QNetworkAccessManager m_network;
};
