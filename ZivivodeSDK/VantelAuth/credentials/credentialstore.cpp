#include "credentialstore.h"

#include "credentials/secretservicecredentialstore.h"

namespace VantelSDK {

namespace {

CredentialStore *replacement = nullptr;

} // namespace

CredentialStore::~CredentialStore() = default;

CredentialStore *CredentialStore::current()
{
    if (replacement)
        return replacement;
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
