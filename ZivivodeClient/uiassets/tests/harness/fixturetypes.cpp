#include "fixturetypes.h"

#include "redeem/keyredeemerror.h"
#include "session/loginerror.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>
#include <QtQml>

QStringList FixtureImageCacher::requests;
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
    qmlRegisterType<FixtureHubBase>("ZivivodeTestFixtures", 1, 0, "FixtureHubBase");
    qmlRegisterType<FixtureAuthBase>("ZivivodeTestFixtures", 1, 0, "FixtureAuthBase");
}
