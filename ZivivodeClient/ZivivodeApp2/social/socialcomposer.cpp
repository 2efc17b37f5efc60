#include "socialcomposer.h"

#include "app/launcherend.h"

#include "social/usermanager.h"
#include "social/zivivodeuser.h"

#include "network/ihttpapirequester.h"

SocialComposer::SocialComposer(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
}

SocialComposer::~SocialComposer() = default;

void SocialComposer::init()
{
    if (m_active)
        return;
    // A sign-in that ends once the launcher's end has begun leads to nothing here; at the end what
    // goes on (the account's reading, the lists, the presence reports) stops as at a log-out.
    if (!goesOn())
        return;
    if (!m_zivivodeUser) {
        m_zivivodeUser = QSharedPointer<ZivivodeUser>(new ZivivodeUser(m_requester));
        emit zivivodeUserChanged(m_zivivodeUser.data());
        m_userManager = new UserManager(m_requester, this);
        emit userManagerChanged(m_userManager);
        connect(this, &SocialComposer::gameProcessIsActiveChanged, m_zivivodeUser.data(),
                &ZivivodeUser::onGameProcessIsActiveChanged);
        connect(m_zivivodeUser.data(), &ZivivodeUser::inited, m_userManager, [this](bool success) {
            if (success && goesOn())
                m_userManager->load();
        });
    } else {
        m_zivivodeUser->subscribe();
        m_userManager->subscribe();
    }
    m_zivivodeUser->requestMeInfo();
    m_active = true;
}

bool SocialComposer::goesOn()
{
    return LauncherEnd::instance()->track(this, "the social layer", [this] { reset(); });
}

void SocialComposer::reset()
{
    if (!m_zivivodeUser)
        return;
    m_zivivodeUser->reset();
    m_userManager->reset();
    m_active = false;
}
