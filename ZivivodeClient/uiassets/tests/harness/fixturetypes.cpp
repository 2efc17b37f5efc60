#include "fixturetypes.h"

#include "redeem/keyredeemerror.h"
#include "session/loginerror.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>
#include <QtQml>

QStringList FixtureImageCacher::requests;
bool FixtureSceneRenderer::s_software = true;
QList<FixtureSceneRenderer *> FixtureSceneRenderer::s_instances;

FixtureSceneRenderer::FixtureSceneRenderer(QObject *attachee) : QObject(attachee)
{
    s_instances << this;
}

FixtureSceneRenderer::~FixtureSceneRenderer()
{
    s_instances.removeAll(this);
}

void FixtureSceneRenderer::setSoftware(bool software)
{
    if (software == s_software)
        return;
    s_software = software;
    for (FixtureSceneRenderer *renderer : qAsConst(s_instances))
        emit renderer->softwareChanged();
}
QList<FixtureZivivodeUpdater *> FixtureZivivodeUpdater::instances;

FixtureZivivodeUpdater::FixtureZivivodeUpdater(QObject *parent) : QObject(parent)
{
    instances << this;
}

FixtureZivivodeUpdater::~FixtureZivivodeUpdater()
{
    instances.removeAll(this);
}

void FixtureImageCacher::getSource(const QString &url, bool force)
{
    Q_UNUSED(force)
    requests << url;
    const QUrl asUrl(url);
    const QString path = asUrl.isLocalFile() ? asUrl.toLocalFile() : url;
    const bool exists = QFileInfo(path).isFile();
    // The real cache answers asynchronously; so does the fixture.
    QMetaObject::invokeMethod(this, [this, path, exists] {
        if (exists)
            emit fileLoaded(path);
        else
            emit fileNotLoaded();
    }, Qt::QueuedConnection);
}

QStringList FixtureNewsPicker::log;
QList<FixtureNewsPicker *> FixtureNewsPicker::instances;

FixtureNewsPicker::FixtureNewsPicker(QObject *parent) : QObject(parent)
{
    instances << this;
}

FixtureNewsPicker::~FixtureNewsPicker()
{
    instances.removeAll(this);
}

void FixtureNewsPicker::loadOneNews()
{
    log << QStringLiteral("loadOneNews %1 %2 %3").arg(m_newsId, m_locale, m_newsModel ? QStringLiteral("model") : QStringLiteral("no model"));
}

void FixtureNewsPicker::setUrlsManager(QObject *urlsManager)
{
    log << (urlsManager ? QStringLiteral("setUrlsManager") : QStringLiteral("setUrlsManager null"));
}

void FixtureNewsPicker::abort()
{
    log << QStringLiteral("abort");
}

void FixtureNewsPicker::deliver(const QVariantMap &news)
{
    m_news = news;
    emit news_changed();
    emit loaded();
}

void FixtureNewsPicker::fail(const QString &message)
{
    m_error = message;
    emit failed(message);
}

void FixtureHubBase::setGameProcessIsActive(bool active)
{
    if (active == m_gameProcessIsActive)
        return;
    m_gameProcessIsActive = active;
    emit GameProcessIsActiveChanged(active);
}

void FixtureAuthBase::setCurrentSession(QObject *session)
{
    if (session == m_session)
        return;
    m_session = session;
    emit currentSessionChanged();
}

void FixtureAuthBase::setSocialProviders(const QVariantList &providers)
{
    m_providers = providers;
    emit socialProvidersChanged(m_providers);
}

void registerFixtureTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterUncreatableType<FixtureShadowMode>("Vantel.ui", 1, 0, "ShadowMode",
                                                  QStringLiteral("NOT MAY CREATE"));
    qmlRegisterType<FixtureImageCacher>("VantelSDK", 1, 0, "VImageCacher");
    qmlRegisterType<FixtureZivivodeUpdater>("VAntel.ui", 1, 0, "ZivivodeUpdater");
    qmlRegisterType<FixtureNewsPicker>("VAntel.ui", 1, 0, "NewsPicker");
    // The real login error codes.
    qmlRegisterUncreatableMetaObject(VantelSDK::LoginError::staticMetaObject, "VantelSDK", 1, 0, "LoginError",
                                     QStringLiteral("NOT MAY CREATE"));
    const QString notCreatable = QStringLiteral("NOT MAY CREATE");
    qmlRegisterUncreatableMetaObject(VantelSDK::KeyRedeemError::staticMetaObject, "VantelSDK", 1, 0, "KeyRedeemError",
                                     notCreatable);
    qmlRegisterUncreatableType<FixtureZivivodeType>("VAntel.ui", 1, 0, "ZivivodeType", notCreatable);
    qmlRegisterUncreatableType<FixtureDeepLink>("VAntel.ui", 1, 0, "DeepLink", notCreatable);
    qmlRegisterUncreatableType<FixturePathControllerType>("VAntel.ui", 1, 0, "PathController", notCreatable);
    qmlRegisterUncreatableType<FixtureGamePageDownloader>("Vantel.ui", 1, 0, "GamePageDownloader", notCreatable);
    qmlRegisterUncreatableType<FixtureGameType>("GameType", 1, 0, "GameType", notCreatable);
    qmlRegisterUncreatableType<FixtureSceneRenderer>("VAntel.ui", 1, 0, "SceneRenderer", notCreatable);
    qmlRegisterType<FixtureHubBase>("ZivivodeTestFixtures", 1, 0, "FixtureHubBase");
    qmlRegisterType<FixtureAuthBase>("ZivivodeTestFixtures", 1, 0, "FixtureAuthBase");
}
