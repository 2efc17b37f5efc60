#pragma once

#include "zivivodeapp_export.h"

#include <QFile>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ExtractionStop;
class QNetworkReply;

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcHomePageDownloader)

// Downloads the home page's 7z archive into "<cache>/WebData", unpacks it there on the global
// thread pool (the archive controller refuses entries that would land outside the folder), puts
// "qwebchannel.js" from the program's folder beside it and reports `ready` with the path of
// "index.html", or `isError`. A new update aborts the one under way; a failed extraction, a temp
// file that cannot be written or a missing "index.html" are errors. Nothing is removed when the
// cache location is unknown. The object lives on the GUI thread. Once the launcher's end has
// begun nothing new starts, and the end stops the download and the unpack under way (stop()).
// `updating` is true from updateHomePage() until that update is ready, has failed or is stopped.
// A download whose answer has not begun within the start-up answer wait has failed, and so has
// one that stops coming for the transfer time-out: the page then shows its error and Try again.
class ZIVIVODEAPP_EXPORT HomePageDownloader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY isErrorChanged)
    Q_PROPERTY(QString homePagePath READ homePagePath NOTIFY homePagePathChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)

public:
    explicit HomePageDownloader(QObject *parent = nullptr);
    ~HomePageDownloader() override;

    bool ready() const { return m_ready; }
    bool isError() const { return m_isError; }
    QString homePagePath() const { return m_homePagePath; }
    bool updating() const { return m_updating; }
    QString workingFolder() const { return m_workingFolder; }

    Q_INVOKABLE void setHomePageResLink(const QString &link);

    // Milliseconds after its send within which the answer of a later download must begin;
    // HttpApiRequester::kStartupAnswerTimeoutMs unless set.
    void setAnswerTimeout(int msecs);
    // Milliseconds without traffic after which a later download is given up;
    // HttpApiRequester::kDefaultTransferTimeoutMs unless set.
    void setTransferTimeout(int msecs);

public slots:
    void updateHomePage();
    // Ends the download under way and the unpack (no result is applied); later updates still run
    // unless the run is ending.
    void stop();

signals:
    void readyChanged(bool ready);
    void isErrorChanged(bool isError);
    void homePagePathChanged(QString homePagePath);
    void updatingChanged(bool updating);
    void homePageResDownloaded();

private slots:
    void _onHomePageDownloaded();

private:
    void setReady(bool ready);
    void setIsError(bool isError);
    void setHomePagePath(const QString &path);
    void setUpdating(bool updating);
    void dropDownload();
    void applyUnpack(quint64 generation, bool extracted, const QString &indexPath);
    void onAnswerWaitOver(QNetworkReply *reply);

    QString m_workingFolder;
    QString m_link;
    bool m_ready = false;
    bool m_isError = false;
    bool m_updating = false;
    QString m_homePagePath;
    QPointer<QNetworkReply> m_reply;
    int m_answerTimeout;
    int m_transferTimeout;
    // The download's answer has begun (headers or body arrived).
    bool m_answerBegun = false;
    QFile m_file;
    // Bumped by every update: results of an older update are not applied.
    quint64 m_generation = 0;
    // Stops the unpack under way (shared with its pool job).
    std::shared_ptr<ExtractionStop> m_unpackStop;
};
