#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QFile;
class QNetworkReply;

// A game's own page: a small web site in an archive, downloaded (or taken from a local file),
// unpacked into <cache>/GamePages/<publisher project id>/ and published as the path of its
// index.html. Registered for QML as "GamePageDownloader" of "Vantel.ui".
//
// The download is streamed to "<md4 of the url>_temp" in the page folder; the archive is unpacked
// on Qt's global thread pool through the archive controller, which keeps every entry inside the
// page folder. One load at a time; a load reports its outcome through `error` (NoError first).
class ZIVIVODEAPP_EXPORT GamePageDownloader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isExist READ isExist NOTIFY isExistChanged)
    Q_PROPERTY(bool isReady READ isReady NOTIFY isReadyChanged)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY inProgressChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(Error lastError READ lastError NOTIFY lastErrorChanged)

public:
    enum Error {
        NoError = 0,
        AlreadyInProgress = 1,
        UrlIsEmpty = 2,
        PubIdIsEmpty = 3,
        IndexHtmlNotFound = 4,
        NetworkError = 5,
        CantCreateFile = 6,
    };
    Q_ENUM(Error)

    explicit GamePageDownloader(QObject *parent = nullptr);
    ~GamePageDownloader() override;

    bool isExist() const;
    bool isReady() const { return m_isReady; }
    bool inProgress() const { return m_inProgress; }
    QString path() const { return m_path; }
    Error lastError() const { return m_lastError; }
    QString url() const { return m_url; }
    int publisherProjectId() const { return m_publisherProjectId; }

    // Where the pages of all games are kept: <cache>/GamePages.
    static QString pagesRoot();

    // Takes the page's address (a web address or a local archive file) and the game's publisher
    // project id, announces isExist, then deletes that id's page folder.
    void setPageInfo(const QString &url, int publisherProjectId);

public slots:
    void loadPage();

signals:
    void isExistChanged(bool isAviable);
    void isReadyChanged(bool isReady);
    void inProgressChanged(bool inProgress);
    void pathChanged(QString path);
    void lastErrorChanged(GamePageDownloader::Error lastError);
    void error(GamePageDownloader::Error error);

private slots:
    void _setLastError(GamePageDownloader::Error error);
    Error _checkStates();
    void _extractArchive(const QString &arc, const QString &to);

private:
    QString _pageFolderPath() const;
    QString _pageFolder() const;
    QString _cachedIndexPath() const;
    void _downloadPage();
    void _writeReceived();
    void _onDownloadFinished();
    void _onExtracted(int generation, bool indexFound, const QString &indexPath);
    void _closeDownload(bool removeFile);
    void setIsReady(bool isReady);
    void setInProgress(bool inProgress);
    void setPath(const QString &path);

    QString m_url;
    int m_publisherProjectId = 0;
    bool m_isReady = false;
    bool m_inProgress = false;
    QString m_path;
    Error m_lastError = NoError;
    QFile *m_file = nullptr;
    bool m_writeFailed = false;
    QPointer<QNetworkReply> m_reply;
    // Grows with every setPageInfo, so that an unpack started for earlier page info is not taken.
    int m_generation = 0;
};

Q_DECLARE_METATYPE(GamePageDownloader::Error)
