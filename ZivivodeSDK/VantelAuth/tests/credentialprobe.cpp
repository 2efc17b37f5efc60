// credentialprobe: the credential helpers in a process of their own.
//
//   credentialprobe read <target>                 prints "result <json {found, user, secret}>"
//   credentialprobe write <target> <user> <secret> prints "result true|false"
//   credentialprobe delete <target>               prints "result true|false"
//
// Each run also prints "elapsed <ms>", the time the call took.

#include "credentials/credentials.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream out(stdout);
    if (arguments.size() < 3)
        return 2;
    const QString command = arguments.at(1);
    const QString target = arguments.at(2);
    QElapsedTimer clock;
    clock.start();
    QString result;
    if (command == QLatin1String("read")) {
        const VantelSDK::CredentialRecord record = VantelSDK::readCredential(target);
        const QJsonObject object{{QStringLiteral("found"), !record.target.isEmpty()},
                                 {QStringLiteral("user"), record.userName},
                                 {QStringLiteral("secret"), record.secret}};
        result = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    } else if (command == QLatin1String("write") && arguments.size() == 5) {
        result = VantelSDK::writeCredential(target, arguments.at(3), arguments.at(4)) ? QStringLiteral("true") : QStringLiteral("false");
    } else if (command == QLatin1String("delete")) {
        result = VantelSDK::deleteCredential(target) ? QStringLiteral("true") : QStringLiteral("false");
    } else {
        return 2;
    }
    out << "elapsed " << clock.elapsed() << '\n' << "result " << result << '\n';
    return 0;
}
