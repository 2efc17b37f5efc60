#pragma once

#include <QJsonObject>
#include <QList>
#include <QUrl>
#include <QWidget>

class QSocketNotifier;
class QWebEngineView;

// The window of a web page that the SDK opens (the shop's payment pages): fixed size, a title,
// one page. Driven from its command line, or over its standard input and output with one JSON
// object per line: {"id":1,"cmd":"navigate","url":"...","headers":"Name: value\r\n"}, "command"
// (which: 0 back, 1 forward, 2 home, 3 search, 4 refresh, 5 stop), "writeHtml" (html),
// "bodyHtml", "click" (element), "setValue" (element, value), "getValue" (element), "close".
// Each is answered {"id":1,"ok":true[,"value":"..."]}; page loads are told as
// {"event":"loadFinished","ok":true,"url":"..."}. Commands that read or change the page wait for
// the page being loaded.
class BrowserWindow : public QWidget
{
    Q_OBJECT

public:
    explicit BrowserWindow(QWidget *parent = nullptr);

    void navigate(const QUrl &url, const QString &headers);
    void listenForCommands();

private:
    void readCommands();
    void handle(const QJsonObject &command);
    void runScript(const QJsonObject &command, const QString &script);
    void answer(const QJsonObject &command, bool ok, const QJsonValue &value = QJsonValue());
    void emitLine(const QJsonObject &object);
    void onLoadFinished(bool ok);

    QWebEngineView *m_view = nullptr;
    QSocketNotifier *m_input = nullptr;
    QByteArray m_pending;
    QUrl m_home;
    bool m_loading = false;
    QList<QJsonObject> m_waiting;      // page commands held while the page loads
    QList<QJsonObject> m_htmlWritten;  // writeHtml commands answered when their load ends
};
