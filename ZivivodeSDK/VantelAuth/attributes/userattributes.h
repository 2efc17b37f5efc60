#pragma once

#include "vantelauth_export.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QJsonObject;

namespace VantelSDK {

class AuthManager;
class HttpApiRequest;
class IHttpApiRequester;

// The outcome of a user-attributes request: code 0 success, 1 bad publisher id or empty user id,
// 2 other failure, 3 HTTP 403, 4 HTTP 422, 5 HTTP 429.
struct VANTELAUTH_EXPORT UserAttributesError
{
    int code = 0;
    QString message;
};

using ValuesMap = QMap<QString, QString>;

// The client of the login API's user-attributes service: string values kept on the server per user
// and publisher project, addressed by key. get() reads the keys given with setKey/setKeys into the
// values, update() writes every value back. Requests go through the given REST client, so they
// carry its bearer token (and its re-authorisation after a 403). GUI thread only.
class VANTELAUTH_EXPORT UserAttributes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int publisherID READ publisherID WRITE setPublisherID NOTIFY publisherIDChanged)
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString userID READ userID WRITE setUserID NOTIFY userIDChanged)

public:
    enum State { UA_STATE_NONE = 0, UA_STATE_IN_PROGRESS = 1 };
    Q_ENUM(State)

    UserAttributes(QSharedPointer<IHttpApiRequester> requester, QSharedPointer<AuthManager> authManager,
                   QObject *parent = nullptr);
    ~UserAttributes() override;

    int publisherID() const { return m_publisherID; }
    State state() const { return m_state; }
    QString userID() const { return m_userID; }
    QStringList keys() const { return m_keys; }

    static void registerMetaTypes();

signals:
    void publisherIDChanged(int publisherID);
    void stateChanged(VantelSDK::UserAttributes::State state);
    void userIDChanged(QString userID);
    void getFinished(VantelSDK::UserAttributesError error);
    void updateFinished(VantelSDK::UserAttributesError error);

public slots:
    void setPublisherID(int publisherID);
    void setState(VantelSDK::UserAttributes::State state);
    void setKey(QString key);
    void setKeys(QStringList keys);
    void setUserID(QString userID);
    void get();
    void update();
    QString value(QString key) const;
    void setValue(QString key, QString value);

private:
    UserAttributesError credentialsError() const;
    UserAttributesError requestError(const HttpApiRequest *request) const;
    HttpApiRequest *post(const QString &url, const QJsonObject &body);

    QSharedPointer<IHttpApiRequester> m_requester;
    QSharedPointer<AuthManager> m_authManager;
    int m_publisherID = -1;
    State m_state = UA_STATE_NONE;
    QStringList m_keys;
    QString m_userID;
    ValuesMap m_values;
};

} // namespace VantelSDK

Q_DECLARE_METATYPE(VantelSDK::UserAttributesError)
