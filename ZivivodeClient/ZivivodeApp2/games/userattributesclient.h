#pragma once

#include "games/iuserattributes.h"
#include "zivivodeapp_export.h"

#include <QSharedPointer>

namespace VantelSDK {
class AuthManager;
class IHttpApiRequester;
class UserAttributes;
} // namespace VantelSDK

// The games' user-attributes client: the authentication library's UserAttributes behind the
// launcher's IUserAttributes, with its results passed on as code and message.
class ZIVIVODEAPP_EXPORT UserAttributesClient : public IUserAttributes
{
    Q_OBJECT

public:
    UserAttributesClient(QSharedPointer<VantelSDK::IHttpApiRequester> requester,
                         QSharedPointer<VantelSDK::AuthManager> authManager, QObject *parent = nullptr);

    void setPublisherID(int publisherID) override;
    void setUserID(const QString &userID) override;
    void setKey(const QString &key) override;
    void get() override;
    void update() override;
    QString value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;

private:
    VantelSDK::UserAttributes *m_attributes;
};
