#pragma once

#include "fakebackend.h"

#include "logging/errorlogger.h"
#include "logging/errorloggersettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

// The process's error logger sends its reports to a fake backend; the tests read them back.
namespace ErrorReports {

struct Report
{
    QString message;
    QString detailedMessage;
    QString component;
};

// Routes the reports of the process's error logger to `backend` (the first configuration of the
// logger wins, so call this before anything reports).
inline void sendTo(ZivivodeTest::FakeBackend &backend)
{
    backend.expect("POST", QStringLiteral("/api/*"), ZivivodeTest::FakeReply::json("{\"id\":\"1\"}"));
    VantelSDK::ErrorLoggerSettings settings;
    settings.dsn = QStringLiteral("http://5e1f:9a2b@127.0.0.1:%1/7").arg(backend.port());
    VantelSDK::ErrorLogger::instance(settings);
}

inline QList<Report> received(const ZivivodeTest::FakeBackend &backend)
{
    QList<Report> reports;
    const QList<ZivivodeTest::FakeRequest> requests = backend.requests("POST", QStringLiteral("/api/7/store/"));
    for (const ZivivodeTest::FakeRequest &request : requests) {
        const QJsonObject event = QJsonDocument::fromJson(request.body).object();
        reports.append({event.value(QStringLiteral("message")).toString(),
                        event.value(QStringLiteral("extra")).toObject().value(QStringLiteral("detailed_message")).toString(),
                        event.value(QStringLiteral("tags")).toObject().value(QStringLiteral("component")).toString()});
    }
    return reports;
}

} // namespace ErrorReports
