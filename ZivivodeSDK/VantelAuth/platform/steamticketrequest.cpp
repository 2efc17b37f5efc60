#include "steamticketrequest.h"

#include "steam_api/steamuser.h"

#include <algorithm>

namespace VantelSDK {

SteamTicketRequest::SteamTicketRequest(QObject *parent)
    : QObject(parent)
    , m_initialised(SteamAPI_Init())
    , m_callback(this, &SteamTicketRequest::onTicketResponse)
{
    m_pump.setInterval(PumpIntervalMs);
    connect(&m_pump, &QTimer::timeout, this, [] { SteamAPI_RunCallbacks(); });
    m_timeout.setSingleShot(true);
    m_timeout.setTimerType(Qt::PreciseTimer);
    m_timeout.setInterval(TimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        stop();
        emit failed();
    });
}

SteamTicketRequest::~SteamTicketRequest()
{
    stop();
    if (m_initialised)
        SteamAPI_Shutdown();
}

bool SteamTicketRequest::start()
{
    const SteamApi::User *user = SteamApi::user();
    if (!user)
        return false;
    m_buffer.fill(0);
    m_ticketLength = 0;
    m_pump.start();
    m_timeout.start();
    m_ticketHandle = user->getAuthSessionTicket(m_buffer.data(), TicketBufferSize, &m_ticketLength);
    return true;
}

QString SteamTicketRequest::personaName()
{
    const SteamApi::Friends *friends = SteamApi::friends();
    return friends ? QString::fromStdString(friends->getPersonaName()) : QString();
}

void SteamTicketRequest::stop()
{
    m_pump.stop();
    m_timeout.stop();
}

void SteamTicketRequest::onTicketResponse(GetAuthSessionTicketResponse_t *response)
{
    // Another ticket of the process, or one this request no longer waits for.
    if (!m_pump.isActive() || response->authTicket != m_ticketHandle)
        return;
    stop();
    if (response->result != SteamApi::ResultOK) {
        emit failed();
        return;
    }
    const std::uint32_t length = std::min<std::uint32_t>(m_ticketLength, TicketBufferSize);
    const QByteArray bytes(reinterpret_cast<const char *>(m_buffer.data()), static_cast<int>(length));
    emit received(QString::fromLatin1(bytes.toHex()));
}

} // namespace VantelSDK
