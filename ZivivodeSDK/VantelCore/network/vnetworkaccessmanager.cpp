#include "vnetworkaccessmanager.h"

#include "config/deploymentsettings.h"
#include "logging/redaction.h"
#include "network/vnetworkreply.h"
#include "os/applicationend.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

#include <atomic>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcVnam, "VNAM")

QMap<QThread *, VNetworkAccessManager *> VNetworkAccessManager::_threadInstance;
QMutex VNetworkAccessManager::_threadInstanceAccess;

namespace {

std::atomic<bool> g_tesselCookies{false};
std::atomic<bool> g_zivivodeCookies{false};

// Owns the calling thread's shared manager. The manager goes when the thread finishes (a direct
// connection to QThread::finished, which runs on the thread itself while its event dispatcher
// still exists), when the application object of the main thread goes, or at the latest when the
// thread's storage is destroyed.
struct ThreadManagerOwner
{
    QPointer<VNetworkAccessManager> manager;

    ~ThreadManagerOwner()
    {
        VNetworkAccessManager *m = manager.data();
        manager.clear();
        delete m;
    }
};

thread_local ThreadManagerOwner t_owner;

void deleteThreadManager()
{
    VNetworkAccessManager *m = t_owner.manager.data();
    t_owner.manager.clear();
    delete m;
}

QString bodyText(const QJsonValue &value)
{
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented));
    return QString::fromUtf8(QJsonDocument(QJsonObject()).toJson(QJsonDocument::Indented));
}

QMap<QString, QString> textMap(const QJsonValue &value)
{
    QMap<QString, QString> result;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), it.value().toVariant().toString());
    return result;
}

} // namespace

VNetworkAccessManager::VNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
    // Managers of objects that are never freed (requesters of singletons) end their network
    // thread with the application.
    ApplicationEnd::closeNetwork(this);
}

VNetworkAccessManager::~VNetworkAccessManager() = default;

VNetworkAccessManager *VNetworkAccessManager::getManager()
{
    if (t_owner.manager)
        return t_owner.manager.data();

    QThread *thread = QThread::currentThread();
    QMutexLocker locker(&_threadInstanceAccess);
    // A thread object can only parent objects of its own thread: the main thread's and adopted
    // threads' objects can, those of QThread and pool threads (created elsewhere) cannot.
    auto *manager = new VNetworkAccessManager(thread->thread() == thread ? thread : nullptr);
    // An entry under this thread object that is not ours belongs to a dead thread whose object's
    // address was reused; it is replaced, never handed out.
    _threadInstance.insert(thread, manager);
    t_owner.manager = manager;

    connect(manager, &QObject::destroyed, [manager, thread] {
        QMutexLocker lock(&_threadInstanceAccess);
        const auto it = _threadInstance.find(thread);
        if (it != _threadInstance.end() && it.value() == manager)
            _threadInstance.erase(it);
    });
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app->thread() == thread) {
        // Before the application object's own clean-up, while the network stack is still up.
        qAddPostRoutine(deleteThreadManager);
    } else {
        connect(thread, &QThread::finished, manager, [] { deleteThreadManager(); }, Qt::DirectConnection);
    }
    return manager;
}

void VNetworkAccessManager::setTesselApiCookiesEnabled(bool enabled)
{
    g_tesselCookies = enabled;
}

bool VNetworkAccessManager::isTesselApiCookiesEnabled()
{
    return g_tesselCookies;
}

void VNetworkAccessManager::setZivivodeApiCookiesEnabled(bool enabled)
{
    g_zivivodeCookies = enabled;
}

bool VNetworkAccessManager::isZivivodeApiCookiesEnabled()
{
    return g_zivivodeCookies;
}

QString VNetworkAccessManager::rules() const
{
    return m_rules;
}

QNetworkReply *VNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                    QIODevice *outgoingData)
{
    if (_networkDebug()) {
        QByteArray body;
        const VRequestMethod rule = _findRule(request, op, outgoingData, &body);
        if (!rule.method.isEmpty())
            return new VNetworkReply(this, request, op, outgoingData, rule);
        // No rule: the request goes to the network. When the match has read the outgoing data
        // through, the body is sent from a copy.
        if (outgoingData && !outgoingData->isOpen()) {
            auto *copy = new QBuffer(this);
            copy->setData(body);
            copy->open(QIODevice::ReadOnly);
            QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, copy);
            copy->setParent(reply);
            return reply;
        }
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }

    _addCookies(request);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { checkPreprod(reply); });
    return reply;
}

void VNetworkAccessManager::checkPreprod(QNetworkReply *reply)
{
    if (reply->rawHeader("VANTEL_PREPROD") == "true")
        qCDebug(lcVnam).noquote() << "PREPROD:" << redactSecrets(reply->url().toString());
}

void VNetworkAccessManager::_addCookies(const QNetworkRequest &request)
{
    const QString url = request.url().toString();
    QString domain;
    if (g_tesselCookies) {
        const QString host = DeploymentSettings::value(QStringLiteral("update_service_host"));
        if (!host.isEmpty() && url.contains(host))
            domain = host;
    }
    if (g_zivivodeCookies) {
        const QString host = DeploymentSettings::value(QStringLiteral("launcher_api_host"));
        if (!host.isEmpty() && url.contains(host))
            domain = host;
    }
    if (domain.isEmpty())
        return;

    QNetworkCookie cookie(QByteArrayLiteral("vl_seed_id"), QByteArrayLiteral("1"));
    cookie.setPath(request.url().path(QUrl::FullyDecoded));
    // A cookie's domain is a host name: a deployment host given with its port ("h:8443") would
    // match no request.
    cookie.setDomain(QUrl(QStringLiteral("//") + domain).host());
    cookieJar()->insertCookie(cookie); // replaces an equal cookie
}

bool VNetworkAccessManager::_networkDebug()
{
    QObject *owner = parent();
    if (!owner || !owner->property("NETWORK_DEBUG").toBool())
        return false;
    m_rules = owner->property("NETWORK_DEBUG_RULES").toString();
    if (m_rules.isEmpty())
        return false;
    // The same text gives the same table: parse only what changed.
    if (m_rules != m_parsedRules) {
        _parseJson(m_rules);
        m_parsedRules = m_rules;
    }
    return true;
}

void VNetworkAccessManager::_parseJson(const QString &rulesText)
{
    const QJsonDocument doc = QJsonDocument::fromJson(rulesText.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject urls = doc.object();
    for (auto urlIt = urls.begin(); urlIt != urls.end(); ++urlIt) {
        UrlRules entry;
        entry.url = urlIt.key();
        const QJsonObject methods = urlIt.value().toObject();
        for (auto it = methods.begin(); it != methods.end(); ++it) {
            const QJsonObject ruleObject = it.value().toObject();
            const QJsonObject requestObject = ruleObject.value(QLatin1String("request")).toObject();
            const QJsonObject replyObject = ruleObject.value(QLatin1String("reply")).toObject();
            const QJsonObject errorObject = replyObject.value(QLatin1String("error")).toObject();

            VRequestMethod rule;
            rule.method = it.key();
            rule.requestBody = bodyText(requestObject.value(QLatin1String("body")));
            rule.requestHeaders = textMap(requestObject.value(QLatin1String("headers")));
            rule.timeout = replyObject.value(QLatin1String("timeout")).toInt();
            rule.replyBody = bodyText(replyObject.value(QLatin1String("body")));
            rule.replyHeaders = textMap(replyObject.value(QLatin1String("headers")));
            rule.replyAttributes = replyObject.value(QLatin1String("attributes")).toObject().toVariantMap();
            rule.errorName = errorObject.value(QLatin1String("error_name")).toVariant().toString();
            rule.errorText = errorObject.value(QLatin1String("error_text")).toVariant().toString();
            entry.methods.insert(it.key().toLower(), rule);
        }
        if (!entry.methods.isEmpty())
            m_rulesTable.insert(entry.url, entry);
    }
}

VRequestMethod VNetworkAccessManager::_findRule(const QNetworkRequest &request, Operation op,
                                                QIODevice *outgoingData, QByteArray *requestBody)
{
    const QString url = request.url().toString();
    const auto found = m_rulesTable.constFind(url);
    if (found == m_rulesTable.constEnd()) {
        qCWarning(lcVnam).noquote() << "Can't find rule for url:" << redactSecrets(url) << "Abort request";
        return VRequestMethod();
    }

    QByteArray body;
    if (outgoingData && (outgoingData->isOpen() || outgoingData->open(QIODevice::ReadOnly))) {
        body = outgoingData->readAll();
        outgoingData->close();
    }
    if (requestBody)
        *requestBody = body;

    const QMap<QString, VRequestMethod> &methods = found->methods;
    VRequestMethod rule;
    switch (op) {
    case HeadOperation:
        rule = methods.value(QStringLiteral("head"));
        break;
    case GetOperation:
        rule = methods.value(QStringLiteral("get"));
        break;
    case PutOperation:
    case PostOperation: {
        const bool put = op == PutOperation;
        rule = methods.value(put ? QStringLiteral("put") : QStringLiteral("post"));
        if (rule.requestBody != QString::fromUtf8(body)) {
            qCWarning(lcVnam).noquote() << (put ? "Rule for PUT request body not match with request. Abort request"
                                                : "Rule for POST request body not match with request. Abort request");
            qCWarning(lcVnam).noquote() << "RULE:" << redactSecrets(rule.requestBody);
            qCWarning(lcVnam).noquote() << "REQUEST BODY:" << redactSecrets(QString::fromUtf8(body));
            return VRequestMethod();
        }
        break;
    }
    default:
        qCWarning(lcVnam).noquote() << "Can't find operation:" << int(op) << "Abort request";
        return VRequestMethod();
    }

    for (auto it = rule.requestHeaders.cbegin(); it != rule.requestHeaders.cend(); ++it) {
        const QByteArray name = it.key().toLatin1();
        if (!request.hasRawHeader(name) || QString::fromLatin1(request.rawHeader(name)) != it.value()) {
            qCWarning(lcVnam).noquote() << "Headers not match. Abort request";
            return VRequestMethod();
        }
    }
    return rule;
}

} // namespace VantelSDK
