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

#include <cstdio>

namespace {

void queueWrites(const QString &path)
{
    QJsonArray padding;
    for (int i = 0; i < 500; ++i)
        padding.append(QStringLiteral("line %1 of a cached document").arg(i));
    for (int version = 0; version < 50; ++version)
        ZivivodeUtils::writeJsonFileLater(QJsonDocument(QJsonObject{{"version", version}, {"padding", padding}}), path);
}

int run(const QString &mode, const QString &path)
{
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
    int code = 0;
    {
        QCoreApplication application(argc, argv);
        if (QCoreApplication::arguments().size() != 3)
            return 2;
        code = run(QCoreApplication::arguments().at(1), QCoreApplication::arguments().at(2));
    }
    // The writer's pool thread, or one just started (it still has the program's name).
    const QStringList threads =
        ZivivodeTest::otherThreadNames({QStringLiteral("Thread (pooled)"), QStringLiteral("jsonwriteprobe")}, 10000);
    std::printf("threads after the application: %s\n", qPrintable(threads.join(QLatin1Char(','))));
    std::fflush(stdout);
    return code;
}
