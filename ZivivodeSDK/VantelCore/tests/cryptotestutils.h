#pragma once

#include "config/deploymentsettings.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

// The openssl command-line tool as the reference for the enciphered settings format:
// Blowfish CFB64, the key's first 16 bytes, a zero IV.
namespace CryptoTest {

inline QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/');
}

inline QByteArray keyHex()
{
    return VantelSDK::DeploymentSettings::value(QStringLiteral("crypto_settings_key")).toUtf8().left(16).toHex();
}

// Runs "openssl enc [-d] -bf-cfb" over the input; sets ok to whether it succeeded.
inline QByteArray openssl(bool decipher, const QByteArray &input, bool *ok, const QByteArray &hexKey = keyHex())
{
    QProcess p;
    QStringList args{QStringLiteral("enc")};
    if (decipher)
        args << QStringLiteral("-d");
    args << QStringLiteral("-bf-cfb") << QStringLiteral("-K") << QString::fromLatin1(hexKey) << QStringLiteral("-iv")
         << QStringLiteral("0000000000000000") << QStringLiteral("-provider") << QStringLiteral("legacy")
         << QStringLiteral("-provider") << QStringLiteral("default");
    p.start(QStringLiteral("openssl"), args);
    p.write(input);
    p.closeWriteChannel();
    *ok = p.waitForFinished(ZivivodeTest::EventTimeout) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}

} // namespace CryptoTest
