#pragma once

#include "zivivodeapp_export.h"

#include "social/usermanager.h"
#include "social/zivivodeuser.h"

#include <QObject>
#include <QSharedPointer>
#include <QVariant>

namespace VantelSDK {
class IHttpApiRequester;
}

// The QML's way into the social layer (root context property "socialComposer"). init() after a
// sign-in makes the signed-in user and the relationship lists the first time, subscribes them to
// the real-time channel and reads the user's account, after which the lists load. reset() at
// log-out empties both; the next init() subscribes and loads again for whoever signs in. The
// shell's game-process flag reaches the user through gameProcessIsActiveChanged. Once the
// launcher's end has begun (LauncherEnd) init() starts nothing, and the end resets what runs.
// GUI thread only.
class ZIVIVODEAPP_EXPORT SocialComposer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ZivivodeUser *zivivodeUser READ zivivodeUser NOTIFY zivivodeUserChanged)
    Q_PROPERTY(UserManager *userManager READ userManager NOTIFY userManagerChanged)

public:
    explicit SocialComposer(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~SocialComposer() override;

    ZivivodeUser *zivivodeUser() const { return m_zivivodeUser.data(); }
    UserManager *userManager() const { return m_userManager; }
    // Between init() and reset().
    bool isActive() const { return m_active; }

public slots:
    void init();
    // Log-out: forgets the signed-in user and empties the lists.
    void reset();

signals:
    void zivivodeUserChanged(ZivivodeUser *zivivodeUser);
    void userManagerChanged(UserManager *userManager);
    void gameProcessIsActiveChanged(bool processIsActive);
    void sessionConnected(QVariant info);

private:
    // False once the launcher's end has begun; otherwise the end is to reset the layer.
    bool goesOn();

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    bool m_active = false;
    QSharedPointer<ZivivodeUser> m_zivivodeUser;
    UserManager *m_userManager = nullptr;
};
