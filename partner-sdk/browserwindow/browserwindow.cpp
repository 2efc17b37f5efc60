/*
 * Splits standard input into lines of JSON, turns each command into a web view call or a script
 * run in the page, and writes replies and events as JSON lines to standard output. Scripts pass
 * through one gate: while m_loading is set they are queued, and the end of the load replays them.
 * That flag is raised by the code that starts a load as well as by the view's own signal, and
 * lowered only when a load finishes. Replies carry the id of their command, since held commands
 * may be answered after later ones.
 */
#include "browserwindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdio>
#include <utility>
#include <unistd.h>

namespace {

// A JavaScript literal of `value` (JSON is valid JavaScript).
QString literal(const QString &value)
{
    // QJsonDocument takes an array or object at its top, so the string travels in a one-element
    // array.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Drops the array's brackets and keeps the string's own quotes: the text a"b becomes ["a\"b"]
    // and then "a\"b".
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The argument must already be a quoted literal. The return makes this usable only inside a
// function body, and its null becomes an ok:false answer in runScript.
const char kFindElement[] = "var e = document.getElementById(%1); if (!e) return null;";

} // namespace

BrowserWindow::BrowserWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_view(new QWebEngineView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Also catches loads that the page starts itself, such as a followed link.
    connect(m_view, &QWebEngineView::loadStarted, this, [this] { m_loading = true; });
    connect(m_view, &QWebEngineView::loadFinished, this, &BrowserWindow::onLoadFinished);
}

void BrowserWindow::navigate(const QUrl &url, const QString &headers)
{
    // The first address opened becomes the target of the home command; later ones leave it alone.
    if (m_home.isEmpty())
        m_home = url;
    QWebEngineHttpRequest request(url);
    for (const QString &line : headers.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        const int colon = line.indexOf(QLatin1Char(':'));
        // Splits at the first colon, so a value may contain more of them. Lines with no colon or
        // with an empty name are skipped.
        if (colon > 0)
            request.setHeader(line.left(colon).trimmed().toLatin1(), line.mid(colon + 1).trimmed().toUtf8());
    }
    // Set here rather than left to loadStarted, so that a page command read right after this one
    // is already held and does not run on the old page.
    m_loading = true;
    m_view->load(request);
}

void BrowserWindow::listenForCommands()
{
    m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_input, &QSocketNotifier::activated, this, &BrowserWindow::readCommands);
}

void BrowserWindow::readCommands()
{
    char chunk[8192];
    // One read per activation is enough, because the notifier fires again while input remains.
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    // At end of input the descriptor stays readable, so a notifier left enabled would fire without
    // pause.
    if (n <= 0) {
        // The host is gone; the window stays for the user.
        m_input->setEnabled(false);
        return;
    }
    // A read may end in the middle of a line; the rest stays in m_pending until its newline
    // arrives.
    m_pending.append(chunk, int(n));
    int newline;
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(newline);
        m_pending.remove(0, newline + 1);
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            handle(document.object());
        else if (!line.trimmed().isEmpty())
            emitLine({{QStringLiteral("error"), QStringLiteral("not a JSON object")}});
    }
}

// Navigation and history commands are answered at once, which only means they were accepted; how
// the load went is told by the loadFinished event. Script commands and writeHtml are answered
// later.
void BrowserWindow::handle(const QJsonObject &command)
{
    const QString cmd = command.value(QStringLiteral("cmd")).toString();
    if (cmd == QLatin1String("navigate")) {
        const QUrl url(command.value(QStringLiteral("url")).toString());
        if (!url.isValid()) {
            answer(command, false);
            return;
        }
        navigate(url, command.value(QStringLiteral("headers")).toString());
        answer(command, true);
    } else if (cmd == QLatin1String("command")) {
        // Page commands sent next wait for the load these start.
        switch (command.value(QStringLiteral("which")).toInt(-1)) {
        case 0:
            // The flag is raised only when there is an entry to go to. Without a load, no
            // loadFinished would come to lower it and page commands would stay held.
            if (m_view->history()->canGoBack()) {
                m_loading = true;
                m_view->back();
            }
            break;
        case 1:
            if (m_view->history()->canGoForward()) {
                m_loading = true;
                m_view->forward();
            }
            break;
        case 2:
            if (!m_home.isEmpty())
                navigate(m_home, QString());
            break;
        case 3: break; // no search page
        case 4:
            m_loading = true;
            m_view->reload();
            break;
        case 5: m_view->stop(); break;
        default:
            answer(command, false);
            return;
        }
        answer(command, true);
    } else if (cmd == QLatin1String("writeHtml")) {
        m_loading = true;
        // Queued before the load starts, so that onLoadFinished finds the command and answers it
        // with the load's result.
        m_htmlWritten.append(command);
        m_view->setHtml(command.value(QStringLiteral("html")).toString(), QUrl(QStringLiteral("about:blank")));
    } else if (cmd == QLatin1String("bodyHtml")) {
        runScript(command, QStringLiteral("(function () { return document.body ? document.body.innerHTML : null; })()"));
    } else if (cmd == QLatin1String("click")) {
        runScript(command, QStringLiteral("(function () { %1 e.click(); return true; })()")
                               .arg(QString::fromLatin1(kFindElement).arg(literal(command.value(QStringLiteral("element")).toString()))));
    } else if (cmd == QLatin1String("setValue")) {
        // Both arguments go into a single arg call, which replaces them in one pass. With chained
        // calls, a "%2" inside the element's name would be taken for a placeholder.
        runScript(command,
                  QStringLiteral("(function () { %1 var v = %2; e.setAttribute('value', v); if ('value' in e) e.value = v; return true; })()")
                      .arg(QString::fromLatin1(kFindElement).arg(literal(command.value(QStringLiteral("element")).toString())),
                           literal(command.value(QStringLiteral("value")).toString())));
    } else if (cmd == QLatin1String("getValue")) {
        // String(v) keeps the result from arriving as a boolean, which runScript would report as
        // ok instead of as a value.
        runScript(command,
                  QStringLiteral("(function () { %1 var v = ('value' in e) ? e.value : e.getAttribute('value'); return v == null ? null : String(v); })()")
                      .arg(QString::fromLatin1(kFindElement).arg(literal(command.value(QStringLiteral("element")).toString()))));
    } else if (cmd == QLatin1String("close")) {
        // Answered before closing, since closing the window ends the program.
        answer(command, true);
        close();
    } else {
        answer(command, false);
    }
}

// Runs the script now or holds it with its command until the load ends. The result arrives
// asynchronously, so the callback keeps its own copy of the command for the id.
void BrowserWindow::runScript(const QJsonObject &command, const QString &script)
{
    if (m_loading) {
        QJsonObject held = command;
        held.insert(QStringLiteral("script"), script);
        m_waiting.append(held);
        return;
    }
    m_view->page()->runJavaScript(script, [this, command](const QVariant &result) {
        if (!result.isValid() || result.isNull()) {
            answer(command, false);
            return;
        }
        // A boolean is the outcome of an action such as click and becomes ok itself; other results
        // are sent as text in value.
        if (result.type() == QVariant::Bool)
            answer(command, result.toBool());
        else
            answer(command, true, result.toString());
    });
}

void BrowserWindow::onLoadFinished(bool ok)
{
    // Must come before the replay below, or runScript would put every held command back in the
    // queue.
    m_loading = false;
    emitLine({{QStringLiteral("event"), QStringLiteral("loadFinished")},
              {QStringLiteral("ok"), ok},
              {QStringLiteral("url"), m_view->url().toString()}});
    const QList<QJsonObject> written = std::exchange(m_htmlWritten, {});
    for (const QJsonObject &command : written)
        answer(command, ok);
    // The list is taken out first because runScript may append to m_waiting during the loop.
    const QList<QJsonObject> waiting = std::exchange(m_waiting, {});
    for (const QJsonObject &command : waiting)
        runScript(command, command.value(QStringLiteral("script")).toString());
}

void BrowserWindow::answer(const QJsonObject &command, bool ok, const QJsonValue &value)
{
    QJsonObject reply{{QStringLiteral("id"), command.value(QStringLiteral("id"))}, {QStringLiteral("ok"), ok}};
    // A null value is left out of the reply, while an empty string is still sent as "value":"".
    if (!value.isUndefined() && !value.isNull())
        reply.insert(QStringLiteral("value"), value);
    emitLine(reply);
}

void BrowserWindow::emitLine(const QJsonObject &object)
{
    // Compact JSON writes line breaks inside strings as escapes, so the added newline is the only
    // one and ends the object.
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // Standard output to a pipe is buffered in blocks; without the flush the host could wait for a
    // reply that has not left.
    std::fflush(stdout);
}
