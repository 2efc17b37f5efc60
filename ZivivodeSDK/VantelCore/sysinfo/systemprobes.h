#pragma once

#include "vantelcore_export.h"

#include "sysinfo/cpufeatures.h"
#include "sysinfo/systeminformation.h"

#include <QString>

#include <functional>
#include <optional>

namespace VantelSDK {

// The probes that fill a SystemInformation record on Linux. Files are read below a root folder
// ("/" on a real machine, a fixture tree in tests): etc/os-release, proc/cpuinfo, proc/meminfo,
// proc/self/mountinfo, sys/devices/system/cpu, sys/block, sys/class/drm and the PCI id database.
// A probe that fails leaves its fields empty or zero; none reports an error.
class VANTELCORE_EXPORT SystemProbes
{
public:
    using FreeSpaceQuery = std::function<quint64(const QString &mountPoint)>;

    explicit SystemProbes(const QString &root = QStringLiteral("/"));

    QString root() const;
    // Bytes available on the file system mounted at the path (statvfs by default).
    void setFreeSpaceQuery(const FreeSpaceQuery &query);
    // CPUID words to use instead of this processor's.
    void setCpuRegisters(const CpuFeatures::Registers &registers);

    QString getMacModel() const;
    OsInfo getOsInfo() const;
    CpuInfo getCpuInfo() const;
    // Installed memory in MiB: the kernel's total rounded up to whole GiB, so that the memory a
    // new kernel reserves does not count as a change of the machine.
    quint64 getRamMb() const;
    QList<HddInfo> getHddInfo() const;
    QList<GpuInfo> getGpuInfo() const;

    // The screens, primary first. Reads the GUI's screen objects: call it on the GUI thread.
    static QList<MonitorInfo> getMonitorsInfo();
    // The camera devices (video capture devices), each description followed by "/ ".
    static QString getVrName();
    static QString vrNameOf(const QStringList &descriptions);
    // "x64", "x86", "ARM", "Itanium" or "Unknown" for a QSysInfo architecture name.
    static QString architectureName(const QString &architecture);

private:
    QString path(const QString &relative) const;
    QString pciIdsPath() const;

    QString m_root;
    FreeSpaceQuery m_freeSpace;
    std::optional<CpuFeatures::Registers> m_registers;
};

} // namespace VantelSDK
