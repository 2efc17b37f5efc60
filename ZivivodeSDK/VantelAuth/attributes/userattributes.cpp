#include "userattributes.h"

#include "manager/authmanager.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

namespace VantelSDK {

namespace {

Q_LOGGING_CATEGORY(lcUserAttributes, "UserAttributes")

QString describe(const QString &text)
{
    return QStringLiteral(" Error description: %1").arg(text);
}

} // namespace

void UserAttributes::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ValuesMap>("ValuesMap");
        qRegisterMetaType<UserAttributesError>("UserAttributesError");
        return true;
    }();
    Q_UNUSED(registered)
}

UserAttributes::UserAttributes(QSharedPointer<IHttpApiRequester> requester, QSharedPointer<AuthManager> authManager,
                               QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
    , m_authManager(std::move(authManager))
{
    registerMetaTypes();
}

UserAttributes::~UserAttributes() = default;

void UserAttributes::setPublisherID(int publisherID)
{
    if (publisherID == m_publisherID)
        return;
    m_publisherID = publisherID;
    emit publisherIDChanged(m_publisherID);
}

void UserAttributes::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

void UserAttributes::setUserID(QString userID)
{
    if (userID == m_userID)
        return;
    m_userID = userID;
    emit userIDChanged(m_userID);
}

void UserAttributes::setKey(QString key)
{
    if (!m_keys.contains(key))
        m_keys.append(key);
}

void UserAttributes::setKeys(QStringList keys)
{
    for (const QString &key : qAsConst(keys))
        setKey(key);
}

QString UserAttributes::value(QString key) const
{
    return m_values.value(key);
}

void UserAttributes::setValue(QString key, QString value)
{
    m_values.insert(key, value);
}

UserAttributesError UserAttributes::credentialsError() const
{
    UserAttributesError error;
    if (m_publisherID < 0 || m_userID.isEmpty()) {
        error.code = 1;
        error.message = QStringLiteral("Publisher id is incorrect");
    }
    return error;
}

UserAttributesError UserAttributes::requestError(const HttpApiRequest *request) const
{
    UserAttributesError error;
    switch (request->httpStatusCode()) {
    case 403:
        error.code = 3;
        error.message = QStringLiteral("your auth token is invalid");
        break;
    case 422:
        error.code = 4;
        error.message = QStringLiteral("parameters sent to the server are incorrect.");
        break;
    case 429:
        error.code = 5;
        error.message = QStringLiteral("too many request");
        break;
    default:
        error.code = 2;
        break;
    }
    error.message += describe(request->errorString());
    qCCritical(lcUserAttributes) << "Error:" << error.message << "Http status code:" << request->httpStatusCode();
    return error;
}

HttpApiRequest *UserAttributes::post(const QString &url, const QJsonObject &body)
{
    setState(UA_STATE_IN_PROGRESS);
    return m_requester->post(QUrl(url), QJsonDocument(body).toJson(), QStringLiteral("application/json"));
}

void UserAttributes::get()
{
    const UserAttributesError credentials = credentialsError();
    if (credentials.code != 0) {
        emit getFinished(credentials);
        return;
    }
    const QJsonObject body{{QStringLiteral("keys"), QJsonArray::fromStringList(m_keys)},
                           {QStringLiteral("publisher_project_id"), m_publisherID},
                           {QStringLiteral("user_id"), m_userID}};
    HttpApiRequest *request = post(VApplication::instance().urlsManager()->getUserAttributesUrl(), body);
    connect(request, &HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        request->deleteLater();
        if (!request->noErrors()) {
            const UserAttributesError error = requestError(request);
            setState(UA_STATE_NONE);
            emit getFinished(error);
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(data);
        // Anything but a list would read as "no values" and let a caller overwrite stored ones.
        if (!document.isArray()) {
            UserAttributesError error;
            error.code = 2;
            error.message = describe(QStringLiteral("unexpected reply"));
            qCCritical(lcUserAttributes) << "Error:" << error.message << "Http status code:" << request->httpStatusCode();
            setState(UA_STATE_NONE);
            emit getFinished(error);
            return;
        }
        const QJsonArray items = document.array();
        for (const QJsonValue &item : items) {
            const QJsonObject pair = item.toObject();
            m_values.insert(pair.value(QStringLiteral("key")).toString(), pair.value(QStringLiteral("value")).toString());
        }
        emit getFinished(UserAttributesError());
        setState(UA_STATE_NONE);
    });
}

void UserAttributes::update()
{
    const UserAttributesError credentials = credentialsError();
    if (credentials.code != 0) {
        emit updateFinished(credentials);
        return;
    }
    QJsonArray attributes;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        attributes.append(QJsonObject{{QStringLiteral("key"), it.key()},
                                      {QStringLiteral("permission"), QStringLiteral("public")},
                                      {QStringLiteral("value"), it.value()}});
    }
    const QJsonObject body{{QStringLiteral("publisher_project_id"), m_publisherID},
                           {QStringLiteral("attributes"), attributes}};
    HttpApiRequest *request = post(VApplication::instance().urlsManager()->updateUserAttributesUrl(), body);
    connect(request, &HttpApiRequest::finished, this, [this, request] {
        request->deleteLater();
        if (!request->noErrors()) {
            const UserAttributesError error = requestError(request);
            setState(UA_STATE_NONE);
            emit updateFinished(error);
            return;
        }
        emit updateFinished(UserAttributesError());
        setState(UA_STATE_NONE);
    });
}

} // namespace VantelSDK
