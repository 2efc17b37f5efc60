/*
 * Reads crash reports posted as multipart forms and boils each one down to a line of text.
 * describe() checks the method and path, has parse() cut the body into parts, picks the text
 * fields by name with field(), and takes the signal and pid out of the attached report.txt.
 * installRoutes() only sets up the accepting reply and doesn't run the parser. No state is kept
 * between calls.
 */
#include "democrashreports.h"

#include "fakebackend.h"

#include <QRegularExpression>

namespace ZivivodeTest {

void DemoCrashReports::installRoutes(FakeBackend *backend)
{
    backend->expect("POST", path(), FakeReply::json(R"({"status":"accepted"})"));
}

bool DemoCrashReports::parse(const FakeRequest &request, QList<Part> *parts)
{
    const QRegularExpressionMatch type = QRegularExpression(QStringLiteral("^multipart/form-data;.*boundary=\"?([^\";]+)\"?"))
                                             .match(QString::fromLatin1(request.header("Content-Type")));
    if (!type.hasMatch())
        return false;
    const QByteArray delimiter = "--" + type.captured(1).toLatin1();
    const QByteArray &body = request.body;
    int at = body.indexOf(delimiter);
    while (at >= 0) {
        at += delimiter.size();
        // Two dashes after the boundary close the body; this is the only way to succeed. A body
        // cut short returns false, though the parts read until then stay in the list.
        if (body.mid(at, 2) == "--")
            return true;
        at += 2; // CRLF
        const int headersEnd = body.indexOf("\r\n\r\n", at);
        // The line break before a delimiter belongs to the delimiter, so a binary file comes out
        // byte for byte. Adding 2 to this position later lands on the dashes.
        const int next = body.indexOf("\r\n" + delimiter, at);
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            return false;
        Part part;
        const QString headers = QString::fromUtf8(body.mid(at, headersEnd - at));
        // The word boundary keeps this from matching inside filename="...".
        part.name = QRegularExpression(QStringLiteral("\\bname=\"([^\"]*)\"")).match(headers).captured(1);
        part.fileName = QRegularExpression(QStringLiteral("\\bfilename=\"([^\"]*)\"")).match(headers).captured(1);
        part.body = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts->append(part);
        at = next + 2;
    }
    return false;
}

QByteArray DemoCrashReports::field(const QList<Part> &parts, const QString &name)
{
    for (const Part &part : parts) {
        if (part.name == name)
            return part.body;
    }
    return QByteArray();
}

QString DemoCrashReports::describe(const FakeRequest &request)
{
    QList<Part> parts;
    if (request.method != "POST" || request.path != path() || !parse(request, &parts))
        return QString();
    const QString report = QString::fromUtf8(field(parts, QStringLiteral("report_id")));
    QStringList files;
    QString signal = QStringLiteral("no signal");
    QString pid;
    for (const Part &part : qAsConst(parts)) {
        if (part.fileName.isEmpty())
            continue;
        files.append(part.fileName);
        if (part.fileName != QLatin1String("report.txt"))
            continue;
        const QStringList lines = QString::fromUtf8(part.body).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // A signal wins over a reason in whichever order they stand: "signal: 11" gives
            // "signal 11", and a reason fills in only while no signal has been seen.
            if (line.startsWith(QLatin1String("signal: ")))
                signal = QStringLiteral("signal ") + line.mid(8);
            else if (line.startsWith(QLatin1String("reason: ")) && signal == QLatin1String("no signal"))
                signal = line.mid(8);
            else if (line.startsWith(QLatin1String("pid: ")))
                pid = line.mid(5);
        }
    }
    return QStringLiteral("crash-report %1: %2 %3 (%4), %5, pid %6, files %7")
        .arg(report, QString::fromUtf8(field(parts, QStringLiteral("application"))),
             QString::fromUtf8(field(parts, QStringLiteral("version"))),
             QString::fromUtf8(field(parts, QStringLiteral("database"))), signal, pid, files.join(QLatin1Char(' ')));
}

} // namespace ZivivodeTest
