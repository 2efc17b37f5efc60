#pragma once

#include "games/iuserattributes.h"

#include <QMap>
#include <QSharedPointer>
#include <QStringList>

namespace VantelSDK {
class IHttpApiRequester;
}

// A user-attributes client for the tests: the login API's two requests, POST
// get_user_attributes_url {"keys", "publisher_project_id", "user_id"} answered by [{"key",
// "value"}], and POST update_user_attributes_url {"publisher_project_id", "attributes": [{"key",
// "permission": "public", "value"}]}. Codes: 1 no publisher or user, 2 other failures, 3 HTTP 403,
// 4 HTTP 422, 5 HTTP 429.
class TestUserAttributes : public IUserAttributes
{
    Q_OBJECT

public:
    TestUserAttributes(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);

    void setPublisherID(int publisherID) override { m_publisherId = publisherID; }
    void setUserID(const QString &userID) override { m_userId = userID; }
    void setKey(const QString &key) override;
    void get() override;
    void update() override;
    QString value(const QString &key) const override { return m_values.value(key); }
    void setValue(const QString &key, const QString &value) override { m_values.insert(key, value); }

    int publisherID() const { return m_publisherId; }
    QString userID() const { return m_userId; }
    QStringList keys() const { return m_keys; }

private:
    bool credentialsValid();
    static int codeOf(int httpStatus);

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    int m_publisherId = -1;
    QString m_userId;
    QStringList m_keys;
    QMap<QString, QString> m_values;
};
