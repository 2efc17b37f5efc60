#include "download/download.h"

#include "download/blockwriter.h"
#include "download/httpget.h"

#include "core/vapplication.h"
#include "os/vutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Vantel {

Q_LOGGING_CATEGORY(lcDownload, "Download")

namespace {

const char kPartialSuffix[] = "_download";
const char kCheckSumSuffix[] = ".cs";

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

template <typename T>
bool readLittleEndian(QFile *file, T *value)
{
    T stored;
    if (file->read(reinterpret_cast<char *>(&stored), sizeof stored) != qint64(sizeof stored))
        return false;
    *value = qFromLittleEndian(stored);
    return true;
}

QFile *openReadWrite(const QString &path, QObject *parent)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    auto *file = new QFile(path, parent);
    // Unbuffered: every write reaches the system at once, so a short write is seen where it happens.
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        delete file;
        return nullptr;
    }
    return file;
}

int configuredBlockSize()
{
    const int size = VantelSDK::VApplication::instance().configManager()->cdnBlockSize();
    return size > 0 ? size : Download::kDefaultBlockSize;
}

} // namespace

Download::Download(QObject *parent)
    : QObject(parent)
    , m_writer(std::make_unique<BlockWriter>(this, [this] { _onBufferFreed(); }, [this] { _onWriteFailed(); }))
{
    connect(this, &Download::retryLoad, this, &Download::retry, Qt::DirectConnection);
}

Download::~Download()
{
    abort();
}

QString Download::file() const { return m_file; }
QString Download::url() const { return m_url; }
QString Download::errorString() const { return m_errorString; }

QString Download::urlForLog(const QString &url)
{
    return QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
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
    const QString partial = m_file + QLatin1String(kPartialSuffix);
    if (!m_data) {
        m_data = openReadWrite(partial, this);
        if (!m_data) {
            m_errorString = tr("Can't open %1").arg(partial);
            qCDebug(lcDownload) << "Can't run download. File" << m_file << "is not created";
            return false;
        }
    }
    if (m_checkSum) {
        retry();
        return true;
    }
    m_checkSum = openReadWrite(partial + QLatin1String(kCheckSumSuffix), this);
    if (!m_checkSum) {
        _closeFiles();
        m_errorString = tr("Can't open %1").arg(partial + QLatin1String(kCheckSumSuffix));
        qCDebug(lcDownload) << "Can't run download. CheckSum file" << m_file << "is not created";
        return false;
    }
    retry();
    return true;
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
    // Enough buffers for the largest piece libcurl hands over at once, and a few blocks in flight.
    const int buffers = std::max(4, int(HttpGet::kBufferSize / m_blockSize) + 2);
    m_writer->reset(m_data->handle(), m_checkSum->handle(), m_blockSize, buffers, m_totalSize, m_blocksDone,
                    m_checksum);
    m_writerReady = true;
}

void Download::_settle()
{
    if (m_block) {
        m_writer->giveBack(m_block);
        m_block = nullptr;
    }
    m_filled = 0;
    if (!m_writerReady)
        return;
    m_writer->drain();
    m_blocksDone = m_writer->blocksDone();
    m_checksum = m_writer->checksum();
}

void Download::retry()
{
    if (m_ended || m_paused || !m_data || !m_checkSum)
        return;
    ++m_attempts;
    const int blockSize = configuredBlockSize();
    _settle();
    m_firstWrite = false;
    m_speedCounter = 0;
    m_rejected = false;
    m_held = false;
    // What this object wrote is on disk exactly as its chain says, so the disk is read once;
    // a new block size discards the chain.
    if (!m_verified || blockSize != m_blockSize) {
        m_blockSize = blockSize;
        _verifyOnDisk();
        m_verified = true;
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
    if (m_blocksDone > 0) {
        const QByteArray range = QByteArray::number(_offset()) + '-' + QByteArray::number(m_totalSize);
        qCDebug(lcDownload).noquote() << "Server range request " + QString::fromLatin1(range);
        reply->setRange(_offset(), m_totalSize);
    }

    if (!m_networkTimer) {
        m_networkTimer = new QTimer(this);
        m_networkTimer->setSingleShot(true);
        connect(m_networkTimer, &QTimer::timeout, this, &Download::_onNetworkTimeout);
        m_speedTimer = new QTimer(this);
        m_speedTimer->setSingleShot(true);
        connect(m_speedTimer, &QTimer::timeout, this, &Download::_onSpeedTimeout);
    }
    m_lastError = QNetworkReply::NoError;
    m_reply = reply;
    connect(reply, &HttpGet::headersReceived, this, &Download::_onMetaData);
    connect(reply, &HttpGet::dataReceived, this, &Download::_onData);
    connect(reply, &HttpGet::received, this, &Download::_onReceived);
    connect(reply, &HttpGet::finished, this, &Download::_onReplyFinished);
    reply->start();
    m_networkTimer->start(VantelSDK::VApplication::instance().configManager()->cdnNetworkTimeout());
    m_speedTimer->start(kSpeedIntervalMs);
}

void Download::_reject(QNetworkReply::NetworkError error, const QString &why)
{
    qCWarning(lcDownload).noquote() << "Refused answer for" << urlForLog(m_url) + ":" << why;
    m_rejected = true;
    m_lastError = error;
    if (m_block) {
        m_writer->giveBack(m_block);
        m_block = nullptr;
    }
    m_filled = 0;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void Download::_onMetaData()
{
    HttpGet *reply = m_reply;
    if (!reply || m_rejected || m_firstWrite)
        return;
    const int status = reply->statusCode();
    if (status == 0)
        return;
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
            m_blocksDone = 0;
            m_checksum = 0;
            _truncateToVerified();
            _reject(QNetworkReply::ProtocolFailure, QStringLiteral("the file's size changed; starting over"));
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
        QString headers;
        const auto pairs = reply->rawHeaderPairs();
        for (const auto &pair : pairs)
            headers += QString::fromLatin1(pair.first + ": " + pair.second + "; ");
        qCDebug(lcDownload).noquote() << "Download server not accept ranges!" << headers;
        m_blocksDone = 0;
        m_checksum = 0;
        m_speedCounter = 0;
        m_totalSize = length;
        _truncateToVerified();
    }
    m_totalSize = length;
    m_writer->setTotalSize(length);
}

void Download::_onData(const char *data, qint64 size)
{
    if (!m_reply || m_rejected || m_ended)
        return;
    if (m_totalSize < 0)
        _onMetaData();
    if (m_rejected)
        return;
    if (m_writer->hasFailed()) {
        _onWriteFailed();
        return;
    }
    if (_offset() + m_filled + size > m_totalSize) {
        _reject(QNetworkReply::ProtocolFailure, QStringLiteral("more data than the announced size"));
        return;
    }
    // The piece is taken whole or not at all: while the writer is behind, the socket waits.
    const qint64 room = m_block ? m_blockSize - m_filled : 0;
    const int buffers = size > room ? int((size - room + m_blockSize - 1) / m_blockSize) : 0;
    if (buffers > 0 && !m_writer->hasFree(buffers) && buffers + (m_block ? 1 : 0) <= m_writer->bufferCount()) {
        m_held = true;
        m_reply->holdDelivery();
        return;
    }
    m_speedCounter += size;
    // From the receive buffer into the block: the only copy of the stream in user space.
    while (size > 0) {
        if (!m_block && !(m_block = m_writer->takeBuffer())) {
            // A piece larger than the free buffers can ever take: the writer catches up first.
            m_writer->drain();
            m_block = m_writer->takeBuffer();
        }
        const qint64 n = std::min<qint64>(size, m_blockSize - m_filled);
        std::memcpy(m_block + m_filled, data, size_t(n));
        m_filled += int(n);
        data += n;
        size -= n;
        if (m_filled == m_blockSize)
            _queueBlock();
    }
}

void Download::_onBufferFreed()
{
    if (m_held && m_reply && !m_ended) {
        m_held = false;
        m_reply->resumeDelivery();
    }
}

void Download::_onReceived()
{
    if (!m_reply || m_rejected || m_ended)
        return;
    m_networkTimer->start(VantelSDK::VApplication::instance().configManager()->cdnNetworkTimeout());
    emit progress(_offset() + m_filled, m_totalSize);
}

void Download::_queueBlock()
{
    if (!m_firstWrite) {
        m_firstWrite = true;
        m_attempts = 0;
    }
    m_writer->queue(m_block, m_filled);
    m_block = nullptr;
    m_filled = 0;
    ++m_blocksDone;
}

void Download::_onWriteFailed()
{
    if (m_ended || !m_writerReady)
        return;
    _endAttempt();
    const QString failure = m_writer->failure();
    const QString code = failure.section(QLatin1Char(' '), 0, 0);
    QString reason = failure.section(QLatin1Char(' '), 1);
    if (reason.isEmpty())
        reason = tr("only part of the data could be written (is the disk full?)");
    qCWarning(lcDownload).noquote() << "Save to disk error: " + code << "at block" << m_blocksDone << reason;
    // The chain keeps only the blocks that are wholly on disk.
    _truncateToVerified();
    _failLocally(tr("Can't write %1: %2").arg(m_data->fileName(), reason));
}

void Download::_onReplyFinished()
{
    HttpGet *reply = m_reply;
    if (!reply || m_rejected || m_ended)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        m_lastError = reply->error();
        qCDebug(lcDownload).noquote() << "Retry " + QString::number(m_attempts) + " finish with error: "
                                             + reply->errorString();
        return; // the network timer decides
    }
    if (m_totalSize < 0)
        _onMetaData();
    if (m_rejected || m_ended)
        return;
    qCDebug(lcDownload) << "Save reply tail " << m_filled;
    // Only the file's last block may be short: a tail that does not end the file is dropped.
    if (m_filled > 0 && _offset() + m_filled == m_totalSize)
        _queueBlock();
    _settle();
    if (m_writer->hasFailed()) {
        _onWriteFailed();
        return;
    }
    if (_offset() < m_totalSize || m_data->size() != m_totalSize) {
        m_lastError = QNetworkReply::ProtocolFailure;
        qCWarning(lcDownload) << "Reply ended at" << m_data->size() << "of" << m_totalSize << "bytes; retrying";
        return; // an incomplete file is never finished; the network timer starts the next attempt
    }
    _complete();
}

void Download::_complete()
{
    _endAttempt();
    _closeFiles();
    const QString partial = m_file + QLatin1String(kPartialSuffix);
    // rename(2) replaces an existing target in one step.
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(m_file).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        qCWarning(lcDownload) << "Can't rename" << partial << "to" << m_file << reason;
        _failLocally(tr("Can't rename %1 to %2: %3").arg(partial, m_file, reason));
        return;
    }
    QFile::remove(partial + QLatin1String(kCheckSumSuffix));
    m_ended = true;
    qCDebug(lcDownload) << "Result crc: " << m_checksum;
    emit progress(m_totalSize, m_totalSize);
    emit downloadFinished();
}

void Download::_failLocally(const QString &text)
{
    _endAttempt();
    _closeFiles();
    m_ended = true;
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
    if (m_attempts < VantelSDK::VApplication::instance().configManager()->cdnTryLoadCount()) {
        emit retryLoad();
        return;
    }
    _closeFiles();
    const QString partial = m_file + QLatin1String(kPartialSuffix);
    QFile::remove(partial);
    QFile::remove(partial + QLatin1String(kCheckSumSuffix));
    m_ended = true;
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
    }
    if (HttpGet *reply = m_reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_reply = nullptr;
    m_held = false;
    // Every handed-over block is on disk (or dropped after a failed write) from here on.
    _settle();
}

void Download::abort()
{
    _endAttempt();
    _closeFiles();
    m_ended = true;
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
