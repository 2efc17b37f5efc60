#include "settings/settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Vantel::engineSettings;
using Vantel::Settings;

class TestEngineSettings : public QObject
{
    Q_OBJECT

private slots:
    void freshStore()
    {
        QCOMPARE(engineSettings.port(), 6881);

        // The engine's copy starts as true while the launcher's switch starts as false, so even a
        // call that stores nothing is announced: the engine then reads the launcher's switch.
        QSignalSpy changed(&engineSettings, &Settings::p2pChange);
        engineSettings.setP2pEnabled(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!engineSettings.contains(QStringLiteral("p2p")));

        engineSettings.setP2pEnabled(false);
        engineSettings.setP2pEnabled(false);
        QCOMPARE(changed.count(), 3);
        QSettings stored(QStringLiteral("Tarnox"), QStringLiteral("DuskmarchZivivode"));
        QCOMPARE(stored.value(QStringLiteral("p2p")).toBool(), false);
        QVERIFY(QFileInfo(stored.fileName()).path().startsWith(QDir::homePath()));
    }

    void folders()
    {
        QTemporaryDir base;
        engineSettings.setApplicationFolder(base.path() + QStringLiteral("//"));
        QCOMPARE(engineSettings.applicationFolder(), base.path() + QLatin1Char('/'));
        const QString temp = engineSettings.tempFolder();
        QCOMPARE(temp, base.path() + QStringLiteral("/tmp/"));
        QVERIFY(QFileInfo(temp).isDir());

        // Without an override: the program's folder (writable here), ending in one slash.
        engineSettings.setApplicationFolder(QString());
        QCOMPARE(engineSettings.applicationFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    }
};

QTEST_GUILESS_MAIN(TestEngineSettings)
#include "tst_enginesettings.moc"
