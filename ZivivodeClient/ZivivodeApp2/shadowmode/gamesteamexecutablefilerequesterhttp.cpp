#include "shadowmode/gamesteamexecutablefilerequesterhttp.h"

#include "network/httpapirequest.h"
#include "network/httpapirequester.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcGameSteamExecutableFileRequesterHttp, "GameSteamExecutableFileRequesterHttp")

namespace ZivivodeUtils {

IGameSteamExecutableFileRequester::~IGameSteamExecutableFileRequester() = default;

GameSteamExecutableFileRequesterHttp::GameSteamExecutableFileRequesterHttp(const QString &gamesListUrl)
    : m_gamesListUrl(gamesListUrl)
    , m_requester(new VantelSDK::HttpApiRequester)
{
}

GameSteamExecutableFileRequesterHttp::~GameSteamExecutableFileRequesterHttp() = default;

void GameSteamExecutableFileRequesterHttp::setSteamAppId(const QString &steamAppId)
{
    m_steamAppId = steamAppId;
}

ExecutableFileRequestResult GameSteamExecutableFileRequesterHttp::request()
{
    ExecutableFileRequestResult result;
    QEventLoop loop;
    QByteArray body;
    bool succeeded = false;
    VantelSDK::HttpApiRequest *request = m_requester->get(QUrl(m_gamesListUrl));
    QObject::connect(request, &VantelSDK::HttpApiRequest::finished, &loop,
                     [&, request](const QByteArray &data) {
                         request->deleteLater();
                         body = data;
                         succeeded = request->noErrors();
                         result.httpStatusCode = request->httpStatusCode();
                         result.errorText = request->errorForLog();
                         loop.quit();
                     });
    loop.exec();

    if (!succeeded) {
        result.networkError = true;
        qCCritical(lcGameSteamExecutableFileRequesterHttp).noquote().nospace()
            << "Failed getting game executable file name" << "\nError code:" << result.httpStatusCode
            << "\nError message: " << result.errorText;
        return result;
    }
    const QJsonArray games = QJsonDocument::fromJson(body).object().value(QStringLiteral("games")).toArray();
    for (const QJsonValue &game : games) {
        const QJsonValue id = game.toObject().value(QStringLiteral("steam_app_id"));
        if (id.isDouble() && QString::number(qint64(id.toDouble())) == m_steamAppId) {
            result.executableFileName = game.toObject().value(QStringLiteral("executive_file")).toString();
            break;
        }
    }
    return result;
}

} // namespace ZivivodeUtils
