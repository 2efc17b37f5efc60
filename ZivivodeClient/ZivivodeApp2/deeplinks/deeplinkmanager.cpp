#include "deeplinks/deeplinkmanager.h"

#include "core/vapplication.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcDeepLinkManager, "DeepLinkManager")

namespace {

// Links are short; anything longer is not a link of ours.
constexpr int kMaxLinkLength = 2048;

// The file's identity and version, so that the several notifications of one write are read once.
QByteArray fileStamp(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(info.st_ino)) + ':' + QByteArray::number(qlonglong(info.st_size)) + ':'
        + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(info.st_mtim.tv_nsec))
        + ':' + QByteArray::number(qlonglong(info.st_ctim.tv_sec)) + '.' + QByteArray::number(qlonglong(info.st_ctim.tv_nsec));
}

} // namespace

DeepLinkManager *DeepLinkManager::instance()
{
    static DeepLinkManager manager(VantelSDK::VApplication::instance().configManager()->zivivodeProjectId());
    return &manager;
}

DeepLinkManager::DeepLinkManager(const QString &zivivodeProjectId, QObject *parent)
    : QObject(parent)
    , m_handOverFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/deeplink/"))
    , m_handOverFile(m_handOverFolder + QStringLiteral("deep_link_%1").arg(zivivodeProjectId))
    , m_projectId(zivivodeProjectId)
{
    qRegisterMetaType<DeepLinkManager::LINK_TYPE>("DeepLinkManager::LINK_TYPE");

    QDir folder(m_handOverFolder);
    if (!folder.exists() && folder.mkpath(QStringLiteral(".")))
        QFile::setPermissions(m_handOverFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!QFile::exists(m_handOverFile)) {
        QFile file(m_handOverFile);
        if (file.open(QIODevice::Append | QIODevice::Text)) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            file.close();
        }
    }
    m_lastSeenFile = fileStamp(m_handOverFile);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DeepLinkManager::onFileChanged);
    watchHandOverFile();
}

DeepLinkManager::LINK_TYPE DeepLinkManager::getLinkType() const
{
    return m_linkType;
}

QString DeepLinkManager::getNewsID() const
{
    return m_newsId;
}

QString DeepLinkManager::getGameID() const
{
    return m_gameId;
}

void DeepLinkManager::clearData()
{
    m_linkType = LINK_EMPTY;
    m_newsId.clear();
}

void DeepLinkManager::openNewsWithID(const QString &ID)
{
    if (!isValidId(ID)) {
        qCWarning(lcDeepLinkManager) << "Ignored a news id that is not a number";
        return;
    }
    m_linkType = LINK_ONE_NEWS_WINDOW;
    m_newsId = ID;
    emit deepLinkReceived();
}

void DeepLinkManager::changeGame(const QString &gameId)
{
    if (!isValidId(gameId)) {
        qCWarning(lcDeepLinkManager) << "Ignored a game id that is not a number";
        return;
    }
    m_gameId = gameId;
    // A second start hands its game over twice, as this request and as a game window link; in
    // whichever order they come, a game window not yet opened stays one, for this game.
    if (m_linkType == LINK_GAME_WINDOW)
        VantelSDK::VApplication::instance().settingsManager()->setCurrentGameId(gameId.toLongLong());
    else
        m_linkType = LINK_CHANGE_GAME;
    emit deepLinkReceived();
}

bool DeepLinkManager::isValidId(const QString &id)
{
    if (id.isEmpty() || id.size() > 18)
        return false;
    for (const QChar c : id) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return id.toLongLong() > 0;
}

bool DeepLinkManager::isValidRegionCode(const QString &code)
{
    static const QRegularExpression allowed(QStringLiteral("\\A[A-Za-z0-9_]+(-[A-Za-z0-9_]+)*\\z"));
    return code.size() <= 32 && allowed.match(code).hasMatch();
}

DeepLinkManager::Link DeepLinkManager::parseLink(const QString &link, const QString &zivivodeProjectId)
{
    Link parsed;
    if (link.size() > kMaxLinkLength) {
        parsed.refusal = QStringLiteral("it is longer than %1 characters").arg(kMaxLinkLength);
        return parsed;
    }
    const QStringList parts = link.split(QStringLiteral("--"), Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts.size() > 5 || (parts.size() == 5 && parts.at(2) != QLatin1String("game_window"))) {
        parsed.refusal = QStringLiteral("it is not a window link");
        return parsed;
    }
    if (zivivodeProjectId.isEmpty() || parts.at(0) != QLatin1Char('v') + zivivodeProjectId + QLatin1Char(':')) {
        parsed.refusal = QStringLiteral("it is not of this launcher's scheme");
        return parsed;
    }
    if (parts.at(1) != QLatin1String("link")) {
        parsed.refusal = QStringLiteral("it is not a window link");
        return parsed;
    }
    const QString &word = parts.at(2);
    if (parts.size() == 3) {
        if (word == QLatin1String("game_window"))
            parsed.type = LINK_GAME_WINDOW;
        else if (word == QLatin1String("news_window"))
            parsed.type = LINK_NEWS_WINDOW;
        else
            parsed.refusal = QStringLiteral("its window is unknown");
        return parsed;
    }
    const QString &id = parts.at(3);
    if (word == QLatin1String("one_news_window")) {
        if (isValidId(id)) {
            parsed.type = LINK_ONE_NEWS_WINDOW;
            parsed.id = id;
        } else {
            parsed.refusal = QStringLiteral("its news id is not a number");
        }
    } else if (word == QLatin1String("game_window")) {
        const QString regionCode = parts.value(4);
        if (!isValidId(id)) {
            parsed.refusal = QStringLiteral("its game id is not a number");
        } else if (parts.size() == 5 && !isValidRegionCode(regionCode)) {
            parsed.refusal = QStringLiteral("its region code is not valid");
        } else {
            parsed.type = LINK_GAME_WINDOW;
            parsed.id = id;
            parsed.regionCode = regionCode;
        }
    } else {
        parsed.refusal = QStringLiteral("its window is unknown");
    }
    return parsed;
}

QString DeepLinkManager::requestedGameId(const QString &link, const QString &zivivodeProjectId)
{
    const Link parsed = parseLink(link, zivivodeProjectId);
    return parsed.type == LINK_GAME_WINDOW ? parsed.id : QString();
}

bool DeepLinkManager::processDeepLink(const QString &link, bool notify, bool handleHere)
{
    const Link parsed = parseLink(link, m_projectId);
    if (parsed.type == LINK_EMPTY && !(notify && link.isEmpty()))
        qCWarning(lcDeepLinkManager).noquote() << "Ignored an external link:" << parsed.refusal;

    if (!notify && !handleHere) {
        // Only a link of ours is handed to the running launcher.
        if (parsed.type == LINK_EMPTY)
            return true;
        QSaveFile file(m_handOverFile);
        bool written = file.open(QIODevice::WriteOnly);
        if (written) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            file.write(link.toUtf8());
            written = file.commit();
        }
        if (written)
            m_lastSeenFile = fileStamp(m_handOverFile); // the running launcher's to read, not ours
        else
            qCDebug(lcDeepLinkManager) << "Can't open file for writing deepLink args. File: " << m_handOverFile;
        return true;
    }

    switch (parsed.type) {
    case LINK_ONE_NEWS_WINDOW:
        m_linkType = LINK_ONE_NEWS_WINDOW;
        m_newsId = parsed.id;
        break;
    case LINK_GAME_WINDOW:
        if (!parsed.id.isEmpty())
            VantelSDK::VApplication::instance().settingsManager()->setCurrentGameId(parsed.id.toLongLong());
        m_linkType = LINK_GAME_WINDOW;
        if (!parsed.regionCode.isEmpty())
            emit gameRegionRequested(parsed.id.toLongLong(), parsed.regionCode);
        break;
    case LINK_NEWS_WINDOW:
        m_linkType = LINK_NEWS_WINDOW;
        break;
    default:
        break;
    }

    if (m_linkType != LINK_EMPTY)
        qCInfo(lcDeepLinkManager).noquote() << "Detected external link: "
                                            << QMetaEnum::fromType<LINK_TYPE>().valueToKey(m_linkType);
    if (notify)
        emit deepLinkReceived();
    return false;
}

void DeepLinkManager::onFileChanged(const QString &filePath)
{
    if (!filePath.endsWith(QStringLiteral("deep_link_") + m_projectId))
        return;
    // A writer that replaces the file ends the watch on the old one.
    watchHandOverFile();
    const QByteArray stamp = fileStamp(filePath);
    if (!stamp.isEmpty() && stamp == m_lastSeenFile)
        return;
    m_lastSeenFile = stamp;

    qCInfo(lcDeepLinkManager) << "DeepLink file changed, read link";
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcDeepLinkManager) << "Can't open file for reading deepLink args. File: " << filePath;
        return;
    }
    const QByteArray data = file.read(kMaxLinkLength + 1);
    if (data.size() > kMaxLinkLength) {
        qCWarning(lcDeepLinkManager) << "Ignored a hand-over file longer than" << kMaxLinkLength << "bytes";
        return;
    }
    processDeepLink(QString::fromUtf8(data), true, false);
}

void DeepLinkManager::watchHandOverFile()
{
    if (QFile::exists(m_handOverFile) && !m_watcher.files().contains(m_handOverFile))
        m_watcher.addPath(m_handOverFile);
}
