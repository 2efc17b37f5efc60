/*
 * Checks how a machine's inventory becomes metrics records and when those records are posted.
 * Hand-built SystemInformation values go through metricsRecords(), and the result is compared with
 * JSON put together by small helpers, one for each kind of record. A second test runs the request
 * action and then the send action on one shared fake manager, with MetricsSender pointed at a
 * local fake backend. The request must have succeeded before the send starts, and the posted
 * bodies are then matched against the same records.
 */
#include "fakebackend.h"
#include "fakesysteminfomanager.h"
#include "metrics/metricssender.h"
#include "startup/requestsysteminformationaction.h"
#include "startup/sendsysteminformationtometricsaction.h"

#include <QtTest>

using Vantel::Zivivode::RequestSystemInformationAction;
using Vantel::Zivivode::SendSystemInformationToMetricsAction;
using VantelSDK::SystemInformation;

// Lets the type travel through QVariant, which addColumn() and QFETCH need; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(VantelSDK::SystemInformation)

namespace {

// A virtualWidth of 0 means the desktop is as wide as this monitor. The virtual height is always
// the monitor's own, so only side-by-side layouts can be described.
VantelSDK::MonitorInfo monitor(qint64 width, qint64 height, double ratio, bool main, qint64 virtualWidth = 0)
{
    VantelSDK::MonitorInfo info;
    info.width = width;
    info.height = height;
    info.devicePixelRatio = ratio;
    info.isMain = main;
    info.virtualWidth = virtualWidth ? virtualWidth : width;
    info.virtualHeight = height;
    return info;
}

// A machine with two disks, one monitor and one graphics adapter.
SystemInformation machine()
{
    SystemInformation info;
    info.macModel = QStringLiteral("ThinkStation P3");
    info.os = {QStringLiteral("Debian GNU/Linux"), QStringLiteral("6.1.0"), QStringLiteral("x64"), QStringLiteral("de_DE")};
    info.ramMb = 32768;
    // The trailing "/ " is deliberate input: general() expects the name back untrimmed, as cpu()
    // does for the final slash of the features.
    info.vrName = QStringLiteral("Integrated Camera/ ");
    info.cpu.model = QStringLiteral("Example CPU 9000");
    info.cpu.manufacturer = QStringLiteral("GenuineIntel");
    info.cpu.frequency = 3.6;
    info.cpu.physicalCoresCount = 8;
    info.cpu.features = QStringLiteral("sse4_2/avx2/");
    info.hdds = {{QStringLiteral("Samsung SSD 980 PRO 1TB"), 931, 400}, {QStringLiteral("ST2000DM008"), 1863, 1500}};
    info.monitors = {monitor(2560, 1440, 1.0, true)};
    info.gpus = {{QStringLiteral("GeForce GTX 1050"), QStringLiteral("NVIDIA"),
                  QStringLiteral("PCI\\VEN_10DE&DEV_1C81&SUBSYS_85AA1043&REV_A1\\4&1A2B3C4D&0&0008"), 2048}};
    return info;
}

// Fields in `extra` are inserted last, so they add to the record or replace a field of the same
// name.
QJsonObject general(const SystemInformation &info, const QJsonObject &extra = QJsonObject())
{
    QJsonObject record{{"os_type", info.os.type},         {"os_version", info.os.version},
                       {"os_bit", info.os.bit},           {"os_lang", info.os.lang},
                       {"mac_model", info.macModel},      {"ram_Mb", double(info.ramMb)},
                       {"vr_name", info.vrName},          {"monitor_count", info.monitors.size()}};
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

QJsonObject cpu(const SystemInformation &info)
{
    return {{"cpu_model", info.cpu.model},
            {"cpu_manufacturer", info.cpu.manufacturer},
            {"cpu_frequency", info.cpu.frequency},
            {"cpu_physical_cores_count", double(info.cpu.physicalCoresCount)},
            {"cpu_features", info.cpu.features}};
}

QJsonObject disk(const QString &model, const QString &manufacturer, double all, double free)
{
    return {{"hdd_model", model}, {"hdd_manufacturer", manufacturer}, {"hdd_all_size", all}, {"hdd_free_size", free}};
}

// `main` is an int because the record holds 1 or 0; a JSON true or false would not compare equal.
QJsonObject screen(int main, const QString &resolution)
{
    return {{"monitor_is_main", main}, {"monitor_resolution", resolution}};
}

// `ids` is JSON text kept as a plain string, not a nested object, so its key order and spacing
// count in the comparison.
QJsonObject adapter(const VantelSDK::GpuInfo &gpu, const QString &ids)
{
    return {{"gpu_model", gpu.model}, {"gpu_vendor", gpu.vendor}, {"gpu_info", ids}, {"gpu_ram_Mb", double(gpu.ramMb)}};
}

QJsonArray asJson(const QList<QVariantMap> &records)
{
    QJsonArray array;
    for (const QVariantMap &record : records)
        array.append(QJsonObject::fromVariantMap(record));
    return array;
}

} // namespace

class TestSystemInfoMetrics : public QObject
{
    Q_OBJECT

private slots:
    void records_data()
    {
        QTest::addColumn<SystemInformation>("information");
        QTest::addColumn<QJsonArray>("expected");

        const SystemInformation base = machine();
        // Each id is the last four characters of one "&" part of the adapter's id: VEN_10DE gives
        // vendor 10DE, DEV_1C81 gives model 1C81 and SUBSYS_85AA1043 gives manufacturer 1043.
        const QString nvidiaIds = QStringLiteral("{\"manufacturer\":\"1043\",\"model\":\"1C81\",\"vendor\":\"10DE\"}");
        QTest::newRow("two disks, one monitor, one adapter")
            << base
            << QJsonArray{general(base), cpu(base), disk("Samsung SSD 980 PRO 1TB", "Samsung", 931, 400),
                          disk("ST2000DM008", "Unknown", 1863, 1500), screen(1, "2560 x 1440"),
                          adapter(base.gpus.first(), nvidiaIds)};

        // The rows from here on derive from one another, so a list cleared here stays empty in
        // later rows unless they fill it again. The desktop resolution is expected only with more
        // than one monitor.
        SystemInformation sideBySide = base;
        sideBySide.hdds.clear();
        sideBySide.gpus.clear();
        sideBySide.monitors = {monitor(1920, 1080, 1.0, true, 3840), monitor(1920, 1080, 1.0, false, 3840)};
        QTest::newRow("two monitors side by side")
            << sideBySide
            << QJsonArray{general(sideBySide, {{"monitor_multimonitor_resolution", "3840 x 1080"}}), cpu(sideBySide),
                          screen(1, "1920 x 1080"), screen(0, "1920 x 1080")};

        // A monitor's resolution is its size times its pixel ratio: 1536 x 864 at 1.25 gives 1920
        // x 1080, and 1280 x 1024 at 1.5 gives 1920 x 1536. The desktop resolution stays unscaled
        // and is that of the main monitor, listed first here.
        SystemInformation scaled = sideBySide;
        scaled.monitors = {monitor(1536, 864, 1.25, true), monitor(1280, 1024, 1.5, false)};
        QTest::newRow("scaled monitors")
            << scaled
            << QJsonArray{general(scaled, {{"monitor_multimonitor_resolution", "1536 x 864"}}), cpu(scaled),
                          screen(1, "1920 x 1080"), screen(0, "1920 x 1536")};

        // The manufacturer is the model's text before its first blank: empty for a leading blank,
        // "A" for "A  B", and "Unknown" when there is no blank at all, as in an empty model.
        SystemInformation disks = sideBySide;
        disks.monitors.clear();
        disks.hdds = {{" Leading blank", 1, 0}, {"OneWord", 2, 1}, {"", 3, 2}, {"A  B", 4, 3}};
        QTest::newRow("disk manufacturers")
            << disks
            << QJsonArray{general(disks), cpu(disks), disk(" Leading blank", "", 1, 0), disk("OneWord", "Unknown", 2, 1),
                          disk("", "Unknown", 3, 2), disk("A  B", "A", 4, 3)};

        // An empty id gives an empty string rather than JSON with empty fields. Missing parts
        // become empty values, and a part shorter than four characters is taken whole, so "AB&CD"
        // gives vendor AB and model CD.
        SystemInformation adapters = disks;
        adapters.hdds.clear();
        adapters.gpus = {{"No id", "V", "", 0}, {"No ampersand", "V", "PCI\\VEN_ABCD", 1}, {"Short parts", "V", "AB&CD", 2}};
        QTest::newRow("adapter ids")
            << adapters
            << QJsonArray{general(adapters), cpu(adapters), adapter(adapters.gpus.at(0), ""),
                          adapter(adapters.gpus.at(1), "{\"manufacturer\":\"\",\"model\":\"\",\"vendor\":\"ABCD\"}"),
                          adapter(adapters.gpus.at(2), "{\"manufacturer\":\"\",\"model\":\"CD\",\"vendor\":\"AB\"}")};

        // The general and CPU records are expected even when nothing was found; only disks,
        // monitors and adapters depend on their lists.
        QTest::newRow("empty inventory")
            << SystemInformation() << QJsonArray{general(SystemInformation()), cpu(SystemInformation())};
    }

    void records()
    {
        QFETCH(SystemInformation, information);
        QFETCH(QJsonArray, expected);
        const QJsonArray actual = asJson(SendSystemInformationToMetricsAction::metricsRecords(information));
        // JSON objects keep their keys sorted, so the order of fields does not matter here, while
        // the order of the records does.
        QCOMPARE(QJsonDocument(actual).toJson(), QJsonDocument(expected).toJson());
    }

    void actionsSendOnlyAChangedInventory_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("records");
        // machine() yields six records: general, CPU, two disks, one monitor and one adapter.
        QTest::newRow("changed") << true << 6;
        QTest::newRow("unchanged") << false << 0;
    }

    void actionsSendOnlyAChangedInventory()
    {
        QFETCH(bool, changed);
        QFETCH(int, records);

        ZivivodeTest::FakeBackend backend;
        backend.expect("POST", QStringLiteral("/zivivode_metrics"), ZivivodeTest::FakeReply::ok());
        // The sender is a single instance shared by both rows, so each row must point it at its
        // own backend before anything is sent.
        MetricsSender::instance()->init(QStringLiteral("123"), QStringLiteral("abc"),
                                        backend.url(QStringLiteral("/zivivode_metrics")).toString());

        // The two actions are linked only through this manager: the request is made on it, and the
        // send reads the inventory and the changed flag from it.
        auto manager = QSharedPointer<FakeSystemInfoManager>::create();
        manager->information = machine();
        manager->changed = changed;
        RequestSystemInformationAction request(manager);
        SendSystemInformationToMetricsAction send(manager);
        QSignalSpy requested(&request, &RequestSystemInformationAction::success);
        QSignalSpy sent(&send, &SendSystemInformationToMetricsAction::success);

        request.execute();
        QCOMPARE(manager->requests, 1);
        QCOMPARE(requested.count(), 0); // done() comes later
        QVERIFY(requested.wait(ZivivodeTest::EventTimeout));
        // Success is expected at once and in both rows, so an unchanged inventory still completes
        // the action although nothing is posted.
        send.execute();
        QCOMPARE(sent.count(), 1);

        if (records)
            QVERIFY(backend.waitForRequests(records));
        // Leaves time for surplus requests to arrive; without it, a wrongly sent record in the
        // unchanged row could be missed.
        QTest::qWait(100);
        const QList<ZivivodeTest::FakeRequest> posted = backend.requests("POST", QStringLiteral("/zivivode_metrics"));
        QCOMPARE(posted.size(), records);
        // Each record arrives with its own fields unchanged (over parallel connections, in any order).
        const QJsonArray expected = asJson(SendSystemInformationToMetricsAction::metricsRecords(machine()));
        QStringList sentRecords;
        QStringList expectedRecords;
        // The size check above keeps expected.at(i) in range: six posts against six records, or no
        // pass at all in the unchanged row.
        for (int i = 0; i < posted.size(); ++i) {
            const QJsonObject body = QJsonDocument::fromJson(posted.at(i).body).object();
            QCOMPARE(body.value(QStringLiteral("type")).toString(), QStringLiteral("systemInfo"));
            QCOMPARE(body.value(QStringLiteral("zivivode_project_id")).toString(), QStringLiteral("123"));
            QJsonObject fields = body;
            // Takes off the fields the sender adds around a record. Whatever remains must equal
            // the record exactly, so a new common field of the sender has to be listed here too.
            for (const char *key : {"type", "zivivode_version", "zivivode_project_id", "login_project_id", "user_id",
                                       "merchant_id", "session_id", "machineId", "timestamp"})
                fields.remove(QLatin1String(key));
            sentRecords << QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
            expectedRecords << QString::fromUtf8(QJsonDocument(expected.at(i).toObject()).toJson(QJsonDocument::Compact));
        }
        // Sorting both lists pairs equal records whatever their arrival order, and still reveals a
        // lost or doubled one.
        sentRecords.sort();
        expectedRecords.sort();
        QCOMPARE(sentRecords, expectedRecords);
    }
};

// Needs no display, but still provides the event loop that the signals and network replies depend
// on.
QTEST_GUILESS_MAIN(TestSystemInfoMetrics)
#include "tst_systeminfometrics.moc"
