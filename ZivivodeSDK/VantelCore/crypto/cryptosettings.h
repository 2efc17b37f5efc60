#pragma once

#include "vantelcore_export.h"

#include <QSettings>

namespace VantelSDK {

// A QSettings object whose file holds the indented JSON of all its keys, enciphered with Blowfish
// in CFB64 mode (first 16 bytes of the deployment key "crypto_settings_key", zero IV, no padding),
// so the file is exactly as long as the JSON text.
//
// This is obfuscation, not protection: the key ships with every installation and the IV never
// changes, so equal prefixes encipher equally. Never keep secrets in such a file.
//
// The file is rootPath() + the given name, no extension. A write that cannot encipher fails and
// leaves the old file in place (status() becomes AccessError); a file that cannot be read back is
// copied to "<name>.bad" before anything replaces it, and status() becomes FormatError (the store
// starts empty and still saves).
class VANTELCORE_EXPORT CryptoSettings : public QSettings
{
    Q_OBJECT

public:
    explicit CryptoSettings(const QString &fileName, QObject *parent = nullptr);
    ~CryptoSettings() override;

    // The custom format "myFormat", registered once per process (QSettings allows only 16).
    static QSettings::Format format();

    // QSettings' status, and FormatError for every store opened on a file that was set aside
    // before it was saved again (QSettings reads a file once for all its stores, so it tells only
    // the first one).
    QSettings::Status status() const;

private:
    static QString rootPath();

    bool m_setAside = false;
};

} // namespace VantelSDK
