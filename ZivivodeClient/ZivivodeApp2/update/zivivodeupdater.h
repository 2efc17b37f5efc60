#pragma once

#include "zivivodeapp_export.h"

#include "network/httpapirequester.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkReply;
class QThread;
class UpdateExtraction;

namespace VantelSDK {
class HttpApiRequest;
class HttpApiRequester;
}

// The launcher's self-update: asks the launcher API for a newer build, downloads its archive
// (4 attempts), extracts it into the update folder on a worker thread (4 attempts, each after a
// new download) and starts the update finisher detached, then asks to close. Every path is
// relative to the working folder at construction (the program's folder): the update folder
// "tmp_zivivode_updates", the archive "zivivode_update.zip" and the finisher "updater" inside the
// update folder.
//
// The archive is fetched only over https with certificate verification (plain http only from the
// local host), is checked against the "sha256" of the check's answer when it carries one, and
// never leaves files outside the update folder. A failed, stopped or unverified download or
// extraction ends in `error` and never starts the finisher; so does a finisher that cannot start.
// Destroying the updater stops its download or extraction. Once the launcher's end has begun
// (LauncherEnd) no check starts, and the answer of one under way is dropped. A check whose answer
// has not begun within CheckAnswerTimeoutMs counts as failed (no update), however long the
// transfer time-out: a server that takes the request and says nothing holds the sign-in no longer
// than that.
class ZIVIVODEAPP_EXPORT ZivivodeUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(double remainingSize READ remainingSize NOTIFY remainingSizeChanged)
    Q_PROPERTY(double loadingSpeed READ loadingSpeed NOTIFY loadingSpeedChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)

public:
    static constexpr int CheckAnswerTimeoutMs = VantelSDK::HttpApiRequester::kStartupAnswerTimeoutMs;

    // Removes what an earlier run left of the archive and the update folder.
    explicit ZivivodeUpdater(QObject *parent = nullptr);
    ~ZivivodeUpdater() override;

    int progress() const { return m_progress; }
    double remainingSize() const { return m_remainingSize; }
    double loadingSpeed() const { return m_loadingSpeed; }
    QString phase() const { return m_phase; }

    // The archive address of the check's "file_name": "http:" is put in front of one without
    // "http"; plain http to any host but the local one becomes https. Empty for anything else.
    static QUrl archiveUrl(const QString &fileName);
    // Whether the archive may be fetched from `url`: https, or http to the local host.
    static bool isAllowedArchiveUrl(const QUrl &url);

    // The finisher's arguments: "-steam_auto_login" (settings store) and "-dravo_auto_login"
    // (setFromDravo), each when set, in that order.
    QStringList updaterArguments() const;

    Q_INVOKABLE void checkUpdates();
    Q_INVOKABLE void setFromDravo();
    // The wait for the first byte of the check's answer; CheckAnswerTimeoutMs by default.
    void setCheckAnswerTimeout(int msecs);

public slots:
    // progress = done / total x 100, truncated (0 when total is 0).
    void onProgress(qint64 done, qint64 total);

signals:
    // Only ever false: a needed update goes straight to its download ("Downloading").
    void checkingFinished(bool needUpdate);
    void finished();
    void progressChanged(int progress);
    void remainingSizeChanged(double remainingSize);
    void loadingSpeedChanged(double loadingSpeed);
    void phaseChanged(const QString &phase);
    void error(const QString &errorStr);
    // The finisher has started: the launcher is to quit now.
    void aboutClose();

private:
    enum class State { Idle, Checking, Downloading, Unpacking, HandedOver, Failed };

    void onCheckFinished(const QByteArray &body, bool ok);
    void downloadUpdate(const QString &url);
    void onDownloadProgress(qint64 received, qint64 total);
    void onDownloadFinished();
    void failDownload(const QString &eventText, const QString &errorText);
    void unpackUpdate(const QByteArray &archive);
    void extractUpdate(const QString &archivePath, const QString &targetFolder);
    void onExtractionFinished(bool ok);
    void startUpdater();
    void setPhase(const QString &phase);
    void setProgress(int progress);
    void stopExtraction();
    void endExtractionThread();
    void abortDownload();

    QString updateFolderPath() const;
    QString archivePath() const;

    int m_progress = 0;
    double m_remainingSize = 0;
    double m_loadingSpeed = 0;
    QString m_phase;
    int m_downloadRetryCount = 0;
    int m_extractRetryCount = 0;
    QString m_updateUrl;
    bool m_fromDravo = false;
    QNetworkReply *m_reply = nullptr;
    std::shared_ptr<VantelSDK::HttpApiRequester> m_requester;
    QPointer<VantelSDK::HttpApiRequest> m_checkRequest; // the update check's request

    QString m_workFolder;
    QByteArray m_expectedSha256; // lower-case hex; empty when the check gave none
    State m_state = State::Idle;
    QThread *m_extractThread = nullptr;
    UpdateExtraction *m_extraction = nullptr; // lives on m_extractThread
};

// Registers ZivivodeUpdater as the creatable QML type "ZivivodeUpdater" of "VAntel.ui" 1.0.
ZIVIVODEAPP_EXPORT void registerZivivodeUpdaterType();
