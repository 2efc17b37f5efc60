/*
 * Forwards the calls of the launcher's interface to one VantelSDK::UserAttributes object, which
 * holds the ids, keys and values, and turns its error objects into code-and-message signals. That
 * object is a child of the client and is deleted with it.
 */
#include "games/userattributesclient.h"

#include "attributes/userattributes.h"

UserAttributesClient::UserAttributesClient(QSharedPointer<VantelSDK::IHttpApiRequester> requester,
                                           QSharedPointer<VantelSDK::AuthManager> authManager, QObject *parent)
    : IUserAttributes(parent)
    , m_attributes(new VantelSDK::UserAttributes(std::move(requester), std::move(authManager), this))
{
    // Both connections are made before a caller can send a request, so no answer is missed. The
    // code goes on unchanged, which keeps 0 as success for the listeners.
    connect(m_attributes, &VantelSDK::UserAttributes::getFinished, this,
            [this](const VantelSDK::UserAttributesError &error) { emit getFinished(error.code, error.message); });
    connect(m_attributes, &VantelSDK::UserAttributes::updateFinished, this,
            [this](const VantelSDK::UserAttributesError &error) { emit updateFinished(error.code, error.message); });
}

void UserAttributesClient::setPublisherID(int publisherID)
{
    m_attributes->setPublisherID(publisherID);
}

void UserAttributesClient::setUserID(const QString &userID)
{
    m_attributes->setUserID(userID);
}

void UserAttributesClient::setKey(const QString &key)
{
    m_attributes->setKey(key);
}

void UserAttributesClient::get()
{
    m_attributes->get();
}

void UserAttributesClient::update()
{
    m_attributes->update();
}

QString UserAttributesClient::value(const QString &key) const
{
    return m_attributes->value(key);
}

void UserAttributesClient::setValue(const QString &key, const QString &value)
{
    m_attributes->setValue(key, value);
}
