#include "download/download.h"

#include "actions/diskfull.h"
#include "download/httpget.h"

#include "core/vapplication.h"
#include "logging/loggederror.h"
#include "os/faultpoints.h"
#include "os/heldfolder.h"
#include "os/ownfolder.h"
#include "os/vutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcDownload, "Download")

namespace {

const char kPartialSuffix[] = "_download";
const char kCheckSumSuffix[] = ".cs";
const char kCheckSumName[] = "_download.cs";
const char kVersionName[] = "_download.validator";
const char kVersionTemporaryName[] = "_download.validator.new";
constexpr qint64 kMaxVersionFileSize = 4096;

QNetworkReply::NetworkError errorForStatus(int status)
{
    switch (status) {
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    default: break;
    }
    if (status >= 400 && status < 500)
        return QNetworkReply::UnknownContentError;
    if (status >= 500)
        return QNetworkReply::UnknownServerError;
    return QNetworkReply::ProtocolFailure;
}

HttpValidator validatorOf(const HttpGet *reply)
{
    return HttpValidator(reply->rawHeader("ETag"), reply->rawHeader("Last-Modified"));
}

template <typename T>
bool readLittleEndian(QFile *file, T *value)
{
    T stored;
    if (file->read(reinterpret_cast<char *>(&stored), sizeof stored) != qint64(sizeof stored))
        return false;
    *value = qFromLittleEndian(stored);
    return true;
}

// A piece reaches the file in writes of at most this size: the page cache takes small writes
// into pages it has at hand, while large ones make it allocate large folios, which costs more
// per byte than the copy itself.
constexpr qint64 kWriteSlice = 64 * 1024;

// Writes all of `size` bytes at `offset`; false with errno set on a failed or short write.
bool writeAt(int fd, const char *data, qint64 size, qint64 offset)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t written =
            ::pwrite(fd, data + done, size_t(std::min(kWriteSlice, size - done)), off_t(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

template <typename T>
bool writeLittleEndianAt(int fd, T value, qint64 offset)
{
    const T stored = qToLittleEndian(value);
    return writeAt(fd, reinterpret_cast<const char *>(&stored), sizeof stored, offset);
}

// The files of a download live in the launcher's own folders: they are reached below the target's
// folder, never through a link. A link, a folder or any other entry in the place of one of them is
// removed as what it is.

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opens the real folder `path`, made when missing; a link or a file in its place is replaced. A
// folder held by the transaction (VantelSDK::HeldFolder) is opened as the folder held, what lies
// below it without following a link.
int openFolder(const QString &path)
{
    if (VantelSDK::HeldFolder::splitHead(path, nullptr, nullptr))
        return VantelSDK::HeldFolder::openFolder(path, true);
    const QByteArray encoded = QFile::encodeName(path);
    int fd = ::open(encoded.constData(), kFolderFlags);
    if (fd < 0 && (errno == ENOENT || errno == ELOOP || errno == ENOTDIR)) {
        if (!VantelSDK::OwnFolder::make(path))
            return -1;
        fd = ::open(encoded.constData(), kFolderFlags);
    }
    return fd;
}

bool isRegularEntry(int dirFd, const QByteArray &name, struct stat *st)
{
    return ::fstatat(dirFd, name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st->st_mode);
}

// Opens the regular file `name` of the folder open at `dirFd` for reading and writing, made when
// missing. Returns its descriptor, or -1 with errno set.
int openOwnFile(int dirFd, const QByteArray &name)
{
    for (int tries = 0; tries < 4; ++tries) {
        struct stat st {};
        const bool present = ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (present && !S_ISREG(st.st_mode)) {
            if (!VantelSDK::OwnFolder::removeEntry(dirFd, name))
                return -1;
            continue;
        }
        const int fd = ::openat(dirFd, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
                continue; // replaced meanwhile
            return -1;
        }
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

QFile *openReadWrite(int dirFd, const QString &path, QObject *parent)
{
    const int fd = openOwnFile(dirFd, QFile::encodeName(QFileInfo(path).fileName()));
    if (fd < 0)
        return nullptr;
    auto *file = new QFile(path, parent);
    // Unbuffered: every write reaches the system at once, so a short write is seen where it happens.
    if (!file->open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        delete file;
        return nullptr;
    }
    return file;
}

// Whether the open `file` still is the entry `name` of the folder open at `dirFd`.
bool stillAt(int dirFd, const QByteArray &name, const QFile *file)
{
    struct stat entry {};
    struct stat open {};
    return file && isRegularEntry(dirFd, name, &entry) && ::fstat(file->handle(), &open) == 0
        && entry.st_dev == open.st_dev && entry.st_ino == open.st_ino;
}

// Removes the entry `name` of the folder open at `dirFd` as what it is; true when it is gone.
bool removeOwn(int dirFd, const QByteArray &name)
{
    if (::unlinkat(dirFd, name.constData(), 0) == 0 || errno == ENOENT)
        return true;
    return VantelSDK::OwnFolder::removeEntry(dirFd, name);
}

// Reads the regular file `name` of the folder open at `dirFd`, when it is at most `maxSize` long.
bool readOwnFile(int dirFd, const QByteArray &name, qint64 maxSize, QByteArray *data)
{
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxSize;
    if (ok) {
        data->resize(int(st.st_size));
        qint64 done = 0;
        while (ok && done < data->size()) {
            const ssize_t n = ::read(fd, data->data() + done, size_t(data->size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            done += std::max<ssize_t>(n, 0);
        }
    }
    ::close(fd);
    return ok;
}

// Writes `data` as the whole regular file `name` of the folder open at `dirFd`, in one step
// (the file `temporary`, renamed over it); false with errno set.
bool writeOwnFile(int dirFd, const QByteArray &name, const QByteArray &temporary, const QByteArray &data)
{
    for (int tries = 0; tries < 4; ++tries) {
        const int fd =
            ::openat(dirFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno != EEXIST || !VantelSDK::OwnFolder::removeEntry(dirFd, temporary))
                return false;
            continue; // something was left there
        }
        const bool written = writeAt(fd, data.constData(), data.size(), 0) && ::fdatasync(fd) == 0;
        const int writeError = errno;
        ::close(fd);
        if (!written || ::renameat(dirFd, temporary.constData(), dirFd, name.constData()) != 0) {
            const int error = written ? errno : writeError;
            ::unlinkat(dirFd, temporary.constData(), 0);
            errno = error;
            return false;
        }
        return true;
    }
    errno = EEXIST;
    return false;
}

int configuredBlockSize()
{
    const int size = VantelSDK::VApplication::instance().configManager()->cdnBlockSize();
    return size > 0 ? size : Download::kDefaultBlockSize;
}

// The longest wait without data before the player is told.
constexpr int kLongestStallNoticeDelayMs = 5000;

} // namespace

int stallNoticeDelay()
{
    const int timeout = VantelSDK::VApplication::instance().configManager()->cdnNetworkTimeout();
    return std::max(1, std::min(kLongestStallNoticeDelayMs, timeout / 2));
}

Download::Download(QObject *parent)
    : QObject(parent)
{
    connect(this, &Download::retryLoad, this, &Download::retry, Qt::DirectConnection);
}

Download::~Download()
{
    abort();
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

QString Download::file() const { return m_file; }
QString Download::url() const { return m_url; }
QString Download::errorString() const { return m_errorString; }

void Download::setReuse(const DownloadReuse &reuse)
{
    m_reuse = reuse;
}

DownloadResult Download::result() const
{
    return {m_version, m_unchanged, m_finishedDevice, m_finishedInode};
}

QString Download::urlForLog(const QString &url)
{
    return QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

bool Download::isUnreachable(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

void Download::setFile(const QString &file)
{
    if (m_file == file)
        return;
    m_file = file;
    emit fileChanged(m_file);
}

void Download::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged(m_url);
}

bool Download::run()
{
    const QString scheme = QUrl(m_url).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        m_errorString = tr("Unsupported address %1: only http and https are loaded").arg(urlForLog(m_url));
        qCDebug(lcDownload) << "Can't run download." << m_errorString;
        return false;
    }
    if (!_openFiles())
        return false;
    retry();
    return true;
}

QByteArray Download::_entry(const char *suffix) const
{
    return QFile::encodeName(QFileInfo(m_file).fileName() + QLatin1String(suffix));
}

bool Download::_openFiles()
{
    if (m_folderFd < 0) {
        const QString folder = QFileInfo(m_file).absolutePath();
        m_folderFd = openFolder(folder);
        if (m_folderFd < 0) {
            m_errorString = tr("Can't open %1").arg(folder);
            qCWarning(lcDownload) << "Can't run download. Folder" << folder
                                  << "cannot be opened:" << std::strerror(errno);
            return false;
        }
    }
    const QString partial = m_file + QLatin1String(kPartialSuffix);
    if (!m_data) {
        m_data = openReadWrite(m_folderFd, partial, this);
        if (!m_data) {
            m_errorString = tr("Can't open %1").arg(partial);
            qCDebug(lcDownload) << "Can't run download. File" << m_file << "is not created";
            return false;
        }
    }
    if (!m_checkSum) {
        m_checkSum = openReadWrite(m_folderFd, partial + QLatin1String(kCheckSumSuffix), this);
        if (!m_checkSum) {
            _closeFiles();
            m_errorString = tr("Can't open %1").arg(partial + QLatin1String(kCheckSumSuffix));
            qCDebug(lcDownload) << "Can't run download. CheckSum file" << m_file << "is not created";
            return false;
        }
    }
    return true;
}

bool Download::_filesInPlace() const
{
    return stillAt(m_folderFd, _entry(kPartialSuffix), m_data)
        && stillAt(m_folderFd, _entry(kCheckSumName), m_checkSum);
}

void Download::_verifyOnDisk()
{
    m_blocksDone = 0;
    m_totalSize = -1;
    m_checksum = 0;
    m_checkSum->seek(0);
    m_data->seek(0);
    qint32 storedBlockSize = 0;
    qint64 storedTotal = 0;
    if (!readLittleEndian(m_checkSum, &storedBlockSize) || storedBlockSize != m_blockSize
        || !readLittleEndian(m_checkSum, &storedTotal) || storedTotal < 0)
        return;
    m_totalSize = storedTotal;
    QByteArray block;
    while (!m_checkSum->atEnd()) {
        quint32 stored = 0;
        if (!readLittleEndian(m_checkSum, &stored)) {
            qCDebug(lcDownload) << "Invalid control sum file!";
            break;
        }
        block = m_data->read(m_blockSize);
        // Only the last block of the file may be short.
        if (block.isEmpty() || (block.size() < m_blockSize && _offset() + block.size() != m_totalSize))
            break;
        const quint32 value = VantelSDK::VUtils::crc32_1byte(block.constData(), block.size(), m_checksum);
        if (value != stored)
            break;
        m_checksum = value;
        ++m_blocksDone;
    }
}

void Download::_truncateToVerified()
{
    const qint64 header = m_blocksDone > 0 ? kHeaderSize : 0;
    const qint64 checkSumPosition = 4 * m_blocksDone + header;
    const qint64 dataPosition = _offset();
    qCDebug(lcDownload).nospace() << "Seek pos: (ControlSum: " << checkSumPosition << ", Download: " << dataPosition
                                  << ")";
    // Only a real change: ext4 writes a file out at its close once it was truncated to nothing.
    if (m_checkSum->size() != checkSumPosition)
        m_checkSum->resize(checkSumPosition);
    if (m_data->size() != dataPosition)
        m_data->resize(dataPosition);
    m_checkSum->seek(checkSumPosition);
    m_data->seek(dataPosition);
    _restartChain();
}

void Download::_restartChain()
{
    m_filled = 0;
    m_running = m_checksum;
}

void Download::_dropUnverified()
{
    // Bytes of a block that did not arrive whole are not described by the chain.
    if (m_data && m_data->size() > _offset())
        m_data->resize(_offset());
    _restartChain();
}

void Download::retry()
{
    if (m_ended || m_paused || !m_data || !m_checkSum)
        return;
    if (!_filesInPlace()) {
        // Something else took the place of the partial files: they are made again, and what they
        // held is verified anew.
        qCWarning(lcDownload) << "The partial files of" << m_file << "were replaced; opening them again";
        _closeFiles();
        if (!_openFiles()) {
            _failLocally(m_errorString);
            return;
        }
        m_verified = false;
    }
    ++m_attempts;
    const int blockSize = configuredBlockSize();
    _restartChain();
    m_firstWrite = false;
    m_speedCounter = 0;
    m_rejected = false;
    // What this object wrote is on disk exactly as its chain says, so the disk is read once;
    // a new block size discards the chain.
    if (!m_verified || blockSize != m_blockSize) {
        const bool earlierRun = !m_verified;
        m_blockSize = blockSize;
        _verifyOnDisk();
        m_verified = true;
        if (earlierRun && m_blocksDone > 0) {
            // Data of an earlier run: resumed by the version they belong to, when it is known.
            _readVersion();
            if (m_version.ifRange().isEmpty() && (!m_reuse.resumeUnvalidated || !m_reuse.kept.isEmpty())) {
                qCInfo(lcDownload) << "Partial data of" << m_file
                                   << "name no version of the server's file; starting over";
                m_blocksDone = 0;
                m_checksum = 0;
                m_totalSize = -1;
            }
        }
        if (m_blocksDone > 0 && !m_reuse.kept.isEmpty()) {
            qCInfo(lcDownload) << "Resuming the partial data of" << m_file << "instead of confirming the kept file";
            m_reuse.kept = HttpValidator();
        }
    }
    qCDebug(lcDownload).nospace() << "Download begin! totalSize:" << m_totalSize << ", blockNumber:" << m_blocksDone
                                  << " fflushBlockSize:" << m_blockSize << ".";
    if (m_blocksDone > 0 && m_totalSize >= 0 && _offset() >= m_totalSize) {
        qCDebug(lcDownload) << "Already loaded by crc32!";
        m_data->resize(m_totalSize);
        _complete();
        return;
    }
    _truncateToVerified();

    auto *reply = new HttpGet(QUrl(m_url), this);
    m_conditional = false;
    m_notModified = false;
    if (m_blocksDone > 0) {
        const QByteArray range = QByteArray::number(_offset()) + '-' + QByteArray::number(m_totalSize);
        const QByteArray ifRange = m_version.ifRange();
        qCDebug(lcDownload).noquote() << "Server range request " + QString::fromLatin1(range)
                + (ifRange.isEmpty() ? QString() : " if still " + QString::fromLatin1(ifRange));
        reply->setRange(_offset(), m_totalSize);
        if (!ifRange.isEmpty())
            reply->setRawHeader("If-Range", ifRange);
    } else if (m_reuse.kept.canConfirm()) {
        m_conditional = true;
        qCDebug(lcDownload).noquote() << "Asking for" << urlForLog(m_url) << "only if it is no longer"
                                      << QString::fromLatin1(m_reuse.kept.ifChangedValue());
        reply->setRawHeader(m_reuse.kept.ifChangedName(), m_reuse.kept.ifChangedValue());
    }

    if (!m_networkTimer) {
        m_networkTimer = new QTimer(this);
        m_networkTimer->setSingleShot(true);
        connect(m_networkTimer, &QTimer::timeout, this, &Download::_onNetworkTimeout);
        m_speedTimer = new QTimer(this);
        m_speedTimer->setSingleShot(true);
        connect(m_speedTimer, &QTimer::timeout, this, &Download::_onSpeedTimeout);
        m_stallTimer = new QTimer(this);
        m_stallTimer->setSingleShot(true);
        connect(m_stallTimer, &QTimer::timeout, this, [this] { _setTransferState(TransferState::Stalled); });
    }
    m_lastError = QNetworkReply::NoError;
    m_reply = reply;
    connect(reply, &HttpGet::headersReceived, this, &Download::_onMetaData);
    connect(reply, &HttpGet::dataReceived, this, &Download::_onData);
    connect(reply, &HttpGet::received, this, &Download::_onReceived);
    connect(reply, &HttpGet::finished, this, &Download::_onReplyFinished);
    reply->start();
    // A new attempt of a stalled download stays stalled until data come. The stall timer starts
    // first: with equal delays it still fires before the network timer.
    if (m_transferState == TransferState::Idle)
        _setTransferState(TransferState::Starting);
    if (m_transferState != TransferState::Stalled)
        m_stallTimer->start(stallNoticeDelay());
    m_networkTimer->start(VantelSDK::VApplication::instance().configManager()->cdnNetworkTimeout());
    m_speedTimer->start(kSpeedIntervalMs);
}

void Download::_setTransferState(TransferState state)
{
    if (m_transferState == state)
        return;
    m_transferState = state;
    if (state == TransferState::Stalled)
        qCInfo(lcDownload).noquote() << "No data from" << urlForLog(m_url) << "for a while; waiting and trying again";
    emit transferStateChanged(state);
}

void Download::_waitWithoutData()
{
    if (m_stallTimer)
        m_stallTimer->stop();
    _setTransferState(TransferState::Stalled);
}

void Download::_reject(QNetworkReply::NetworkError error, const QString &why)
{
    qCWarning(lcDownload).noquote() << "Refused answer for" << urlForLog(m_url) + ":" << why;
    m_rejected = true;
    m_lastError = error;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    _waitWithoutData();
}

void Download::_onMetaData()
{
    HttpGet *reply = m_reply;
    if (!reply || m_rejected || m_firstWrite)
        return;
    const int status = reply->statusCode();
    if (status == 0)
        return;
    if (m_conditional && status == 304) {
        m_notModified = true;
        return;
    }
    bool lengthKnown = false;
    const QByteArray lengthText = reply->rawHeader("Content-Length");
    const qint64 length = lengthText.toLongLong(&lengthKnown);
    if (m_blocksDone > 0 && status == 206) {
        static const QRegularExpression rangeRe(QStringLiteral("^bytes (\\d+)-(\\d+)/(\\d+)$"));
        const auto match = rangeRe.match(QString::fromLatin1(reply->rawHeader("Content-Range").trimmed()));
        if (!match.hasMatch()) {
            _reject(QNetworkReply::ProtocolFailure, QStringLiteral("206 without a usable Content-Range"));
            return;
        }
        if (match.captured(3).toLongLong() != m_totalSize) {
            // The file changed on the server: what is on disk belongs to another version.
            _startOver();
            _reject(QNetworkReply::ProtocolFailure, QStringLiteral("the file's size changed; starting over"));
            return;
        }
        if (m_version.differsFrom(validatorOf(reply))) {
            // A server that ignored If-Range.
            _startOver();
            _reject(QNetworkReply::ProtocolFailure,
                    QStringLiteral("the range is of another version of the file; starting over"));
            return;
        }
        if (match.captured(1).toLongLong() != _offset()) {
            _reject(QNetworkReply::ProtocolFailure,
                    QStringLiteral("the range starts at %1, not at %2").arg(match.captured(1)).arg(_offset()));
            return;
        }
        return;
    }
    if (status != 200) {
        _reject(errorForStatus(status), QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    if (!lengthKnown || length < 0) {
        _reject(QNetworkReply::ProtocolFailure, QStringLiteral("no Content-Length"));
        return;
    }
    if (m_blocksDone > 0) {
        if (!m_version.ifRange().isEmpty()) {
            qCInfo(lcDownload).noquote() << "The whole of" << urlForLog(m_url)
                                         << "came for a range of the version its partial data belong to"
                                         << "(it has changed, or the server serves no ranges); starting over";
        } else {
            QString headers;
            const auto pairs = reply->rawHeaderPairs();
            for (const auto &pair : pairs)
                headers += QString::fromLatin1(pair.first + ": " + pair.second + "; ");
            qCDebug(lcDownload).noquote() << "Download server not accept ranges!" << headers;
        }
        m_speedCounter = 0;
        m_totalSize = length;
        _startOver();
    }
    m_totalSize = length;
    m_version = validatorOf(reply);
    if (m_conditional)
        qCDebug(lcDownload).noquote() << urlForLog(m_url)
                                      << "changed on the server; the new version replaces the kept file";
    // From here on the download brings the server's current file.
    m_conditional = false;
    m_reuse.kept = HttpValidator();
}

void Download::_startOver()
{
    m_blocksDone = 0;
    m_checksum = 0;
    _truncateToVerified();
}

void Download::_onData(const char *data, qint64 size)
{
    if (!m_reply || m_rejected || m_ended || m_notModified)
        return;
    if (m_totalSize < 0)
        _onMetaData();
    if (m_rejected || m_notModified)
        return;
    if (_offset() + m_filled + size > m_totalSize) {
        _reject(QNetworkReply::ProtocolFailure, QStringLiteral("more data than the announced size"));
        return;
    }
    m_speedCounter += size;
    // From libcurl's receive buffer to the file: the only copy of the stream in user space.
    while (size > 0) {
        const int n = int(std::min<qint64>(size, m_blockSize - m_filled));
        if (!_writePiece(data, n))
            return;
        data += n;
        size -= n;
        if (m_filled == m_blockSize && !_completeBlock())
            return;
    }
}

bool Download::_writePiece(const char *data, int size)
{
    const int fault = VantelSDK::FaultPoints::armed()
        ? VantelSDK::FaultPoints::fault(VantelSDK::FaultPoints::Operation::Write, m_file + QLatin1String(kPartialSuffix))
        : 0;
    if (fault != 0 || !writeAt(m_data->handle(), data, size, _offset() + m_filled)) {
        _onWriteFailed("132", fault != 0 ? fault : errno);
        return false;
    }
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::DownloadWrite, m_file);
    m_running = VantelSDK::VUtils::crc32_1byte(data, size, m_running);
    m_filled += size;
    return true;
}

// The block's bytes are all in the file: its chain value (and, with block 0, the header) follows.
bool Download::_completeBlock()
{
    if (!m_firstWrite) {
        m_firstWrite = true;
        m_attempts = 0;
    }
    const int checkSum = m_checkSum->handle();
    if (m_blocksDone == 0) {
        // The version first: a chain on disk always has the version file of its answer.
        if (!_writeVersion())
            return false;
        if (!writeLittleEndianAt(checkSum, qint32(m_blockSize), 0)) {
            _onWriteFailed("138", errno);
            return false;
        }
        if (!writeLittleEndianAt(checkSum, qint64(m_totalSize), 4)) {
            _onWriteFailed("140", errno);
            return false;
        }
    }
    if (!writeLittleEndianAt(checkSum, m_running, kHeaderSize + 4 * m_blocksDone)) {
        _onWriteFailed("146", errno);
        return false;
    }
    m_checksum = m_running;
    ++m_blocksDone;
    m_filled = 0;
    return true;
}

void Download::_onReceived()
{
    if (!m_reply || m_rejected || m_ended)
        return;
    m_networkTimer->start(VantelSDK::VApplication::instance().configManager()->cdnNetworkTimeout());
    m_stallTimer->start(stallNoticeDelay());
    _setTransferState(TransferState::Receiving);
    emit progress(_offset() + m_filled, m_totalSize);
}

bool Download::_writeVersion()
{
    const QByteArray name = _entry(kVersionName);
    // No version file of an earlier answer may stay beside data it does not describe.
    const bool written = m_version.isEmpty()
        ? removeOwn(m_folderFd, name)
        : writeOwnFile(m_folderFd, name, _entry(kVersionTemporaryName),
                       QJsonDocument(m_version.toJson()).toJson(QJsonDocument::Compact));
    if (written)
        return true;
    const int error = errno;
    m_failedForSpace = DiskFull::isNoSpace(error);
    _onWriteFailed("version", m_file + QLatin1String(kVersionName), QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

void Download::_readVersion()
{
    m_version = HttpValidator();
    QByteArray data;
    if (readOwnFile(m_folderFd, _entry(kVersionName), kMaxVersionFileSize, &data))
        m_version = HttpValidator::fromJson(QJsonDocument::fromJson(data).object());
}

void Download::_removePartialFiles()
{
    if (m_folderFd < 0)
        return;
    for (const char *suffix : {kPartialSuffix, kCheckSumName, kVersionName, kVersionTemporaryName})
        removeOwn(m_folderFd, _entry(suffix));
}

void Download::_onWriteFailed(const char *which, int error)
{
    m_failedForSpace = DiskFull::isNoSpace(error);
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    if (reason.isEmpty())
        reason = tr("only part of the data could be written (is the disk full?)");
    _onWriteFailed(which, m_file + QLatin1String(kPartialSuffix), reason);
}

void Download::_onWriteFailed(const char *which, const QString &name, const QString &reason)
{
    qCWarning(lcDownload).noquote() << "Save to disk error: " + QLatin1String(which) << "at block" << m_blocksDone
                                    << reason;
    _endAttempt();
    // The chain keeps only the blocks that are wholly on disk.
    _truncateToVerified();
    _failLocally(tr("Can't write %1: %2").arg(name, reason));
}

void Download::_onReplyFinished()
{
    HttpGet *reply = m_reply;
    if (!reply || m_rejected || m_ended)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        m_lastError = reply->error();
        qCDebug(lcDownload).noquote() << "Retry " + QString::number(m_attempts) + " finish with error: "
                                             + VantelSDK::loggedError(reply->error(), reply->errorString());
        _waitWithoutData();
        return; // the network timer decides
    }
    if (m_notModified) {
        _completeUnchanged();
        return;
    }
    if (m_totalSize < 0)
        _onMetaData();
    if (m_rejected || m_ended)
        return;
    qCDebug(lcDownload) << "Save reply tail " << m_filled;
    // Only the file's last block may be short: a tail that does not end the file is dropped.
    if (m_filled > 0 && _offset() + m_filled == m_totalSize && !_completeBlock())
        return;
    if (_offset() < m_totalSize || m_data->size() != m_totalSize) {
        m_lastError = QNetworkReply::ProtocolFailure;
        qCWarning(lcDownload) << "Reply ended at" << m_data->size() << "of" << m_totalSize << "bytes; retrying";
        _waitWithoutData();
        return; // an incomplete file is never finished; the network timer starts the next attempt
    }
    _complete();
}

void Download::_complete()
{
    struct stat written {};
    const bool known = m_data && ::fstat(m_data->handle(), &written) == 0;
    _endAttempt();
    _closeFiles();
    const QString partial = m_file + QLatin1String(kPartialSuffix);
    const QByteArray partialName = _entry(kPartialSuffix);
    struct stat entry {};
    if (!known || !isRegularEntry(m_folderFd, partialName, &entry) || entry.st_dev != written.st_dev
        || entry.st_ino != written.st_ino) {
        // What would be renamed is not the file this download wrote.
        qCWarning(lcDownload) << partial << "was replaced during the download";
        removeOwn(m_folderFd, partialName);
        _failLocally(tr("%1 was replaced during the download").arg(partial));
        return;
    }
    // renameat(2) replaces an existing target (a link there as a link) in one step.
    if (::renameat(m_folderFd, partialName.constData(), m_folderFd, _entry("").constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        qCWarning(lcDownload) << "Can't rename" << partial << "to" << m_file << reason;
        _failLocally(tr("Can't rename %1 to %2: %3").arg(partial, m_file, reason));
        return;
    }
    for (const char *suffix : {kCheckSumName, kVersionName, kVersionTemporaryName})
        removeOwn(m_folderFd, _entry(suffix));
    m_finishedDevice = qint64(written.st_dev);
    m_finishedInode = qint64(written.st_ino);
    m_ended = true;
    m_transferState = TransferState::Idle; // the pool forgets an ended download
    qCDebug(lcDownload) << "Result crc: " << m_checksum;
    emit progress(m_totalSize, m_totalSize);
    emit downloadFinished();
}

void Download::_completeUnchanged()
{
    struct stat target {};
    const bool gone = m_folderFd < 0 || !isRegularEntry(m_folderFd, _entry(""), &target);
    // A server may confirm an older version than the kept one (its date is earlier than the one
    // asked with), or a 304 may name no version at all: only a 304 that names the kept version, and
    // no other, confirms it.
    if (gone || !m_reuse.kept.isConfirmedBy(validatorOf(m_reply))) {
        if (gone)
            qCWarning(lcDownload) << "The kept" << m_file << "is gone; downloading it again";
        else
            qCWarning(lcDownload).noquote() << urlForLog(m_url) << "answered 304 with the validators of another version"
                                            << "than the kept" << m_file + "; downloading it again";
        _endAttempt();
        m_reuse.kept = HttpValidator();
        emit retryLoad();
        return;
    }
    m_version = m_reuse.kept;
    _endAttempt();
    _closeFiles();
    _removePartialFiles();
    m_ended = true;
    m_transferState = TransferState::Idle; // the pool forgets an ended download
    m_unchanged = true;
    m_finishedDevice = qint64(target.st_dev);
    m_finishedInode = qint64(target.st_ino);
    qCDebug(lcDownload).noquote() << urlForLog(m_url) << "is unchanged on the server; the kept file stays";
    emit progress(qint64(target.st_size), qint64(target.st_size));
    emit downloadFinished();
}

void Download::_failLocally(const QString &text)
{
    _endAttempt();
    _closeFiles();
    m_ended = true;
    m_transferState = TransferState::Idle; // the pool forgets an ended download
    m_errorString = text;
    emit downloadError(QNetworkReply::UnknownContentError);
}

void Download::_onNetworkTimeout()
{
    qCDebug(lcDownload) << "Download timer timeout!";
    const QNetworkReply::NetworkError error =
        m_lastError != QNetworkReply::NoError ? m_lastError
        : m_reply && m_reply->error() != QNetworkReply::NoError ? m_reply->error()
                                                                 : QNetworkReply::TimeoutError;
    _endAttempt();
    if (m_conditional) {
        // The kept file could not be confirmed: it is downloaded as any other.
        qCInfo(lcDownload).noquote() << "No answer confirmed the kept" << m_file + ";" << urlForLog(m_url)
                                     << "is downloaded again";
        m_conditional = false;
        m_reuse.kept = HttpValidator();
    }
    if (m_attempts < VantelSDK::VApplication::instance().configManager()->cdnTryLoadCount()) {
        emit retryLoad();
        return;
    }
    _closeFiles();
    // The verified blocks stay for the next start to resume from; that one learns whether the
    // server still has their version.
    if (m_blocksDone == 0)
        _removePartialFiles();
    m_ended = true;
    m_transferState = TransferState::Idle; // the pool forgets an ended download
    emit downloadError(error);
}

void Download::_onSpeedTimeout()
{
    if (m_speedCounter <= 0)
        return;
    emit downloadSpeed(double(m_speedCounter) * 0.5);
    m_speedCounter = 0;
    m_speedTimer->start(kSpeedIntervalMs);
}

void Download::_endAttempt()
{
    if (m_networkTimer) {
        m_networkTimer->stop();
        m_speedTimer->stop();
        m_stallTimer->stop();
    }
    if (HttpGet *reply = m_reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_reply = nullptr;
    _dropUnverified();
}

void Download::abort()
{
    _endAttempt();
    _closeFiles();
    m_ended = true;
    m_transferState = TransferState::Idle; // the pool forgets an ended download
}

void Download::pause()
{
    if (m_ended || m_paused)
        return;
    m_paused = true;
    if (!m_data)
        return; // not started yet: run() begins the transfer once resumed
    if (!m_firstWrite && m_attempts > 0)
        --m_attempts;
    _endAttempt();
    m_speedCounter = 0;
    emit downloadSpeed(0);
    _setTransferState(TransferState::Idle);
}

void Download::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    if (!m_ended && m_data)
        retry();
}

void Download::_closeFiles()
{
    if (m_data) {
        m_data->close();
        delete m_data;
        m_data = nullptr;
    }
    if (m_checkSum) {
        m_checkSum->close();
        delete m_checkSum;
        m_checkSum = nullptr;
    }
}

} // namespace Vantel
