#pragma once

#include "credentials/credentialstore.h"
#include "vantelauth_export.h"

namespace QKeychain {
class Job;
}

namespace VantelSDK {

// Credentials in the Secret Service of the user's session (through qtkeychain): one item per
// target, its service the target and its key "credential", the secret a JSON object
// {"user": ..., "secret": ...}. Each call waits at most `timeoutMs`; without a session bus, with
// a locked keyring or after the time-out the store is unavailable and the call fails. There is no
// fallback to a plain file.
class VANTELAUTH_EXPORT SecretServiceCredentialStore : public CredentialStore
{
public:
    static constexpr int DefaultTimeoutMs = 5000;

    explicit SecretServiceCredentialStore(int timeoutMs = DefaultTimeoutMs);

    bool read(const QString &target, CredentialRecord &record) override;
    bool write(const CredentialRecord &record) override;
    bool remove(const QString &target) override;

private:
    // Starts the job and spins a local event loop (user input excluded) until it has finished or
    // the time-out has passed. The job is released either way.
    bool run(QKeychain::Job *job);

    int m_timeoutMs;
};

} // namespace VantelSDK
