#pragma once

#include "zivivodeapp_export.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

namespace VantelSDK {
class DynamicLibLoader;
}

// One scale factor per monitor for Qt's QT_SCREEN_SCALE_FACTORS ("name=factor;name=factor"),
// computed before the application exists from the system's per-monitor DPI library, which is
// loaded at run time ("SHCore.dll" on Windows). Other systems have no such library: nothing is
// probed, the loaded flag stays false and the start-up lets Qt scale each screen through its own
// screen API (automatic high-DPI scaling). The constructor logs the choice once, at info level.
// Messages use the category "MonitorDefiner". Main thread, before the application.
class ZIVIVODEAPP_EXPORT ScreenScaleHelper
{
public:
    // A monitor as the system's display enumeration reports it.
    struct Monitor
    {
        void *handle = nullptr;
        QString deviceName;
        int width = 0;
        int height = 0;
    };
    // A monitor with its effective DPI (0 when not available).
    struct MonitorRecord
    {
        Monitor monitor;
        quint32 dpiX = 0;
        quint32 dpiY = 0;
    };
    using MonitorEnumerator = QList<Monitor> (*)();

    // Loads the DPI library through `loader`, which becomes the process's loader; an empty name
    // loads nothing.
    explicit ScreenScaleHelper(const QSharedPointer<VantelSDK::DynamicLibLoader> &loader,
                               const QString &libraryName = systemLibraryName());

    // The system's per-monitor DPI library: "SHCore.dll" on Windows, none elsewhere.
    static QString systemLibraryName();

    // Whether the DPI library was loaded.
    bool isLoaded() const { return m_loaded; }
    // Makes the process DPI aware, reads every monitor's DPI, builds the scale-factor text and
    // releases the library. Without the library nothing happens.
    void apply();
    QString scaleFactors() const { return m_scaleFactors; }
    int monitorCount() const { return m_monitorCount; }

    // The factor of the largest table DPI not above `dpi`; 1.0 below 96.
    static double scaleFactorForDpi(int dpi);
    // "device=factor" per record, by horizontal DPI, joined with ";".
    static QString buildScaleFactors(const QList<MonitorRecord> &records);

    // The system's display enumeration. None exists here before the application connects to its
    // display, so by default no monitor is reported.
    static void setMonitorEnumerator(MonitorEnumerator enumerator);
    // The records of the last apply.
    static QList<MonitorRecord> monitorRecords();

private:
    static void enumMonitorProc(const Monitor &monitor, int *monitorCount);

    int m_monitorCount = 0;
    QString m_libraryName;
    QString m_scaleFactors;
    bool m_loaded = false;
};
