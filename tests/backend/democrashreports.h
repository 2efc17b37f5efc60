#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace ZivivodeTest {

class FakeBackend;
struct FakeRequest;

// The demo crash-report service: takes the launcher's crash reports (multipart form POSTs to
// path()) and says what each held, for backend.log and the tests.
class DemoCrashReports
{
public:
    struct Part
    {
        QString name;     // the form field
        QString fileName; // empty for a text field
        QByteArray body;
    };

    static QString path() { return QStringLiteral("/crash-reports"); }
    // Accepts every report (200).
    static void installRoutes(FakeBackend *backend);

    // The parts of a multipart/form-data request; false when it is not one.
    static bool parse(const FakeRequest &request, QList<Part> *parts);
    // The body of the first part of that field; empty when absent.
    static QByteArray field(const QList<Part> &parts, const QString &name);
    // A report's line for backend.log: "crash-report <report>: <application> <version>, <signal>,
    // pid <n>, files <file names>"; empty for another request.
    static QString describe(const FakeRequest &request);
};

} // namespace ZivivodeTest
