#include "testuserattributes.h"

#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

TestUserAttributes::TestUserAttributes(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : IUserAttributes(parent)
    , m_requester(std::move(requester))
{
}

void TestUserAttributes::setKey(const QString &key)
{
    if (!m_keys.contains(key))
        m_keys.append(key);
}

bool TestUserAttributes::credentialsValid()
{
    return m_publisherId >= 0 && !m_userId.isEmpty();
}

int TestUserAttributes::codeOf(int httpStatus)
{
    switch (httpStatus) {
    case 403: return 3;
    case 422: return 4;
    case 429: return 5;
    default: return 2;
    }
}

void TestUserAttributes::get()
{
    if (!credentialsValid()) {
        emit getFinished(1, QStringLiteral("Publisher id is incorrect"));
        return;
    }
    const QJsonObject body{
        {QStringLiteral("keys"), QJsonArray::fromStringList(m_keys)},
        {QStringLiteral("publisher_project_id"), m_publisherId},
        {QStringLiteral("user_id"), m_userId},
    };
    const QUrl url(VantelSDK::VApplication::instance().urlsManager()->getUserAttributesUrl());
    VantelSDK::HttpApiRequest *request =
        m_requester->post(url, QJsonDocument(body).toJson(), QStringLiteral("application/json"));
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        request->deleteLater();
        if (!request->noErrors()) {
            emit getFinished(codeOf(request->httpStatusCode()), request->errorString());
            return;
        }
        const QJsonArray values = QJsonDocument::fromJson(data).array();
        for (const QJsonValue &value : values) {
            const QJsonObject pair = value.toObject();
            m_values.insert(pair.value(QLatin1String("key")).toString(), pair.value(QLatin1String("value")).toString());
        }
        emit getFinished(0, QString());
    });
}

void TestUserAttributes::update()
{
    if (!credentialsValid()) {
        emit updateFinished(1, QStringLiteral("Publisher id is incorrect"));
        return;
    }
    QJsonArray attributes;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        attributes.append(QJsonObject{{QStringLiteral("key"), it.key()},
                                      {QStringLiteral("permission"), QStringLiteral("public")},
                                      {QStringLiteral("value"), it.value()}});
    }
    const QJsonObject body{{QStringLiteral("publisher_project_id"), m_publisherId},
                           {QStringLiteral("attributes"), attributes}};
    const QUrl url(VantelSDK::VApplication::instance().urlsManager()->updateUserAttributesUrl());
    VantelSDK::HttpApiRequest *request =
        m_requester->post(url, QJsonDocument(body).toJson(), QStringLiteral("application/json"));
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request] {
        request->deleteLater();
        if (!request->noErrors()) {
            emit updateFinished(codeOf(request->httpStatusCode()), request->errorString());
            return;
        }
        emit updateFinished(0, QString());
    });
}
