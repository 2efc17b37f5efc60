#pragma once

#include "zivivodeapp_export.h"

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>

class BannersNewsModel;
class NewsModel;
class NewsReceiver;

namespace VantelSDK {
class IHttpApiRequester;
}

// The object "core" that the home page sees on the web channel: the games with their installed
// and owned flags, the news of all games, the game being installed or uninstalled with its
// progress and the publisher logo; the page's requests become analytics events, metrics and
// signals for the main window. GUI thread only.
class ZIVIVODEAPP_EXPORT WebCore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant gamesModel READ gamesModel NOTIFY gamesModelChanged)
    Q_PROPERTY(QVariant newsModel READ newsModel NOTIFY newsModelChanged)
    Q_PROPERTY(bool haveNextNews READ haveNextNews NOTIFY haveNextNewsChanged)
    Q_PROPERTY(QString currentGameStatus READ currentGameStatus WRITE setCurrentGameStatus NOTIFY currentGameStatusChanged)
    Q_PROPERTY(qlonglong currentGameId READ currentGameId WRITE setCurrentGameId NOTIFY currentGameIdChanged)
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString publisherLogo READ publisherLogo WRITE setPublisherLogo NOTIFY publisherLogoChanged)

public:
    WebCore(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~WebCore() override;

    QVariant gamesModel() const { return m_gamesModel; }
    QVariant newsModel() const { return m_newsModel; }
    bool haveNextNews() const { return m_haveNextNews; }
    QString currentGameStatus() const { return m_currentGameStatus; }
    qlonglong currentGameId() const { return m_currentGameId; }
    int progress() const { return m_progress; }
    int port() const { return m_port; }
    QString publisherLogo() const { return m_publisherLogo; }
    NewsReceiver *newsReceiver() const { return m_newsReceiver; }

    // What the game page offers an installed game as its main button, where it is not Play.
    enum class InstalledAction { Play, Update, Repair };

    // The games list with "installed" (the game or one of its packages installed), "hasUserGame"
    // (its ownership), "updateRequired" (its page offers UPDATE: the update has to be done before
    // it plays) and "repairRequired" (its page offers REPAIR: it cannot be played before a repair),
    // from `actions` by game id (Play when missing); `packages` maps a game id to package maps
    // with "code".
    void setGamesModel(const QVariantList &games, const QMap<qint64, QVariantList> &packages,
                       const QMap<qint64, InstalledAction> &actions = {});

public slots:
    void installGameByID(int id);
    void launchGameByID(int id);
    void buyGameByID(int id);
    void openGameByID(int id);
    void openOneNewsById(int id);
    void redeemKeyByGameID(int id);
    void getNextNews();
    void init();
    void setCurrentGameStatus(QString currentGameStatus);
    void setCurrentGameId(qlonglong currentGameId);
    void setProgress(int progress);
    void setPort(int port);
    void setPublisherLogo(QString publisherLogo);

signals:
    void gamesModelChanged(QVariant gamesModel);
    void newsModelChanged(QVariant newsModel);
    void haveNextNewsChanged(bool haveNextNews);
    void currentGameStatusChanged(QString currentGameStatus);
    void currentGameIdChanged(qlonglong currentGameId);
    void progressChanged(int progress);
    void portChanged(int port);
    void publisherLogoChanged(QString publisherLogo);
    void needInstallGame(int gameID);
    void needLaunchGameByID(int gameID);
    void needBuyGameByID(int gameID);
    void needOpenGameByID(int gameID);
    void openOneNews(int id);
    void needRedeemKeyByID(int gameID);

private:
    void track(const QString &event, const QString &action);
    void onNewsListLoaded();

    NewsModel *m_news;
    BannersNewsModel *m_bannersNews;
    NewsReceiver *m_newsReceiver;
    QVariant m_gamesModel;
    QVariant m_newsModel;
    bool m_haveNextNews = false;
    QString m_currentGameStatus = QStringLiteral("NONE");
    qlonglong m_currentGameId = -1;
    int m_progress = 0;
    int m_port = 0;
    QString m_publisherLogo;
    bool m_loadingAllNews = false;
};
