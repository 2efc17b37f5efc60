#include "cryptosettings.h"

#include "config/deploymentsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcCryptoSettings, "CryptoSettings")

namespace {

constexpr int kKeyLength = 16;  // Blowfish's default key length in OpenSSL
constexpr int kMaxBackups = 10;

void logCryptoError()
{
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    qCCritical(lcCryptoSettings) << "Crypto error" << text;
}

// Blowfish lives in OpenSSL 3's legacy provider; loading a provider explicitly stops the implicit
// load of the default one, so both are loaded, once, for the whole process.
void loadProviders()
{
    static const bool loaded = [] {
        const bool legacy = OSSL_PROVIDER_load(nullptr, "legacy") != nullptr;
        if (!legacy)
            logCryptoError();
        const bool defaults = OSSL_PROVIDER_load(nullptr, "default") != nullptr;
        if (!defaults)
            logCryptoError();
        return legacy && defaults;
    }();
    Q_UNUSED(loaded)
}

// One pass of Blowfish CFB64 over the whole input; false when the library refuses.
bool cipher(bool encrypt, const QByteArray &in, QByteArray *out)
{
    loadProviders();
    unsigned char key[kKeyLength] = {};
    const QByteArray configured = DeploymentSettings::value(QStringLiteral("crypto_settings_key")).toUtf8();
    memcpy(key, configured.constData(), static_cast<size_t>(qMin(configured.size(), kKeyLength)));

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray result(in.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    auto *dst = reinterpret_cast<unsigned char *>(result.data());
    const auto *src = reinterpret_cast<const unsigned char *>(in.constData());
    int written = 0;
    int tail = 0;
    bool ok = ctx != nullptr;
    if (ok) {
        ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_bf_cfb64(), nullptr, key, nullptr) == 1
                     : EVP_DecryptInit_ex(ctx.get(), EVP_bf_cfb64(), nullptr, key, nullptr) == 1;
    }
    if (ok) {
        ok = encrypt ? EVP_EncryptUpdate(ctx.get(), dst, &written, src, in.size()) == 1
                     : EVP_DecryptUpdate(ctx.get(), dst, &written, src, in.size()) == 1;
    }
    if (ok) {
        ok = encrypt ? EVP_EncryptFinal_ex(ctx.get(), dst + written, &tail) == 1
                     : EVP_DecryptFinal_ex(ctx.get(), dst + written, &tail) == 1;
    }
    OPENSSL_cleanse(key, sizeof key);
    if (!ok) {
        logCryptoError();
        OPENSSL_cleanse(result.data(), static_cast<size_t>(result.size()));
        return false;
    }
    result.truncate(written + tail);
    *out = result;
    return true;
}

// Files that were set aside as unreadable and not saved since. QSettings reads a file once for
// all the stores open on it, so only the first store sees the read fail.
QMutex setAsideMutex;
QSet<QString> setAsideFiles;

QString deviceFile(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? QFileInfo(file->fileName()).absoluteFilePath() : QString();
}

void markSetAside(const QIODevice &device, bool setAside)
{
    const QString path = deviceFile(device);
    if (path.isEmpty())
        return;
    QMutexLocker lock(&setAsideMutex);
    if (setAside)
        setAsideFiles.insert(path);
    else
        setAsideFiles.remove(path);
}

bool sameContent(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == data.size() && file.readAll() == data;
}

// Keeps a copy of a file that could not be read back, before QSettings replaces it.
void keepBackup(const QIODevice &device, const QByteArray &data)
{
    const auto *file = qobject_cast<const QFile *>(&device);
    if (!file)
        return;
    const QString base = file->fileName() + QStringLiteral(".bad");
    QString target;
    for (int i = 0; i < kMaxBackups && target.isEmpty(); ++i) {
        const QString candidate = i == 0 ? base : base + QLatin1Char('.') + QString::number(i);
        if (!QFileInfo::exists(candidate))
            target = candidate;
        else if (sameContent(candidate, data))
            return;
    }
    if (target.isEmpty())
        target = base + QLatin1Char('.') + QString::number(kMaxBackups - 1);
    QSaveFile backup(target);
    if (backup.open(QIODevice::WriteOnly) && backup.write(data) == data.size() && backup.commit())
        qCWarning(lcCryptoSettings) << "Unreadable settings file kept as" << target;
    else
        qCCritical(lcCryptoSettings) << "Cannot keep a copy of the unreadable settings file as" << target;
}

bool readCryptoFile(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray data = device.readAll();
    markSetAside(device, false);
    if (data.isEmpty())
        return true;
    QByteArray plain;
    bool readable = cipher(false, data, &plain);
    if (readable) {
        const QJsonDocument doc = QJsonDocument::fromJson(plain);
        readable = doc.isObject();
        if (readable)
            map = doc.object().toVariantMap();
        OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.size()));
    }
    if (readable)
        return true;
    // The store starts empty and its next save replaces the file; status() tells the caller
    // (QSettings::FormatError) that what it held was set aside.
    keepBackup(device, data);
    markSetAside(device, true);
    return false;
}

bool writeCryptoFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    QByteArray plain = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Indented);
    QByteArray enciphered;
    const bool ok = cipher(true, plain, &enciphered);
    OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.size()));
    // On failure QSettings discards the new file and keeps the old one.
    if (!ok || device.write(enciphered) != enciphered.size())
        return false;
    markSetAside(device, false);
    return true;
}

} // namespace

QSettings::Format CryptoSettings::format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("myFormat"), readCryptoFile, writeCryptoFile, Qt::CaseSensitive);
    return registered;
}

CryptoSettings::CryptoSettings(const QString &fileName, QObject *parent)
    : QSettings(rootPath() + fileName, format(), parent)
{
    QMutexLocker lock(&setAsideMutex);
    m_setAside = setAsideFiles.contains(QFileInfo(QSettings::fileName()).absoluteFilePath());
}

QSettings::Status CryptoSettings::status() const
{
    const QSettings::Status status = QSettings::status();
    return status == NoError && m_setAside ? FormatError : status;
}

CryptoSettings::~CryptoSettings() = default;

QString CryptoSettings::rootPath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(path);
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace VantelSDK
