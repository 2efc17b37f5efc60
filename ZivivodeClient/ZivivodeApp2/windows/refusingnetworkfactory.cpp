/*
 * Creates network access managers that ask a predicate before each http or https request. The
 * factory gives every manager its own copy of the predicate; createRequest() then returns either a
 * reply that has already failed or Qt's own. Whatever the predicate refers to must outlive the
 * managers.
 */
#include "windows/refusingnetworkfactory.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// A reply that has failed before anything was sent; it reports so from the event loop, as a
// network failure does.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        setError(OperationCanceledError, QStringLiteral("Not sent: the launcher is ending"));
        open(ReadOnly | Unbuffered);
        setFinished(true);
        // Queued because the caller can connect to the reply only after createRequest() has
        // returned; signals emitted here directly would reach nobody. If the reply is deleted
        // first, the call is dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit errorOccurred(OperationCanceledError);
                emit finished();
            },
            Qt::QueuedConnection);
    }

    // Nothing is under way that could be stopped.
    void abort() override {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

class RefusingNetworkAccessManager : public QNetworkAccessManager
{
public:
    RefusingNetworkAccessManager(std::function<bool()> refuse, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_refuse(std::move(refuse))
    {
    }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        const QString scheme = request.url().scheme();
        // The predicate is asked once, when a request is created: requests already running carry
        // on after it turns true.
        if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && m_refuse())
            return new RefusedReply(operation, request, this);
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    }

private:
    const std::function<bool()> m_refuse;
};

} // namespace

RefusingNetworkFactory::RefusingNetworkFactory(std::function<bool()> refuse)
    : m_refuse(std::move(refuse))
{
}

QNetworkAccessManager *RefusingNetworkFactory::create(QObject *parent)
{
    return new RefusingNetworkAccessManager(m_refuse, parent);
}
