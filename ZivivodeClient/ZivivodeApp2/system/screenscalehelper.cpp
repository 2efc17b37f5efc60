#include "system/screenscalehelper.h"

#include "os/dynamiclibloader.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcMonitorDefiner, "MonitorDefiner")

namespace {

using SetProcessDpiAwarenessFunction = long (*)(int awareness);
using GetDpiForMonitorFunction = long (*)(void *monitor, int dpiType, unsigned int *dpiX, unsigned int *dpiY);

constexpr int kPerMonitorDpiAware = 2;
constexpr int kEffectiveDpi = 0;

const char *const kGetDpiForMonitor = "GetDpiForMonitor";
const char *const kSetProcessDpiAwareness = "SetProcessDpiAwareness";

QList<ScreenScaleHelper::Monitor> noMonitors()
{
    return {};
}

// Reached by the enumeration callback, which has no object.
struct ProcessState
{
    QSharedPointer<VantelSDK::DynamicLibLoader> loader;
    VantelSDK::DynamicLibLoader::Module library = nullptr;
    QList<ScreenScaleHelper::MonitorRecord> records;
    ScreenScaleHelper::MonitorEnumerator enumerator = noMonitors;
};

ProcessState &state()
{
    static ProcessState s;
    return s;
}

} // namespace

ScreenScaleHelper::ScreenScaleHelper(const QSharedPointer<VantelSDK::DynamicLibLoader> &loader, const QString &libraryName)
    : m_libraryName(libraryName)
{
    ProcessState &s = state();
    s.loader = loader;
    s.library = loader && !m_libraryName.isEmpty() ? loader->addDynamicLib(m_libraryName) : nullptr;
    if (s.library) {
        loader->setProcMap(s.library, {QString::fromLatin1(kGetDpiForMonitor), QString::fromLatin1(kSetProcessDpiAwareness)});
        m_loaded = true;
        qCInfo(lcMonitorDefiner).noquote() << "Screen scale factors come from" << m_libraryName;
    } else {
        qCInfo(lcMonitorDefiner) << "No per-monitor DPI library: Qt scales each screen itself";
    }
}

QString ScreenScaleHelper::systemLibraryName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("SHCore.dll");
#else
    return QString();
#endif
}

void ScreenScaleHelper::apply()
{
    ProcessState &s = state();
    if (!s.library || !s.loader)
        return;

    const auto setAwareness = reinterpret_cast<SetProcessDpiAwarenessFunction>(
        s.loader->getFarProc(s.library, QString::fromLatin1(kSetProcessDpiAwareness)));
    qCDebug(lcMonitorDefiner) << "DpiAwarness" << reinterpret_cast<void *>(setAwareness);
    if (setAwareness)
        setAwareness(kPerMonitorDpiAware);

    s.records.clear();
    const QList<Monitor> monitors = s.enumerator ? s.enumerator() : QList<Monitor>();
    for (const Monitor &monitor : monitors)
        enumMonitorProc(monitor, &m_monitorCount);

    m_scaleFactors = buildScaleFactors(s.records);
    s.loader->freeLibrary(s.library);
    s.library = nullptr;
}

void ScreenScaleHelper::enumMonitorProc(const Monitor &monitor, int *monitorCount)
{
    ProcessState &s = state();
    ++*monitorCount;
    MonitorRecord record;
    record.monitor = monitor;
    const auto getDpi = reinterpret_cast<GetDpiForMonitorFunction>(
        s.loader->getFarProc(s.library, QString::fromLatin1(kGetDpiForMonitor)));
    qCDebug(lcMonitorDefiner) << "DpiMonitor" << reinterpret_cast<void *>(getDpi);
    if (getDpi) {
        unsigned int dpiX = 0;
        unsigned int dpiY = 0;
        getDpi(monitor.handle, kEffectiveDpi, &dpiX, &dpiY);
        record.dpiX = dpiX;
        record.dpiY = dpiY;
    }
    s.records.append(record);
}

double ScreenScaleHelper::scaleFactorForDpi(int dpi)
{
    static const std::pair<int, double> table[] = {
        {96, 1.0}, {120, 1.25}, {144, 1.5}, {168, 1.75}, {192, 2.0}, {240, 2.5}, {288, 3.0}, {384, 4.0},
    };
    double factor = 1.0;
    for (const auto &entry : table) {
        if (dpi >= entry.first)
            factor = entry.second;
    }
    return factor;
}

QString ScreenScaleHelper::buildScaleFactors(const QList<MonitorRecord> &records)
{
    QString text;
    for (const MonitorRecord &record : records) {
        text += record.monitor.deviceName + QLatin1Char('=')
            + QString::number(scaleFactorForDpi(static_cast<int>(record.dpiX)), 'g', 6) + QLatin1Char(';');
    }
    text.chop(1);
    return text;
}

void ScreenScaleHelper::setMonitorEnumerator(MonitorEnumerator enumerator)
{
    state().enumerator = enumerator ? enumerator : noMonitors;
}

QList<ScreenScaleHelper::MonitorRecord> ScreenScaleHelper::monitorRecords()
{
    return state().records;
}
