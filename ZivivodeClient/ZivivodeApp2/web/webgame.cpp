/*
 * Gives a game's legal links as text, empty when the configured URL has no host.
 */
#include "web/webgame.h"

QString WebGame::termsOfService() const
{
    return m_config->termsOfUse.host().isEmpty() ? QString() : m_config->termsOfUse.toString();
}

QString WebGame::privacyPolicy() const
{
    return m_config->privacyPolicy.host().isEmpty() ? QString() : m_config->privacyPolicy.toString();
}
