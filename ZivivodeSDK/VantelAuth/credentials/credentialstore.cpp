#include "credentialstore.h"

#include "credentials/secretservicecredentialstore.h"

#include <atomic>

namespace VantelSDK {

namespace {

// Set by tests on the GUI thread, read by the credential queue's thread.
std::atomic<CredentialStore *> replacement{nullptr};

} // namespace

CredentialStore::~CredentialStore() = default;

CredentialStore *CredentialStore::current()
{
    if (CredentialStore *store = replacement.load())
        return store;
    static SecretServiceCredentialStore secretService;
    return &secretService;
}

void CredentialStore::setCurrent(CredentialStore *store)
{
    replacement = store;
}

void CredentialStore::setLastError(int code, const QString &text, bool notFound)
{
    m_lastErrorCode = code;
    m_lastErrorString = text;
    m_notFound = notFound;
}

} // namespace VantelSDK
