/*
 * Checks how facts about the machine are read from a system tree, joined into a text and hashed,
 * and when a new hash counts as a change. The fixture tests build probes over a stored tree with
 * faked free space and CPU registers, which keeps the host's hardware out of the results; tests
 * that alter files work on a copy of it. For change detection the probes go to a manager with a
 * hash store, and each round is a request, a wait for its done signal and then a look at the
 * changed flag. The last test uses the real machine and the default store.
 */
#include "sysinfo/cpufeatures.h"
#include "sysinfo/pciids.h"
#include "sysinfo/systeminfohash.h"
#include "sysinfo/systeminfomanager.h"
#include "sysinfo/systemprobes.h"
#include "testutils.h"

#include <QtTest>

#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>

using namespace VantelSDK;

// Lets QFETCH and addColumn carry the registers in a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(VantelSDK::CpuFeatures::Registers)

namespace {

const QString kFixture = QStringLiteral("ZivivodeSDK/VantelCore/tests/data/sysroot");
constexpr quint64 GiB = quint64(1) << 30;

// Free space that differs at every query, so that it can never count as a change.
struct FreeSpace
{
    QStringList queried;
    quint64 wobble = 0;
    // Adds 0 to 6 MiB in turn, too little to reach the next whole GiB: 10.9 GiB becomes at most
    // about 10.906. A mount point that is not in the table has only this small amount.
    quint64 operator()(const QString &mountPoint)
    {
        queried << mountPoint;
        static const QHash<QString, quint64> table = {
            {"/", quint64(10.9 * GiB)}, {"/mnt/data disk", quint64(10.9 * GiB)}, {"/srv", quint64(5.5 * GiB)},
            {"/home", quint64(100.2 * GiB)}, {"/media/usb", quint64(1.5 * GiB)}};
        return table.value(mountPoint) + (wobble++ % 7) * (1 << 20);
    }
};

SystemProbes fixtureProbes(const QString &root, FreeSpace *freeSpace)
{
    SystemProbes probes(root);
    // The query keeps the pointer, so the FreeSpace object must outlive the probes and any manager
    // made from them. The tests therefore declare it first.
    probes.setFreeSpaceQuery([freeSpace](const QString &mp) { return (*freeSpace)(mp); });
    CpuFeatures::Registers r;
    r.maxBasicLeaf = 1;
    r.leaf1Edx = 1u << 23;  // mmx
    probes.setCpuRegisters(r);
    return probes;
}

// The name must not exist yet in the current folder, as cp would then put the tree inside the
// existing one instead of at the returned path. With -a, symbolic links are copied as links.
QString copyFixture(const QString &name)
{
    const QString target = QDir::current().absoluteFilePath(name);
    QProcess::execute("cp", {"-a", ZivivodeTest::sourcePath(kFixture), target});
    return target;
}

// Fills the leaf 7 fields even when maxBasic is below 7, so that a row can show they are ignored.
// The highest extended leaf is 0x80000000, meaning no feature leaf above it, unless an extended
// register is given.
CpuFeatures::Registers registers(quint32 maxBasic, quint32 ecx1, quint32 edx1, quint32 ebx7, quint32 ecx7,
                                 quint64 xcr0, quint32 ecxExt = 0, quint32 edxExt = 0)
{
    CpuFeatures::Registers r;
    r.maxBasicLeaf = maxBasic;
    r.leaf1Ecx = ecx1;
    r.leaf1Edx = edx1;
    r.leaf7Ebx = ebx7;
    r.leaf7Ecx = ecx7;
    r.xcr0 = xcr0;
    r.maxExtendedLeaf = (ecxExt || edxExt) ? 0x80000008u : 0x80000000u;
    r.ext1Ecx = ecxExt;
    r.ext1Edx = edxExt;
    return r;
}

// A store that can be read but not written.
struct ReadOnlyHash : ISystemInfoHash
{
    QString saveHash(const QString &) override { return {}; }
    QString loadHash() override { return QStringLiteral("{00000000-0000-3000-8000-000000000000}"); }
};

// The spy has to exist before the request. wait() counts only signals that arrive while it runs
// the event loop, so this relies on done coming after requestSystemInformation() has returned.
// False means that it did not come within EventTimeout.
bool gather(SystemInfoManager &manager)
{
    QSignalSpy done(&manager, &ISystemInfoManager::done);
    manager.requestSystemInformation();
    return done.wait(ZivivodeTest::EventTimeout);
}

} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void osAndMemoryFromFixture()
    {
        FreeSpace freeSpace;
        const SystemProbes probes = fixtureProbes(ZivivodeTest::sourcePath(kFixture), &freeSpace);
        const OsInfo os = probes.getOsInfo();
        QCOMPARE(os.type, QString("Fixture Linux 7 (\"test\")"));
        QCOMPARE(os.version, QString("6.1.0"));
        // The language comes from the running process, not from the fixture.
        QCOMPARE(os.lang, QLocale::system().name());
        // 16331548 KiB is 15948 MiB: rounded up to the installed 16 GiB.
        QCOMPARE(probes.getRamMb(), quint64(16384));
        QCOMPARE(probes.getMacModel(), QString());
        // The test's working folder serves as a root without proc/meminfo, and unknown memory is
        // reported as 0.
        QCOMPARE(SystemProbes(QDir::currentPath()).getRamMb(), quint64(0));
    }

    void cpuFromFixture()
    {
        FreeSpace freeSpace;
        const CpuInfo cpu = fixtureProbes(ZivivodeTest::sourcePath(kFixture), &freeSpace).getCpuInfo();
        QCOMPARE(cpu.model, QString("Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz"));
        QCOMPARE(cpu.manufacturer, QString("GenuineIntel"));
        QCOMPARE(cpu.frequency, 3.6);
        QCOMPARE(cpu.physicalCoresCount, 2u);
        // mmx from CPUID; sse, sse2 and sse3 ("pni") from the kernel's flags.
        QCOMPARE(cpu.features, QString("mmx/sse/sse2/sse3/"));
    }

    void cpuFallbacks()
    {
        const QString root = copyFixture("root");
        // Without cpufreq the clock comes from cpuinfo; without topology, cores from cpuinfo.
        QVERIFY(QDir(root + "/sys/devices/system/cpu").removeRecursively());
        FreeSpace freeSpace;
        const CpuInfo cpu = fixtureProbes(root, &freeSpace).getCpuInfo();
        QCOMPARE(cpu.frequency, 4.712345);
        QCOMPARE(cpu.physicalCoresCount, 2u);
        // This file holds kHz and the result is in GHz, so 5000000 gives 5.0, which takes
        // precedence over the 4.712345 from cpuinfo. No base_frequency is left in the tree to
        // compete with it.
        QVERIFY(ZivivodeTest::writeFile(root + "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "5000000\n"));
        QCOMPARE(fixtureProbes(root, &freeSpace).getCpuInfo().frequency, 5.0);
    }

    void disksFromFixture()
    {
        FreeSpace freeSpace;
        const QList<HddInfo> disks = fixtureProbes(ZivivodeTest::sourcePath(kFixture), &freeSpace).getHddInfo();
        QCOMPARE(disks.size(), 3);
        QCOMPARE(disks.at(0).model, QString("WDC WDS100T2B0C-00PXH0"));
        QCOMPARE(disks.at(0).allSize, quint64(931));
        QCOMPARE(disks.at(0).freeSize, quint64(100));
        // Two volumes of 10.9 GiB give 20, plus 5 on the LVM volume stacked on the third partition.
        QCOMPARE(disks.at(1).model, QString("Samsung SSD 860 EVO 500GB"));
        QCOMPARE(disks.at(1).allSize, quint64(465));
        // Each volume is cut to whole GiB before adding: 10 + 10 + 5 = 25. Adding first would give
        // 27, from 10.9 + 10.9 + 5.5 = 27.3.
        QCOMPARE(disks.at(1).freeSize, quint64(25));
        QCOMPARE(disks.at(2).model, QString("USB Flash Drive"));
        QCOMPARE(disks.at(2).allSize, quint64(30));
        QCOMPARE(disks.at(2).freeSize, quint64(1));
        // Bind mounts and further subvolumes of a counted file system are not counted again.
        freeSpace.queried.sort();
        // Sorted because the order of the queries does not matter; a volume asked for twice would
        // still show as an extra entry.
        QCOMPARE(freeSpace.queried, (QStringList{"/", "/home", "/media/usb", "/mnt/data disk", "/srv"}));
    }

    void gpusFromFixture()
    {
        FreeSpace freeSpace;
        const QList<GpuInfo> gpus = fixtureProbes(ZivivodeTest::sourcePath(kFixture), &freeSpace).getGpuInfo();
        // card2 is no PCI adapter and card3 has less than 1 MiB of memory.
        QCOMPARE(gpus.size(), 3);
        QCOMPARE(gpus.at(0).model, QString("GA104 [GeForce RTX 3070]"));
        QCOMPARE(gpus.at(0).vendor, QString("NVIDIA Corporation"));
        // SUBSYS holds the subsystem's device id followed by its vendor id: 87B3 and 1043 here.
        QCOMPARE(gpus.at(0).pnpDeviceId, QString("PCI\\VEN_10DE&DEV_2484&SUBSYS_87B31043&REV_A1"));
        QCOMPARE(gpus.at(0).ramMb, quint64(256));
        QCOMPARE(gpus.at(1).model, QString("Navi 21 [Radeon RX 6800/6800 XT / 6900 XT]"));
        QCOMPARE(gpus.at(1).vendor, QString("Advanced Micro Devices, Inc. [AMD/ATI]"));
        QCOMPARE(gpus.at(1).pnpDeviceId, QString("PCI\\VEN_1002&DEV_73BF&SUBSYS_E4451DA2&REV_C1"));
        QCOMPARE(gpus.at(1).ramMb, quint64(16368));
        // A device id without a name gives the numeric form, while the vendor is still found by
        // its own id.
        QCOMPARE(gpus.at(2).model, QString("PCI 8086:ffff"));
        QCOMPARE(gpus.at(2).vendor, QString("Intel Corporation"));
        QCOMPARE(gpus.at(2).ramMb, quint64(256));
    }

    void cpuFeatures_data()
    {
        QTest::addColumn<CpuFeatures::Registers>("regs");
        QTest::addColumn<QString>("expected");
        const quint32 osxsave = 1u << 27, avx = 1u << 28, fma = 1u << 12;
        const quint32 avx2 = 1u << 5, bmi1 = 1u << 3, f512 = 1u << 16, vl512 = 1u << 31;
        // All feature bits are set, but the highest basic leaf is 0 and no extended leaf is
        // offered, so none of them may be read.
        QTest::newRow("nothing") << registers(0, ~0u, ~0u, ~0u, ~0u, ~0ull) << "";
        // Without osxsave the wide registers are not usable, so avx, fma, avx2 and AVX-512 drop
        // out. bmi1 works on general registers and stays.
        QTest::newRow("AVX switched off by the OS")
            << registers(7, avx | fma, 0, avx2 | bmi1 | f512, 0, 0) << "bmi1";
        // XCR0 0x7 covers x87, SSE and AVX state. AVX-512 also needs bits 5 to 7 (0xE0), which the
        // next row adds with 0xE7.
        QTest::newRow("OS saves AVX but not AVX-512 state")
            << registers(7, osxsave | avx | fma, 0, avx2 | bmi1 | f512, 0, 0x7) << "avx/avx2/bmi1/fma3";
        QTest::newRow("AVX-512")
            << registers(7, osxsave | avx, 0, avx2 | f512 | vl512, 1u << 1, 0xE7)
            << "avx/avx2/avx_512/avx_512_f/avx_512_vl/avx_512_vbmi";
        QTest::newRow("leaf 7 not reported") << registers(1, osxsave | avx, 1u << 26, avx2 | bmi1, 0, 0x7) << "sse2/avx";
        // Bit 16 of the extended ECX is FMA4, which needs AVX state as well; osxsave and XCR0 are
        // clear here, so it is not expected. The names follow the order of the ids, not of the
        // bits.
        QTest::newRow("extended leaf")
            << registers(1, 1u << 30, 0, 0, 0, 0, (1u << 6) | (1u << 16), (1u << 29) | 1u | (1u << 31))
            << "s3d_now/sse4a/rd_rand/x64/x87_fpu";
    }
    void cpuFeatures()
    {
        QFETCH(CpuFeatures::Registers, regs);
        QFETCH(QString, expected);
        QList<int> ids = CpuFeatures::detect(regs);
        std::sort(ids.begin(), ids.end());
        QStringList names;
        for (int id : ids)
            names << CpuFeatures::names().at(id);
        QCOMPARE(names.join('/'), expected);
        // Ids are positions in names(), so a name inserted in the middle would shift all later
        // ids.
        QCOMPARE(CpuFeatures::names().size(), 38);
    }

    void hashStringAndFile()
    {
        SystemInformation info;
        info.ramMb = 16384;
        info.cpu.model = "CPU";
        info.vrName = SystemProbes::vrNameOf({"Cam"});
        info.gpus = {GpuInfo{"G1", "V", "", 1}, GpuInfo{"G2", "V", "", 1}};
        info.monitors = {MonitorInfo{1920, 1080, 3840, 1080, 1.0, true}, MonitorInfo{1920, 1080, 3840, 1080, 2.0, false}};
        info.hdds = {HddInfo{"D1", 100, 5}};
        info.os.version = "ignored";
        // Each monitor gives height, width, then the fourth and third values, and last the main
        // flag as a raw character 1 or 0, not a digit. The scales 1.0 and 2.0 leave no trace, nor
        // do the adapters' vendor and memory, the disk sizes or the OS version. vrNameOf() ends
        // each name with a slash and a space.
        const QString expected = QString("16384CPUCam/ G1G21080192010803840") + QChar(1) + "1080192010803840" + QChar(0) + "D1";
        QCOMPARE(info.hashString(), expected);
        QCOMPARE(SystemProbes::vrNameOf({"A", "B"}), QString("A/ B/ "));

        SystemInfoHash store("state/sysInfoHash");
        QCOMPARE(store.loadHash(), QString());
        // An empty text is not hashed and leaves no file, nor even a changed store; this must be
        // checked before the first real save.
        QCOMPARE(store.saveHash(""), QString());
        QVERIFY(!QFile::exists("state/sysInfoHash"));
        const QString hash = store.saveHash(info.hashString());
        // Pins the exact result: a different way of hashing would no longer match hashes already
        // stored, and unchanged machines would count as changed.
        QCOMPARE(hash, QString("{63d82aa1-8e45-3734-a43f-4553c9651486}"));
        QCOMPARE(ZivivodeTest::readFile("state/sysInfoHash"), hash.toLatin1());
        QCOMPARE(store.loadHash(), hash);
        QCOMPARE(SystemInfoHash::hashOf("Привет"), QString("{210468a6-2e6f-3fee-9dba-99720cc94428}"));
    }

    void changeDetection_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("changed");
        QTest::newRow("same machine") << "" << QByteArray() << false;
        QTest::newRow("kernel update") << "proc/sys/kernel/osrelease" << QByteArray("6.5.0-1-amd64\n") << false;
        // 16201548 KiB is 15821 MiB and still rounds up to 16384. The larger value further down,
        // 32657212 KiB or 31891 MiB, rounds up to 32768 and so changes the hash.
        QTest::newRow("kernel reserves more memory") << "proc/meminfo" << QByteArray("MemTotal: 16201548 kB\n") << false;
        QTest::newRow("other OS release") << "etc/os-release" << QByteArray("NAME=Other\n") << false;
        QTest::newRow("other clock") << "sys/devices/system/cpu/cpu0/cpufreq/base_frequency" << QByteArray("3700000\n") << false;
        QTest::newRow("more memory") << "proc/meminfo" << QByteArray("MemTotal: 32657212 kB\n") << true;
        QTest::newRow("other disk") << "sys/block/sdb/device/model" << QByteArray("Other Drive\n") << true;
        QTest::newRow("other adapter") << "sys/class/drm/card0/device/vendor" << QByteArray("0x1002\n") << true;
        QTest::newRow("other processor") << "proc/cpuinfo" << QByteArray("processor : 0\nmodel name : Other CPU\n") << true;
    }
    void changeDetection()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, changed);
        // Each row gets its own tree and store, for example root-other-disk and
        // root-other-disk-state, so no row finds the hash of another.
        const QString root = copyFixture(QString("root-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        SystemInfoHash store(root + "-state/sysInfoHash");
        FreeSpace freeSpace;
        SystemInfoManager manager(fixtureProbes(root, &freeSpace), &store);
        QVERIFY(!manager.isSystemInfoChanged());
        QVERIFY(manager.getSystemInformation().cpu.model.isEmpty());

        // The first gathering on a machine counts as a change.
        QVERIFY(gather(manager));
        QVERIFY(manager.isSystemInfoChanged());
        // A braced UUID: 32 hex digits, 4 dashes and 2 braces.
        QCOMPARE(store.loadHash().size(), 38);
        QCOMPARE(manager.getSystemInformation().hdds.size(), 3);
        if (!file.isEmpty())
            QVERIFY(ZivivodeTest::writeFile(root + "/" + file, content));
        QVERIFY(gather(manager));
        QCOMPARE(manager.isSystemInfoChanged(), changed);
        // A change is reported once.
        QVERIFY(gather(manager));
        QVERIFY(!manager.isSystemInfoChanged());
    }

    void hashStoreFailures()
    {
        FreeSpace freeSpace;
        const SystemProbes probes = fixtureProbes(ZivivodeTest::sourcePath(kFixture), &freeSpace);
        // Readable but not writable: every gathering counts as changed.
        ReadOnlyHash readOnly;
        SystemInfoManager a(probes, &readOnly);
        // The second round shows that the answer does not settle: the stored hash was not
        // replaced, so it differs again.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(gather(a));
            QVERIFY(a.isSystemInfoChanged());
        }
        // Neither readable nor writable (its folder is a file): never changed.
        QVERIFY(ZivivodeTest::writeFile("blocked", "x"));
        SystemInfoHash blocked("blocked/sysInfoHash");
        // With no old hash to compare and no way to save the new one, even the first gathering
        // does not count as a change, unlike with a working store.
        SystemInfoManager b(probes, &blocked);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(gather(b));
            QVERIFY(!b.isSystemInfoChanged());
        }
    }

    void realMachine()
    {
        SystemInfoManager manager;
        QVERIFY(gather(manager));
        // Holds only while the default store has no hash of this machine from an earlier run.
        QVERIFY(manager.isSystemInfoChanged());
        const SystemInformation info = manager.getSystemInformation();
        QVERIFY(!info.os.type.isEmpty());
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(info.os.version).hasMatch());
        QCOMPARE(info.os.bit, SystemProbes::architectureName(QSysInfo::currentCpuArchitecture()));
        QVERIFY(info.cpu.physicalCoresCount >= 1);
        QVERIFY(info.ramMb > 0 && info.ramMb % 1024 == 0);
        if (QSysInfo::currentCpuArchitecture() == "x86_64") {
            QCOMPARE(info.os.bit, QString("x64"));
            QVERIFY(!info.cpu.model.isEmpty());
            QVERIFY(info.cpu.features.contains("sse2/"));
            QVERIFY(info.cpu.features.contains("x64/"));
        }
        QCOMPARE(info.monitors.size(), QGuiApplication::screens().size());
        QVERIFY(info.monitors.value(0).isMain);
        QCOMPARE(info.monitors.value(0).width, qint64(QGuiApplication::primaryScreen()->size().width()));
        const QString hashFile = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/sysInfoHash";
        QCOMPARE(ZivivodeTest::readFile(hashFile), SystemInfoHash::hashOf(info.hashString()).toLatin1());

        // Debian's PCI id database.
        const PciIds ids("/usr/share/hwdata/pci.ids", {0x10de});
        QCOMPARE(ids.vendorName(0x10de), QString("NVIDIA Corporation"));
        // Checks just a part of the name, since its full wording belongs to the installed
        // database.
        QVERIFY(ids.deviceName(0x10de, 0x2484).contains("3070"));

        // A manager destroyed while it gathers waits for its worker.
        auto *busy = new SystemInfoManager;
        busy->requestSystemInformation();
        delete busy;
    }
};


// realMachine() reads the screens, so the test must be built with Qt GUI for this macro to create
// a GUI application.
QTEST_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
