#include "systemprobes.h"

#include "os/mountinfo.h"
#include "sysinfo/pciids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString readText(const QString &path)
{
    return QString::fromUtf8(readFile(path)).trimmed();
}

quint64 readNumber(const QString &path, bool *ok = nullptr, int base = 10)
{
    QString text = readText(path);
    if (base == 16 && text.startsWith(QLatin1String("0x")))
        text = text.mid(2);
    return text.toULongLong(ok, base);
}

quint64 statvfsFreeBytes(const QString &mountPoint)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(mountPoint).constData(), &info) != 0)
        return 0;
    return quint64(info.f_bavail) * quint64(info.f_frsize);
}

// KEY=VALUE lines; values may be quoted, with backslash escapes inside double quotes.
QHash<QString, QString> parseOsRelease(const QByteArray &data)
{
    QHash<QString, QString> values;
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('#')) || eq <= 0)
            continue;
        QString value = line.mid(eq + 1);
        if (value.size() >= 2 && value.front() == value.back()
            && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))) {
            const bool escapes = value.front() == QLatin1Char('"');
            value = value.mid(1, value.size() - 2);
            if (escapes)
                value.replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
        }
        values.insert(line.left(eq), value);
    }
    return values;
}

using CpuBlock = QHash<QString, QString>;

// One block of "key : value" lines per logical processor.
QList<CpuBlock> parseCpuinfo(const QByteArray &data)
{
    QList<CpuBlock> blocks;
    CpuBlock current;
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw);
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                blocks << current;
            current.clear();
            continue;
        }
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            current.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    if (!current.isEmpty())
        blocks << current;
    return blocks;
}

using VantelSDK::MountEntry;

struct BlockDevice
{
    QString name;
    QString sysPath;  // its folder below sys/block
};

QString mountPointOf(const QList<MountEntry> &mounts, const QString &devNumber, const QStringList &sources)
{
    const MountEntry *byNumber = nullptr;
    for (const MountEntry &m : mounts) {
        if (!devNumber.isEmpty() && m.device == devNumber) {
            if (m.root == QLatin1String("/"))
                return m.mountPoint;
            if (!byNumber)
                byNumber = &m;
        }
    }
    if (byNumber)
        return byNumber->mountPoint;
    // File systems such as btrfs show an anonymous device number; their source names the device.
    for (const MountEntry &m : mounts) {
        if (sources.contains(m.source))
            return m.mountPoint;
    }
    return {};
}

quint16 hex16(const QString &path, bool *ok)
{
    const quint64 value = readNumber(path, ok, 16);
    if (value > 0xFFFF)
        *ok = false;
    return static_cast<quint16>(value);
}

// The adapter's memory: the amdgpu driver reports it; otherwise the largest prefetchable memory
// region among the six base address registers.
quint64 adapterMemoryBytes(const QString &device)
{
    bool ok = false;
    const quint64 vram = readNumber(device + QStringLiteral("/mem_info_vram_total"), &ok);
    if (ok && vram > 0)
        return vram;
    constexpr quint64 kResourceMem = 0x200;
    constexpr quint64 kResourcePrefetch = 0x2000;
    quint64 largest = 0;
    const QList<QByteArray> lines = readFile(device + QStringLiteral("/resource")).split('\n');
    for (int i = 0; i < lines.size() && i < 6; ++i) {
        const QList<QByteArray> f = lines.at(i).simplified().split(' ');
        if (f.size() < 3)
            continue;
        const quint64 start = f.at(0).toULongLong(nullptr, 16);
        const quint64 end = f.at(1).toULongLong(nullptr, 16);
        const quint64 flags = f.at(2).toULongLong(nullptr, 16);
        if ((flags & kResourceMem) && (flags & kResourcePrefetch) && end > start)
            largest = std::max(largest, end - start + 1);
    }
    return largest;
}

} // namespace

SystemProbes::SystemProbes(const QString &root)
    : m_root(root)
    , m_freeSpace(statvfsFreeBytes)
{
}

QString SystemProbes::root() const
{
    return m_root;
}

void SystemProbes::setFreeSpaceQuery(const FreeSpaceQuery &query)
{
    m_freeSpace = query ? query : FreeSpaceQuery(statvfsFreeBytes);
}

void SystemProbes::setCpuRegisters(const CpuFeatures::Registers &registers)
{
    m_registers = registers;
}

QString SystemProbes::path(const QString &relative) const
{
    return QDir(m_root).filePath(relative);
}

QString SystemProbes::pciIdsPath() const
{
    const QString hwdata = path(QStringLiteral("usr/share/hwdata/pci.ids"));
    return QFileInfo::exists(hwdata) ? hwdata : path(QStringLiteral("usr/share/misc/pci.ids"));
}

QString SystemProbes::getMacModel() const
{
    return {};
}

OsInfo SystemProbes::getOsInfo() const
{
    OsInfo os;
    QByteArray release = readFile(path(QStringLiteral("etc/os-release")));
    if (release.isEmpty())
        release = readFile(path(QStringLiteral("usr/lib/os-release")));
    const QHash<QString, QString> values = parseOsRelease(release);
    os.type = values.value(QStringLiteral("PRETTY_NAME"), values.value(QStringLiteral("NAME")));
    if (os.type.isEmpty())
        os.type = QStringLiteral("Linux");

    QString kernel = readText(path(QStringLiteral("proc/sys/kernel/osrelease")));
    if (kernel.isEmpty())
        kernel = QSysInfo::kernelVersion();
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = numbers.match(kernel);
    if (m.hasMatch()) {
        os.version = QStringLiteral("%1.%2.%3")
                         .arg(m.captured(1).toUInt())
                         .arg(m.captured(2).toUInt())
                         .arg(m.captured(3).toUInt());
    }
    os.bit = architectureName(QSysInfo::currentCpuArchitecture());
    os.lang = QLocale::system().name();
    return os;
}

CpuInfo SystemProbes::getCpuInfo() const
{
    CpuInfo cpu;
    const QList<CpuBlock> blocks = parseCpuinfo(readFile(path(QStringLiteral("proc/cpuinfo"))));
    const CpuBlock first = blocks.value(0);
    cpu.model = first.value(QStringLiteral("model name"));
    cpu.manufacturer = first.value(QStringLiteral("vendor_id"));

    // Nominal clock: the base frequency where the driver reports one ("cpu MHz" is the current clock).
    const QString freqDir = path(QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/"));
    bool ok = false;
    quint64 kHz = readNumber(freqDir + QStringLiteral("base_frequency"), &ok);
    if (!ok || kHz == 0)
        kHz = readNumber(freqDir + QStringLiteral("cpuinfo_max_freq"), &ok);
    quint64 hertz = ok ? kHz * 1000 : 0;
    if (hertz == 0) {
        const double mhz = first.value(QStringLiteral("cpu MHz")).toDouble();
        hertz = static_cast<quint64>(std::llround(mhz * 1000.0)) * 1000;
    }
    cpu.frequency = static_cast<double>(hertz) / 1000 / 1000 / 1000;

    // Physical cores: distinct (package, core) pairs.
    QSet<QPair<QString, QString>> cores;
    const QString cpuDir = path(QStringLiteral("sys/devices/system/cpu"));
    static const QRegularExpression cpuName(QStringLiteral("^cpu\\d+$"));
    const QStringList cpus = QDir(cpuDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : cpus) {
        if (!cpuName.match(name).hasMatch())
            continue;
        const QString topology = cpuDir + QLatin1Char('/') + name + QStringLiteral("/topology/");
        const QString package = readText(topology + QStringLiteral("physical_package_id"));
        const QString core = readText(topology + QStringLiteral("core_id"));
        if (!core.isEmpty())
            cores.insert({package, core});
    }
    if (cores.isEmpty()) {
        for (const CpuBlock &block : blocks) {
            if (block.contains(QStringLiteral("core id")))
                cores.insert({block.value(QStringLiteral("physical id")), block.value(QStringLiteral("core id"))});
        }
    }
    cpu.physicalCoresCount = static_cast<quint32>(cores.isEmpty() ? blocks.size() : cores.size());

    QList<int> ids = m_registers ? CpuFeatures::detect(*m_registers) : CpuFeatures::detectCpuFeatures();
    ids += CpuFeatures::fromKernelFlags(first.value(QStringLiteral("flags")).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    const QStringList &names = CpuFeatures::names();
    for (int id = 0; id < names.size(); ++id) {
        if (ids.contains(id))
            cpu.features += names.at(id) + QLatin1Char('/');
    }
    return cpu;
}

quint64 SystemProbes::getRamMb() const
{
    const QList<QByteArray> lines = readFile(path(QStringLiteral("proc/meminfo"))).split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("MemTotal:"))
            continue;
        const QList<QByteArray> f = line.simplified().split(' ');
        const quint64 kib = f.value(1).toULongLong();
        const quint64 mib = (kib * 1024) >> 20;
        return (mib + 1023) / 1024 * 1024;
    }
    return 0;
}

QList<HddInfo> SystemProbes::getHddInfo() const
{
    const QList<MountEntry> mounts = MountInfo::parse(readFile(path(QStringLiteral("proc/self/mountinfo"))));
    const QString blockRoot = path(QStringLiteral("sys/block"));
    static const QRegularExpression notDisk(QStringLiteral("^(sr|fd)\\d+$"));
    QList<HddInfo> disks;
    const QStringList names = QDir(blockRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString disk = blockRoot + QLatin1Char('/') + name;
        // Loop, RAM, compressed-RAM and mapper devices have no device behind them.
        if (!QFileInfo::exists(disk + QStringLiteral("/device")) || notDisk.match(name).hasMatch())
            continue;
        HddInfo hdd;
        hdd.model = readText(disk + QStringLiteral("/device/model"));
        hdd.allSize = (readNumber(disk + QStringLiteral("/size")) * 512) >> 30;

        // The volumes: the disk itself, its partitions, and whatever is stacked on them (LVM, LUKS).
        QList<BlockDevice> devices{{name, disk}};
        const QStringList children = QDir(disk).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &child : children) {
            if (QFileInfo::exists(disk + QLatin1Char('/') + child + QStringLiteral("/partition")))
                devices << BlockDevice{child, disk + QLatin1Char('/') + child};
        }
        QSet<QString> seen;
        for (int i = 0; i < devices.size(); ++i) {
            const QStringList holders = QDir(devices.at(i).sysPath + QStringLiteral("/holders"))
                                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
            for (const QString &holder : holders) {
                if (!seen.contains(holder)) {
                    seen.insert(holder);
                    devices << BlockDevice{holder, blockRoot + QLatin1Char('/') + holder};
                }
            }
        }

        QSet<QString> counted;
        for (const BlockDevice &device : devices) {
            QStringList sources{QStringLiteral("/dev/") + device.name};
            const QString dmName = readText(device.sysPath + QStringLiteral("/dm/name"));
            if (!dmName.isEmpty())
                sources << QStringLiteral("/dev/mapper/") + dmName;
            const QString mountPoint = mountPointOf(mounts, readText(device.sysPath + QStringLiteral("/dev")), sources);
            if (mountPoint.isEmpty() || counted.contains(mountPoint))
                continue;
            counted.insert(mountPoint);
            hdd.freeSize += m_freeSpace(mountPoint) >> 30;
        }
        disks << hdd;
    }
    return disks;
}

QList<GpuInfo> SystemProbes::getGpuInfo() const
{
    struct Adapter
    {
        int index;
        quint16 vendor, device, subVendor, subDevice, revision;
        quint64 memory;
    };
    const QString drm = path(QStringLiteral("sys/class/drm"));
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    QList<Adapter> adapters;
    QSet<quint16> vendors;
    const QStringList cards = QDir(drm).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &card : cards) {
        const QRegularExpressionMatch m = cardName.match(card);
        if (!m.hasMatch())
            continue;
        const QString device = drm + QLatin1Char('/') + card + QStringLiteral("/device/");
        // Only PCI adapters have ids; platform framebuffers are skipped.
        bool ok[5] = {};
        Adapter a{m.captured(1).toInt(),
                  hex16(device + QStringLiteral("vendor"), &ok[0]),
                  hex16(device + QStringLiteral("device"), &ok[1]),
                  hex16(device + QStringLiteral("subsystem_vendor"), &ok[2]),
                  hex16(device + QStringLiteral("subsystem_device"), &ok[3]),
                  hex16(device + QStringLiteral("revision"), &ok[4]),
                  adapterMemoryBytes(device)};
        if (!ok[0] || !ok[1])
            continue;
        adapters << a;
        vendors.insert(a.vendor);
    }
    std::sort(adapters.begin(), adapters.end(), [](const Adapter &l, const Adapter &r) { return l.index < r.index; });

    const PciIds names(pciIdsPath(), vendors);
    QList<GpuInfo> gpus;
    for (const Adapter &a : adapters) {
        const quint64 mib = a.memory >> 20;
        if (mib == 0)
            continue;
        GpuInfo gpu;
        gpu.model = names.deviceName(a.vendor, a.device);
        if (gpu.model.isEmpty())
            gpu.model = QStringLiteral("PCI %1:%2").arg(a.vendor, 4, 16, QLatin1Char('0')).arg(a.device, 4, 16, QLatin1Char('0'));
        gpu.vendor = names.vendorName(a.vendor);
        const auto hex = [](uint value, int width) {
            return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
        };
        gpu.pnpDeviceId = QStringLiteral("PCI\\VEN_%1&DEV_%2&SUBSYS_%3%4&REV_%5")
                              .arg(hex(a.vendor, 4), hex(a.device, 4), hex(a.subDevice, 4), hex(a.subVendor, 4),
                                   hex(a.revision, 2));
        gpu.ramMb = mib;
        gpus << gpu;
    }
    return gpus;
}

QList<MonitorInfo> SystemProbes::getMonitorsInfo()
{
    QList<MonitorInfo> monitors;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return monitors;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        MonitorInfo m;
        m.width = screen->size().width();
        m.height = screen->size().height();
        m.virtualWidth = screen->virtualSize().width();
        m.virtualHeight = screen->virtualSize().height();
        m.devicePixelRatio = screen->devicePixelRatio();
        m.isMain = i == 0;
        monitors << m;
    }
    return monitors;
}

QString SystemProbes::getVrName()
{
    // The video devices that capture, in the order of their numbers, each named as the driver
    // names its card: what Qt Multimedia's camera list gives, read straight from the kernel.
    QDir devices(QStringLiteral("/dev"), QStringLiteral("video*"), QDir::NoSort, QDir::System);
    QStringList nodes = devices.entryList();
    std::sort(nodes.begin(), nodes.end(), [](const QString &a, const QString &b) {
        return a.mid(5).toInt() < b.mid(5).toInt();
    });
    QStringList descriptions;
    for (const QString &node : qAsConst(nodes)) {
        const int fd = ::open(QFile::encodeName(devices.filePath(node)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_capability capability = {};
        const bool ok = ::ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0;
        ::close(fd);
        const quint32 caps = capability.capabilities & V4L2_CAP_DEVICE_CAPS ? capability.device_caps
                                                                              : capability.capabilities;
        if (ok && caps & V4L2_CAP_VIDEO_CAPTURE)
            descriptions << QString::fromUtf8(reinterpret_cast<const char *>(capability.card),
                                              int(qstrnlen(reinterpret_cast<const char *>(capability.card),
                                                           sizeof capability.card)));
    }
    return vrNameOf(descriptions);
}

QString SystemProbes::vrNameOf(const QStringList &descriptions)
{
    QString text;
    for (const QString &description : descriptions)
        text += description + QStringLiteral("/ ");
    return text;
}

QString SystemProbes::architectureName(const QString &architecture)
{
    if (architecture == QLatin1String("x86_64"))
        return QStringLiteral("x64");
    if (architecture == QLatin1String("i386"))
        return QStringLiteral("x86");
    if (architecture.startsWith(QLatin1String("arm")))
        return QStringLiteral("ARM");
    if (architecture == QLatin1String("ia64"))
        return QStringLiteral("Itanium");
    return QStringLiteral("Unknown");
}

} // namespace VantelSDK
