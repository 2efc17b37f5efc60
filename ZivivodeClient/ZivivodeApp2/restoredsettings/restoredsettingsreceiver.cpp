#include "restoredsettings/restoredsettingsreceiver.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcRestoredSettingsReceiver, "RestoredSettingsReceiver")

RestoredSettingsReceiver::RestoredSettingsReceiver(QObject *parent)
    : QObject(parent)
    , m_answerTimeout(VantelSDK::HttpApiRequester::kStartupAnswerTimeoutMs)
    , m_transferTimeout(VantelSDK::HttpApiRequester::kDefaultTransferTimeoutMs)
{
}

void RestoredSettingsReceiver::setAnswerTimeout(int msecs)
{
    m_answerTimeout = msecs;
}

void RestoredSettingsReceiver::setTransferTimeout(int msecs)
{
    m_transferTimeout = msecs;
}

void RestoredSettingsReceiver::getSettingsList()
{
    auto *requester = new VantelSDK::HttpApiRequester(this);
    requester->setAnswerTimeout(m_answerTimeout);
    requester->setTransferTimeout(m_transferTimeout);

    VantelSDK::VApplication &application = VantelSDK::VApplication::instance();
    QJsonObject body;
    body.insert(QStringLiteral("date_by"),
                application.settingsManager()->getUserManagedSettingsChangeDateTime().toString(Qt::ISODate));
    const QByteArray bodyText = QJsonDocument(body).toJson(QJsonDocument::Indented);
    qCInfo(lcRestoredSettingsReceiver).noquote() << "Check restored settings by" << QString::fromUtf8(bodyText);

    VantelSDK::HttpApiRequest *request = requester->post(QUrl(application.urlsManager()->restoredSettingsUrl()),
                                                         bodyText, QStringLiteral("application/json"));
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request]() {
        request->deleteLater();
        if (!request->noErrors()) {
            const QString message = request->errorString();
            qCWarning(lcRestoredSettingsReceiver).noquote()
                << "Restored settings loading failed" << VantelSDK::redactSecrets(request->errorForLog());
            emit getSettingsListFailed(message);
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(request->data());
        if (!document.isArray()) {
            const QString message = QStringLiteral("Reply does not contains settings list");
            qCWarning(lcRestoredSettingsReceiver).noquote() << message;
            emit getSettingsListFailed(message);
            return;
        }
        QStringList list;
        const QJsonArray names = document.array();
        for (const QJsonValue &name : names)
            list.append(name.toString());
        qCInfo(lcRestoredSettingsReceiver) << "Restored settings loading finished";
        emit getSettingsListFinished(list);
    });
}
