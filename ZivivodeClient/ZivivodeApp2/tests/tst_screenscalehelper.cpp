/*
 * Checks how monitor DPI values become screen scale factors, first through the plain DPI-to-factor
 * function and then through a helper that loads a DPI library. The helper takes its monitors from
 * a replaceable enumerator and does its work in apply(), after which its factors, monitor count
 * and records can be read. The enumerator and one environment variable are shared by the whole
 * process, so they are reset after each test. The last test covers a helper that has no library to
 * load.
 */
#include "system/screenscalehelper.h"

#include "os/dynamiclibloader.h"

#include "logcapture.h"

#include <QtTest>

#include <memory>

namespace {

// The handles are plain numbers, not pointers to anything. The expected factors follow from
// reading them as DPI: 144 gives 1.5 and 96 gives 1.
QList<ScreenScaleHelper::Monitor> twoMonitors()
{
    ScreenScaleHelper::Monitor first;
    first.handle = reinterpret_cast<void *>(quintptr(144));
    first.deviceName = QStringLiteral("\\\\.\\DISPLAY1");
    first.width = 2560;
    first.height = 1440;
    ScreenScaleHelper::Monitor second;
    second.handle = reinterpret_cast<void *>(quintptr(96));
    second.deviceName = QStringLiteral("\\\\.\\DISPLAY2");
    second.width = 1920;
    second.height = 1080;
    return {first, second};
}

// Keeps the names and sizes but picks handles that lie between the steps of the factor table: 250
// falls back to the 240 step (2.5) and 110 to the 96 step (1).
QList<ScreenScaleHelper::Monitor> highDpiMonitors()
{
    QList<ScreenScaleHelper::Monitor> monitors = twoMonitors();
    monitors[0].handle = reinterpret_cast<void *>(quintptr(250));
    monitors[1].handle = reinterpret_cast<void *>(quintptr(110));
    return monitors;
}

QString library(const char *name)
{
    return qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/tests/") + QLatin1String(name);
}

} // namespace

class TestScreenScaleHelper : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row. Without it the fake monitors and the awareness value would carry
    // over, and withoutLibraryNothingIsComputed(), which expects the variable to be empty, would
    // fail.
    void cleanup()
    {
        ScreenScaleHelper::setMonitorEnumerator(nullptr);
        qunsetenv("FAKE_DPI_AWARENESS");
    }

    void scaleFactorForDpi_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("factor");
        // A value between two steps takes the lower one: 130 gives 1.25 as 120 does, and 200 gives
        // 2.0 as 192 does. Below 96 the factor stays 1.0, even for 0, and above 384 it stays 4.0.
        const QList<QPair<int, double>> cases = {{0, 1.0}, {95, 1.0}, {96, 1.0}, {100, 1.0}, {110, 1.0}, {120, 1.25},
                                                  {130, 1.25}, {144, 1.5}, {168, 1.75}, {192, 2.0}, {200, 2.0},
                                                  {240, 2.5}, {250, 2.5}, {288, 3.0}, {384, 4.0}, {500, 4.0}};
        for (const auto &c : cases)
            QTest::addRow("%d dpi", c.first) << c.first << c.second;
    }

    void scaleFactorForDpi()
    {
        QFETCH(int, dpi);
        QFETCH(double, factor);
        QCOMPARE(ScreenScaleHelper::scaleFactorForDpi(dpi), factor);
    }

    void scaleFactorsFromLibrary_data()
    {
        QTest::addColumn<QString>("libraryFile");
        QTest::addColumn<int>("monitors");
        QTest::addColumn<QString>("factors");

        QTest::newRow("two monitors") << library("libfakedpi.so") << 2 << "\\\\.\\DISPLAY1=1.5;\\\\.\\DISPLAY2=1";
        // The 3 is a selector, not a count: it picks highDpiMonitors(), which still returns two
        // monitors.
        QTest::newRow("between table entries") << library("libfakedpi.so") << 3 << "\\\\.\\DISPLAY1=2.5;\\\\.\\DISPLAY2=1";
        QTest::newRow("no monitor") << library("libfakedpi.so") << 0 << "";
        // The same monitors as in the first row, yet both factors are 1, since this library gives
        // no DPI for a single monitor.
        QTest::newRow("library without monitor DPI") << library("libfakedpinomonitor.so") << 2 << "\\\\.\\DISPLAY1=1;\\\\.\\DISPLAY2=1";
    }

    void scaleFactorsFromLibrary()
    {
        QFETCH(QString, libraryFile);
        QFETCH(int, monitors);
        QFETCH(QString, factors);

        ScreenScaleHelper::setMonitorEnumerator(monitors == 2 ? twoMonitors : monitors == 3 ? highDpiMonitors : nullptr);
        auto loader = QSharedPointer<VantelSDK::DynamicLibLoader>::create();
        ScreenScaleHelper helper(loader, libraryFile);
        QVERIFY(helper.isLoaded());
        QVERIFY(helper.scaleFactors().isEmpty());
        helper.apply();
        QCOMPARE(helper.scaleFactors(), factors);
        QCOMPARE(helper.monitorCount(), monitors == 0 ? 0 : 2);
        // Expected in every row, including those with no monitor or no per-monitor DPI: the
        // awareness is set whatever the enumeration yields.
        QCOMPARE(qgetenv("FAKE_DPI_AWARENESS"), QByteArray("2"));
        const QList<ScreenScaleHelper::MonitorRecord> records = ScreenScaleHelper::monitorRecords();
        QCOMPARE(records.size(), helper.monitorCount());
        if (!records.isEmpty())
            QCOMPARE(records.first().monitor.width, 2560);

        // The library is released after use: a second apply does nothing.
        helper.apply();
        QCOMPARE(helper.monitorCount(), monitors == 0 ? 0 : 2);
    }

    // Here there is no per-monitor DPI library: nothing is probed and the choice is logged once, as
    // information. A library that is named but missing is reported by the loader.
    void withoutLibraryNothingIsComputed_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("none on this system") << false;
        QTest::newRow("named but missing") << true;
    }

    void withoutLibraryNothingIsComputed()
    {
        QFETCH(bool, named);
        ScreenScaleHelper::setMonitorEnumerator(twoMonitors);
        ZivivodeTest::LogCapture log;
        // Must be registered before the helper is built, because the constructor logs the message.
        // An expected message that never arrives fails the test.
        QTest::ignoreMessage(QtInfoMsg, "No per-monitor DPI library: Qt scales each screen itself");
        if (named)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^DynamicLibError: .*SHCore.dll")));
        std::unique_ptr<ScreenScaleHelper> helper;
        if (named)
            helper.reset(new ScreenScaleHelper(QSharedPointer<VantelSDK::DynamicLibLoader>::create(), QStringLiteral("SHCore.dll")));
        else
            helper.reset(new ScreenScaleHelper(QSharedPointer<VantelSDK::DynamicLibLoader>::create()));
        QCOMPARE(log.linesContaining(QStringLiteral("SHCore.dll")).size(), named ? 1 : 0);
        QCOMPARE(log.linesContaining(QStringLiteral("MonitorDefiner:")).size(), 1);
        QVERIFY(!helper->isLoaded());
        helper->apply();
        QCOMPARE(helper->monitorCount(), 0);
        QVERIFY(helper->scaleFactors().isEmpty());
        // Still empty after apply(), so no fake library was called.
        QVERIFY(qgetenv("FAKE_DPI_AWARENESS").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestScreenScaleHelper)
#include "tst_screenscalehelper.moc"
