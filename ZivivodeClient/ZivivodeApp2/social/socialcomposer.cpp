#include "socialcomposer.h"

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
    if (!m_zivivodeUser) {
        m_zivivodeUser = QSharedPointer<ZivivodeUser>(new ZivivodeUser(m_requester));
        emit zivivodeUserChanged(m_zivivodeUser.data());
        m_userManager = new UserManager(m_requester, this);
        emit userManagerChanged(m_userManager);
        connect(this, &SocialComposer::gameProcessIsActiveChanged, m_zivivodeUser.data(),
                &ZivivodeUser::onGameProcessIsActiveChanged);
        connect(m_zivivodeUser.data(), &ZivivodeUser::inited, m_userManager, [this](bool success) {
            if (success)
                m_userManager->load();
        });
    } else {
        m_zivivodeUser->subscribe();
        m_userManager->subscribe();
    }
    m_zivivodeUser->requestMeInfo();
    m_active = true;
}

void SocialComposer::reset()
{
    if (!m_zivivodeUser)
        return;
    m_zivivodeUser->reset();
    m_userManager->reset();
    m_active = false;
}
