/*
 * Opens web games in QML windows that share one lazily started browser profile, and answers the
 * questions those windows ask. start() stores the configuration, gives the game's address to the
 * request interceptor, obtains the profile and only then builds an engine with its context and
 * loads the window. The engines are children of this object, but each one is scheduled for
 * deletion when its own window closes. The getters and the script builder read the stored
 * configuration, which is that of the latest start().
 */
#include "web/webengineprocess.h"

#include "analytics/eventstracker.h"
#include "app/launcherend.h"
#include "language/languagemanager.h"
#include "style/uistylemanager.h"
#include "web/browserlibrary.h"
#include "web/webgamerequestinterceptor.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include <utility>

Q_LOGGING_CATEGORY(lcWebEngineProcess, "WebEngineProcess")

namespace Vantel {

const QString WebEngineProcess::UserAgent = QStringLiteral("Vantel ZivivodeWebView/2.14.6");

namespace {

// For the text a"b the array is ["a\"b"], and cutting its first and last byte leaves "a\"b" with
// quotes and escape. Quotes, backslashes and line breaks in a value therefore cannot end the
// literal early.
QString jsonString(const QString &text)
{
    // A JSON array of one string, without the brackets: a JavaScript string literal.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

// The configuration is a default record from the start and start() keeps it non-null, because the
// getters dereference it without a test. The interceptor exists before the browser does, since
// profile() hands it over when the browser starts.
WebEngineProcess::WebEngineProcess(QObject *hub, QObject *parent)
    : QObject(parent)
    , m_hub(hub)
    , m_config(QSharedPointer<const GameWebConfig>::create())
{
    m_interceptor = new WebGameRequestInterceptor(VantelSDK::VApplication::instance().settingsManager(), this);
}

// Starts the browser on the first successful call and returns the stored profile afterwards. A
// failure is not stored as final: the next call tries the library again. Callers must expect null.
QObject *WebEngineProcess::profile()
{
    if (!m_profile) {
        // Not once the launcher's end has begun, whoever asks (a window completed as it is torn
        // down): a browser started then would still be starting when the application goes, and
        // its teardown then may never end.
        if (LauncherEnd::hasBegun()) {
            qCInfo(lcWebEngineProcess) << "The embedded browser does not start: the launcher is ending";
            return nullptr;
        }
        BrowserLibrary *browser = BrowserLibrary::instance();
        if (!browser) {
            // Every web view asks; once is enough for the log.
            if (!std::exchange(m_noBrowserLogged, true))
                qCCritical(lcWebEngineProcess).noquote() << "No embedded browser:" << BrowserLibrary::errorString();
            return nullptr;
        }
        qCInfo(lcWebEngineProcess) << "Starting the embedded browser";
        QElapsedTimer started;
        started.start();
        m_profile = browser->defaultProfile(m_interceptor, UserAgent);
        qCInfo(lcWebEngineProcess) << "Embedded browser started in" << started.elapsed() << "ms";
    }
    return m_profile;
}

WebEngineProcess::~WebEngineProcess()
{
    // Nothing to release when no browser was started. The interceptor, a child object, still
    // exists here, as children are deleted after this body.
    if (m_profile)
        BrowserLibrary::instance()->releaseProfile(m_profile);
}

QString WebEngineProcess::acceptLanguage(const QString &languageCode)
{
    // The locale name joins language and region with an underscore, while HTTP language tags use a
    // hyphen.
    QString locale = LanguageManager::localeName(languageCode);
    locale.replace(QLatin1Char('_'), QLatin1Char('-'));
    return QStringLiteral("%1, %2;q=0.9, en;q=0.8, *;q=0.5").arg(locale, languageCode);
}

// An engine whose window has just closed is still listed until the event loop carries out its
// deletion.
QList<QQmlApplicationEngine *> WebEngineProcess::engines() const
{
    return findChildren<QQmlApplicationEngine *>(QString(), Qt::FindDirectChildrenOnly);
}

void WebEngineProcess::start(QSharedPointer<const GameWebConfig> config, const QString &gameName)
{
    m_config = config ? config : QSharedPointer<const GameWebConfig>::create();
    m_gameName = gameName;
    // Set before a window exists, so the interceptor knows the game's address when the page sends
    // its first request.
    m_interceptor->setGameUrl(m_config->address);
    // Without a page to show, neither a window nor the browser is started.
    if (m_config->address.host().isEmpty()) {
        qCWarning(lcWebEngineProcess) << "The web game has no address with a host";
        emit errorOccurred();
        return;
    }
    QObject *webProfile = profile();
    if (!webProfile) {
        emit errorOccurred();
        return;
    }

    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    auto *engine = new QQmlApplicationEngine(this);
    QQmlContext *context = engine->rootContext();
    // The context properties have to be in place before load(), because the window's bindings look
    // them up while it is being created.
    context->setContextProperty(QStringLiteral("WebEngineProcess"), this);
    context->setContextProperty(QStringLiteral("UIStyleManager"), UIStyleManager::instance());
    context->setContextProperty(QStringLiteral("EventsTracker"), &VantelSDK::EventsTracker::instance());
    context->setContextProperty(QStringLiteral("ZivivodeManager"), m_hub);
    context->setContextProperty(QStringLiteral("vApp"), &core);
    // The window kit reads it; the launcher's own engine always renders through its scene graph.
    context->setContextProperty(QStringLiteral("softwareRenderEnabled"), false);
    loadFonts(context);
    // Each window ends its own engine when it closes; the other web-game windows stay open.
    connect(engine, &QQmlApplicationEngine::objectCreated, engine, [engine](QObject *root) {
        if (!root)
            engine->deleteLater();
        else if (root->metaObject()->indexOfSignal("closing(QQuickCloseEvent*)") >= 0)
            connect(root, SIGNAL(closing(QQuickCloseEvent*)), engine, SLOT(deleteLater()));
    });
    // Done before the page loads, so its first request carries the current language. The profile
    // is shared, so the setting reaches the launcher's other web views as well.
    BrowserLibrary::instance()->setAcceptLanguage(webProfile, acceptLanguage(core.settingsManager()->languageCode()));
    qCInfo(lcWebEngineProcess) << "Run web game from url:" << m_config->address;
    engine->load(QUrl(QStringLiteral("qrc:/webprocess/WebProcess.qml")));
}

// Empty when there is no configuration or it does not ask for the token in JavaScript.
QString WebEngineProcess::getUserScriptsForGlobalObject() const
{
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    if (!core.configManager() || !core.configManager()->useJWTinJS())
        return QString();
    // Leaves scheme, host and an explicit port, in encoded form, which is the shape of
    // window.location.origin that the script compares it with.
    const QString origin = m_config->address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                                      | QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
    // The test runs in the page: a frame inside it, or a page of another origin reached by
    // navigation, gets no token. The values go in through one arg() call, so a "%3" inside an
    // earlier value is not taken for a placeholder.
    return QStringLiteral("if (window.top === window && window.location.origin === %1) "
                          "window.zivivodeParams={jwt_token:%2,locale:%3};")
        .arg(jsonString(origin), jsonString(core.settingsManager()->getJWT()),
             jsonString(core.settingsManager()->languageCode()));
}

// Compares whole hosts without regard to case; scheme, port and path do not count, and a subdomain
// does not match. The test for an empty host matters when no payment address is configured:
// otherwise a URL without a host would equal it and pass as a payment page.
bool WebEngineProcess::isPaymentUrl(const QUrl &url) const
{
    const QUrl payment(VantelSDK::VApplication::instance().urlsManager()->coinloftUrl());
    return !payment.host().isEmpty() && url.host().compare(payment.host(), Qt::CaseInsensitive) == 0;
}

} // namespace Vantel
