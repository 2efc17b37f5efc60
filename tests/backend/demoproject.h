#pragma once

#include "demoauth.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

namespace ZivivodeTest {

class DemoEngine;
class FakeBackend;
class FakeTracker;

// A small demo project served by a FakeBackend: the launcher API's project configuration, template
// release and restored settings, the update check, its games (DemoGames), and sinks for metrics,
// events, error reports and log uploads. Everything the launcher needs to start against it comes
// from urlTable() (its URL-table file) and launcherConfig() (its config.json, whose "deployment"
// object points every service host at the backend).
class DemoProject
{
public:
    static constexpr const char *ProjectId = "1001";
    static constexpr const char *LoginProjectId = "demo-login";
    static constexpr int TemplateReleaseId = 47;

    explicit DemoProject(FakeBackend *backend);

    // Routes every endpoint of the demo project (replacing earlier routes of the same paths).
    void install();
    // Answers the launcher's update check only after `ms` milliseconds.
    void delayUpdateCheck(int ms);
    // Begins the answer to the launcher's update check ("no update") at once and lets it trickle
    // in for many minutes, each byte well within the request's transfer time-out: the launcher
    // stays at its update window while a test looks at it. (A check that gets no answer at all is
    // given up after a few seconds.)
    void holdUpdateCheck();
    // The update service and CDN of the installable games (null before install()).
    DemoEngine *engine() const { return m_engine.data(); }
    // How the project signs in (the login form by default); set it before install().
    void setLoginMode(DemoAuth::Mode mode) { m_loginMode = mode; }
    // Puts Pocket Orbit under maintenance (a notice with a link); set before install().
    void setPocketOrbitMaintenance(bool on) { m_pocketOrbitMaintenance = on; }
    // Turns the home page on, with the web game Star Drift and Pocket Orbit's store (DemoWeb); set
    // before install().
    void setHomePage(bool on) { m_homePage = on; }

    // The launcher's built-in URL table with every service moved to the backend ("http://127.0.0.1:<port>");
    // a host that holds a placeholder becomes the first path segment, so no placeholder is lost.
    QJsonObject urlTable() const;
    // The launcher's config.json for this project.
    QJsonObject launcherConfig() const;

    // The documents the launcher API answers with.
    QJsonObject projectConfiguration() const;
    QJsonObject templateRelease() const;
    QJsonArray restoredSettings() const;

    // Paths of the launcher API endpoints, as the launcher requests them.
    static QString projectConfigurationPath();
    static QString templateReleasePath();
    static QString restoredSettingsPath();
    static QString metricsPath();
    static QString maintenancePath();
    static QString zivivodeUpdatePath();

    // Writes urlTable() / launcherConfig() as indented JSON, atomically; false on failure.
    bool writeUrlTable(const QString &path) const;
    bool writeLauncherConfig(const QString &path) const;

    // `url` with its scheme and authority replaced by the backend's.
    QString moveToBackend(const QString &url) const;

private:
    FakeBackend *m_backend;
    QSharedPointer<FakeTracker> m_tracker;
    QSharedPointer<DemoEngine> m_engine;
    DemoAuth::Mode m_loginMode = DemoAuth::Mode::Form;
    bool m_pocketOrbitMaintenance = false;
    bool m_homePage = false;
};

} // namespace ZivivodeTest
