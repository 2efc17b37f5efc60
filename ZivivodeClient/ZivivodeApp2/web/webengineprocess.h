#pragma once

#include "zivivodeapp_export.h"

#include "web/gamewebconfig.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>

class QQmlApplicationEngine;

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcWebEngineProcess)

namespace Vantel {

class WebGameRequestInterceptor;

// Hosts the web-game windows: one QML engine per start, loading "qrc:/webprocess/WebProcess.qml",
// on the browser engine's default profile with the request interceptor that signs the game's page.
// A window's engine goes when that window reports finished() or errorOccurred(); other windows stay.
// The profile, and with it the browser's context and processes, is set up on first use (profile()):
// by the first window, a web game's or a view of the launcher's own windows.
class ZIVIVODEAPP_EXPORT WebEngineProcess : public QObject
{
    Q_OBJECT

public:
    static const QString UserAgent;

    WebEngineProcess(QObject *hub, QObject *parent = nullptr);
    ~WebEngineProcess() override;

    void start(QSharedPointer<const GameWebConfig> config, const QString &gameName);

    Q_INVOKABLE QString getGameName() const { return m_gameName; }
    Q_INVOKABLE QUrl getGameUrl() const { return m_config->address; }
    Q_INVOKABLE bool getCanResize() const { return m_config->canResize; }
    Q_INVOKABLE bool getCanFullscreen() const { return m_config->fullscreen; }
    Q_INVOKABLE qulonglong getMinWidth() const { return m_config->minWidth; }
    Q_INVOKABLE qulonglong getMaxWidth() const { return qMax(m_config->maxWidth, m_config->minWidth); }
    Q_INVOKABLE qulonglong getMinHeight() const { return m_config->minHeight; }
    Q_INVOKABLE qulonglong getMaxHeight() const { return qMax(m_config->maxHeight, m_config->minHeight); }
    Q_INVOKABLE QObject *getProfile() { return profile(); }
    // The browser's default profile (a QQuickWebEngineProfile, from the browser library), which
    // every embedded browser of the launcher uses, with the interceptor, the user agent and an
    // emptied HTTP cache; null when the browser library cannot be opened, and when it has not
    // started before the launcher's end began (it does not start then).
    QObject *profile();
    // True once the embedded browser was asked for and could not be started.
    bool browserMissing() const { return m_noBrowserLogged; }
    // The page's start-up script when the configuration asks for the JWT in JavaScript: sets
    // window.zivivodeParams (values JSON-encoded) only on a page of the game's own origin.
    Q_INVOKABLE QString getUserScriptsForGlobalObject() const;
    // Whether `url` is a payment page of the store (the host of the "coinloft_url" address).
    Q_INVOKABLE bool isPaymentUrl(const QUrl &url) const;
    // "ru-RU, ru;q=0.9, en;q=0.8, *;q=0.5" for "ru".
    static QString acceptLanguage(const QString &languageCode);

    WebGameRequestInterceptor *interceptor() const { return m_interceptor; }
    // The engines of the open windows (tests).
    QList<QQmlApplicationEngine *> engines() const;

signals:
    void started();
    void finished();
    void errorOccurred();

private:
    QObject *m_hub;
    QSharedPointer<const GameWebConfig> m_config;
    QString m_gameName;
    QObject *m_profile = nullptr;
    bool m_noBrowserLogged = false;
    WebGameRequestInterceptor *m_interceptor = nullptr;
};

} // namespace Vantel
