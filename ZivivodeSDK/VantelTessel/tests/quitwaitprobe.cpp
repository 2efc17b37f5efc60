// A program whose pool thread waits in the archive controller or the image loader while the
// application ends in one of several ways. It must end: "job-ended <outcome>" on standard output,
// exit code 0.
//
//   quitwaitprobe <mode> <work folder>
//   quick            a console stage that fails at once; the run waits for it (the measure)
//   extract-quit     the event loop quits while the console stage runs
//   extract-destroy  the application is destroyed (without its event loop) while the stage runs
//   extract-at-end   the extraction starts once the application's destructor has begun
//   image-quit       the event loop quits while an image download waits for a server that never answers
//   image-destroy    the application is destroyed while that download waits

#include "archive/archivecontroller.h"
#include "archive/sevenzipprogram.h"
#include "network/imageloader.h"
#include "os/quitawarewait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTcpServer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

namespace {

QSemaphore atEnd;

void releaseAtEnd()
{
    atEnd.release();
}

void report(const char *outcome)
{
    std::printf("job-ended %s\n", outcome);
    std::fflush(stdout);
}

// A console program that never answers: it leaves a mark and sleeps.
QString writeSilentConsole(const QString &folder, const QString &mark, bool silent)
{
    const QString path = folder + QStringLiteral("/silent7z");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(silent ? QStringLiteral("#!/bin/sh\ntouch '%1'\nexec sleep 600\n").arg(mark).toUtf8()
                        : QByteArrayLiteral("#!/bin/sh\nexit 2\n"));
    script.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void extract(const QString &folder)
{
    Vantel::ArchiveController controller;
    const bool extracted = controller.extractArchive(folder + QStringLiteral("/some.7z"), folder + QStringLiteral("/out"),
                                                     QStringLiteral("process"));
    report(extracted ? "extracted" : "not-extracted");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QString mode = arguments.at(1);
    const QString folder = arguments.at(2);
    const QString mark = folder + QStringLiteral("/console-started");
    QFile::remove(mark);
    QFile(folder + QStringLiteral("/some.7z")).open(QIODevice::WriteOnly);
    VantelSDK::QuitAwareWait::watchApplication();

    if (mode.startsWith(QLatin1String("image"))) {
        // Kept open until the process ends, so the download's connection is never refused.
        auto *server = new QTcpServer;
        if (!server->listen(QHostAddress::LocalHost))
            return 3;
        const QString address = QStringLiteral("http://127.0.0.1:%1/picture.png").arg(server->serverPort());
        const QString target = folder + QStringLiteral("/picture.png");
        QThreadPool::globalInstance()->start([address, target] {
            auto *loader = new VantelSDK::ImageLoader(address, target);
            loader->run(); // deletes itself later
            report(QFile::exists(target) ? "loaded" : "not-loaded");
        });
        // The request has reached the server: the download waits for an answer that never comes.
        if (mode == QLatin1String("image-quit")) {
            QObject::connect(server, &QTcpServer::newConnection, &application, &QCoreApplication::quit);
            return application.exec();
        }
        return server->waitForNewConnection(-1) ? 0 : 4;
    }

    Vantel::SevenZipProgram::setPath(writeSilentConsole(folder, mark, mode != QLatin1String("quick")));
    if (mode == QLatin1String("quick")) {
        QThreadPool::globalInstance()->start([folder] { extract(folder); });
        QThreadPool::globalInstance()->waitForDone();
        return 0;
    }
    if (mode == QLatin1String("extract-at-end")) {
        // Run by the destructor before the application's own routines.
        qAddPostRoutine(releaseAtEnd);
        QThreadPool::globalInstance()->start([folder] {
            atEnd.acquire();
            extract(folder);
        });
        return 0;
    }
    QThreadPool::globalInstance()->start([folder] { extract(folder); });
    if (mode == QLatin1String("extract-quit")) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &application, [&mark] {
            if (QFile::exists(mark))
                QCoreApplication::quit();
        });
        poll.start(20);
        return application.exec();
    }
    if (mode == QLatin1String("extract-destroy")) {
        while (!QFile::exists(mark))
            QThread::msleep(20);
        return 0;
    }
    return 2;
}
