#include "patching/signaturescontroller.h"

#include "patching/digest.h"
#include "patching/rsyncfilelayer.h"
#include "patching/fileops.h"
#include "patching/patchrulekeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

#include <vector>

Q_LOGGING_CATEGORY(lcSignaturesController, "SignaturesController")

namespace Vantel {

namespace {

constexpr qint64 kHashChunk = 1024 * 1024;

const char *opensslName(QCryptographicHash::Algorithm algorithm)
{
    switch (algorithm) {
    case QCryptographicHash::Md5: return "MD5";
    case QCryptographicHash::Sha1: return "SHA1";
    case QCryptographicHash::Sha224: return "SHA224";
    case QCryptographicHash::Sha256: return "SHA256";
    case QCryptographicHash::Sha384: return "SHA384";
    case QCryptographicHash::Sha512: return "SHA512";
    case QCryptographicHash::Sha3_224: return "SHA3-224";
    case QCryptographicHash::Sha3_256: return "SHA3-256";
    case QCryptographicHash::Sha3_384: return "SHA3-384";
    case QCryptographicHash::Sha3_512: return "SHA3-512";
    default: return nullptr;
    }
}

QByteArray opensslDigest(QFile &file, const char *name)
{
    Digest digest(name);
    if (!digest.isValid())
        return QByteArray();
    std::vector<char> buffer(static_cast<size_t>(kHashChunk));
    for (;;) {
        const qint64 got = file.read(buffer.data(), kHashChunk);
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        digest.update(buffer.data(), size_t(got));
    }
    return digest.result();
}

} // namespace

SignaturesController::SignaturesController(QObject *parent)
    : QObject(parent)
{
}

SignaturesController::~SignaturesController() = default;

QByteArray SignaturesController::calculateCheckSum(const QString &filePath,
                                                   QCryptographicHash::Algorithm algorithm)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    if (const char *name = opensslName(algorithm))
        return opensslDigest(file, name);

    QCryptographicHash hash(algorithm);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return QByteArray();
    return hash.result();
}

void SignaturesController::createSignatures(const QString &binariesFolderPath,
                                            const QString &signaturesFolderPath,
                                            const PROGRESS_CALLBACK &progress)
{
    QDir().mkpath(signaturesFolderPath);
    const QString binariesRoot = QDir::cleanPath(QFileInfo(binariesFolderPath).absoluteFilePath());
    const QString signaturesRoot =
        QDir::cleanPath(QFileInfo(signaturesFolderPath).absoluteFilePath());
    const QStringList files = FileOps::listFiles(binariesRoot);

    QJsonArray entries;
    for (int i = 0; i < files.size(); ++i) {
        const QString &filePath = files.at(i);
        const QString relativePath = filePath.mid(binariesRoot.length());
        const QString signaturePath = signaturesRoot + relativePath;
        for (const QString &path : {filePath, signaturePath}) {
            if (isLongPath(path))
                qCWarning(lcSignaturesController).noquote() << longPathWarning(path);
        }
        if (!_createSignatureFile(filePath, signaturePath)) {
            const QString message = QStringLiteral("Can't create signature file ") + signaturePath;
            qCWarning(lcSignaturesController).noquote() << message;
            emit createSignError(message);
        }

        const QByteArray digest = calculateCheckSum(filePath, QCryptographicHash::Sha512);
        QJsonObject entry;
        entry.insert(PatchRuleKeys::kRelativePath, relativePath);
        entry.insert(QStringLiteral("suffix"), QFileInfo(filePath).suffix());
        entry.insert(PatchRuleKeys::kSha512, digest.isEmpty()
                         ? QJsonValue(QJsonValue::Null)
                         : QJsonValue(QString::fromLatin1(digest.toHex())));
        entries.append(entry);
        if (progress)
            progress(double(i) / files.size() * 100.0);
    }

    QSaveFile index(signaturesRoot + QStringLiteral("/signatures.json"));
    bool written = index.open(QIODevice::WriteOnly);
    if (written) {
        index.write(QJsonDocument(entries).toJson(QJsonDocument::Indented));
        written = index.commit();
    }
    if (!written) {
        const QString message =
            QStringLiteral("Can't create signatures file in ") + signaturesFolderPath;
        qCDebug(lcSignaturesController).noquote() << message;
        emit createSignError(message);
    }
    if (progress)
        progress(100.0);
    emit finished();
}

bool SignaturesController::_createSignatureFile(const QString &filePath,
                                                const QString &signaturePath)
{
    QDir().mkpath(QFileInfo(signaturePath).absolutePath());
    // A signature left by an earlier run would describe another build: always sign afresh.
    if (QFileInfo(signaturePath).isFile())
        QFile::remove(signaturePath);
    return rsyncSignatureFile(filePath, signaturePath);
}

} // namespace Vantel
