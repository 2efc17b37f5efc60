#pragma once

#include <QDateTime>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QNetworkAccessManager;

// A client of the analytics measurement protocol, version 1. Screen views, events, exceptions and
// session marks become form-encoded hits, queued with their creation time and posted one at a time,
// oldest first, to the deployment's collect endpoint ("ga_collect_url"). Queuing never posts:
// `startSending` or the send timer does. A failed post is retried at the next timer tick; a hit
// older than four hours is dropped instead. The send timer runs only while hits wait. Lives on one
// thread and is used from that thread only.
class GAnalytics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LogLevel logLevel READ logLevel WRITE setLogLevel NOTIFY logLevelChanged)
    Q_PROPERTY(QString viewportSize READ viewportSize WRITE setViewportSize NOTIFY viewportSizeChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString trackingID READ trackingID WRITE setTrackingID NOTIFY trackingIDChanged)
    Q_PROPERTY(int sendInterval READ sendInterval WRITE setSendInterval NOTIFY sendIntervalChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)

public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2, None = 3 };
    Q_ENUM(LogLevel)

    explicit GAnalytics(QObject *parent = nullptr);
    explicit GAnalytics(const QString &trackingID, QObject *parent = nullptr);
    // Hits still queued are dropped.
    ~GAnalytics() override;

    // A process-wide client without parent, made on the first call (on that call's thread).
    static GAnalytics *instance();

    LogLevel logLevel() const;
    void setLogLevel(LogLevel logLevel);
    QString viewportSize() const;
    void setViewportSize(const QString &viewportSize);
    QString language() const;
    void setLanguage(const QString &language);
    QString trackingID() const;
    void setTrackingID(const QString &trackingID);
    // The send timer's interval in milliseconds.
    int sendInterval() const;
    void setSendInterval(int milliseconds);
    bool isSending() const;

    // Values of later hits ("uid" only while not empty, "cd1", "cd2", "cd3").
    void setUserId(const QString &userId);
    void setPlatform(const QString &platform);
    void setIsTest(const QString &isTest);
    void setZivivodeId(const QString &zivivodeId);

    // The manager to post through; the client never deletes a manager it did not make. Without
    // one, each post makes its own, released when the post ends.
    void setNetworkAccessManager(QNetworkAccessManager *networkAccessManager);
    QNetworkAccessManager *networkAccessManager() const;

    // Posts the oldest queued hit now, unless a post is in flight.
    void startSending();

    // One queued hit made ready to post, on any thread.
    struct Hit
    {
        QNetworkRequest request;
        QByteArray body;
    };
    // Takes every queued hit that is not too old out of the queue, ready to post; a post in
    // flight is left to finish.
    QList<Hit> takeQueued();

    // How long a post may stall before it counts as failed (30000 ms by default).
    void setTransferTimeout(int milliseconds);

    // The clock that dates queued hits and measures their age (local time; tests set their own).
    void setClock(const std::function<QDateTime()> &clock);

public slots:
    void sendScreenView(const QString &screenName, const QVariantMap &customValues = QVariantMap());
    void sendAppView(const QString &screenName, const QVariantMap &customValues = QVariantMap());
    void sendEvent(const QString &category, const QString &action, const QString &label = QString(),
                   const QVariant &value = QVariant(), const QVariantMap &customValues = QVariantMap());
    void sendException(const QString &exceptionDescription, bool exceptionFatal = true,
                       const QVariantMap &customValues = QVariantMap());
    void startSession();
    void endSession();

signals:
    void logLevelChanged();
    void viewportSizeChanged();
    void languageChanged();
    void trackingIDChanged();
    void sendIntervalChanged();
    void isSendingChanged(bool isSending);

private:
    class Private;
    friend class Private;
    Private *d;
};
