// A program that queues JSON writes while its application ends, as the launcher's caches do. The
// writes must all land, none of them after the application object has gone: then it prints
// "threads after the application:" and the names of the threads still running besides the main one.
//
//   jsonwriteprobe <mode> <file>
//   destroy    queues 50 writes of the file (the last holds "version": 49) and returns at once
//   after-end  queues them once the event loop has returned
#include "utils/zivivodeutils.h"

#include "testutils.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>


namespace {

void queueWrites(const QString &path)
{
    QJsonArray padding;
    for (int i = 0; i < 500; ++i)
        padding.append(QStringLiteral("line %1 of a cached document").arg(i));
    for (int version = 0; version < 50; ++version)
        ZivivodeUtils::writeJsonFileLater(QJsonDocument(QJsonObject{{"version", version}, {"padding", padding}}), path);
}

int run(const QStringList &arguments)
{
    if (arguments.size() != 3)
        return 2;
    const QString mode = arguments.at(1);
    const QString path = arguments.at(2);
    if (mode == QLatin1String("destroy")) {
        queueWrites(path);
        return 0;
    }
    if (mode == QLatin1String("after-end")) {
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        const int code = QCoreApplication::exec();
        queueWrites(path);
        return code;
    }
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // The writer's pool thread, or one just started (it still has the program's name).
    return ZivivodeTest::runAndReportThreads(argc, argv, run, {QStringLiteral("Thread (pooled)"), QStringLiteral("jsonwriteprobe")});
}
