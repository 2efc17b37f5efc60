// enginechild: installs the demo build through the engine facade, as the launcher would.
//
//   enginechild <update-service url template> <cdn link> <base folder> <game folder> <temp folder>
//
// Exits 0 after the engine's success, 1 after its error (the message on standard error).

#include "core/vapplication.h"
#include "enginetestutils.h"
#include "facade/vanteldownloader.h"
#include "network/httpapirequester.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 6) {
        QTextStream(stderr) << "usage: enginechild <url template> <cdn link> <base> <game> <temp>\n";
        return 2;
    }
    EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3);
    EngineTest::setBaseFolder(args.at(3));
    VantelSDK::VApplication::instance().settingsManager()->setCDNLink(args.at(2));
    QSharedPointer<VantelSDK::IHttpApiRequester> requester(new VantelSDK::HttpApiRequester);
    Vantel::VantelDownloader engine(requester);
    QObject::connect(&engine, &Vantel::VantelDownloader::answerChecked, &engine, [&engine](bool needed) {
        if (needed)
            emit engine.needStart();
        else
            QCoreApplication::exit(3);
    });
    QObject::connect(&engine, &Vantel::VantelDownloader::success, &application, [] { QCoreApplication::exit(0); });
    QObject::connect(&engine, &Vantel::VantelDownloader::error, &application, [](const QString &message) {
        QTextStream(stderr) << message << '\n';
        QCoreApplication::exit(1);
    });
    engine.setCredentials(args.at(4), args.at(5), QStringLiteral("eu"), args.at(1), 42, QString());
    engine.start(false);
    return application.exec();
}
