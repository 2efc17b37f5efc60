/*
 * Gets a session ticket from the Steam client and hands it on as hexadecimal text. start() asks
 * for the ticket and runs two timers: one pumps Steam's callbacks, which is how onTicketResponse
 * gets called, the other limits the wait. The running pump also marks that a ticket is awaited, so
 * each outcome stops both timers before its signal is emitted.
 */
#include "steamticketrequest.h"

#include "steam_api/steamuser.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

namespace VantelSDK {

namespace {

Q_LOGGING_CATEGORY(lcSteamTicket, "VantelSDK.Auth.SteamTicketRequest")

QString ticketFailure()
{
    return QCoreApplication::translate("VantelSDK::SteamSession", "Check Steam client started");
}

} // namespace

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
        qCWarning(lcSteamTicket) << "No session ticket from the Steam client within" << TimeoutMs << "ms";
        emit failed(ticketFailure(), true);
    });
}

SteamTicketRequest::~SteamTicketRequest()
{
    stop();
    // Only a successful SteamAPI_Init is paired with a shutdown, which keeps the count of holds
    // balanced.
    if (m_initialised)
        SteamAPI_Shutdown();
}

bool SteamTicketRequest::start()
{
    const SteamApi::User *user = SteamApi::user();
    if (!user) {
        qCCritical(lcSteamTicket) << "Steam SDK isn't enabled.";
        // With a direct connection the slots of failed run before start() returns false.
        emit failed(QCoreApplication::translate("VantelSDK::SteamSession", "Check steam client is running"), false);
        return false;
    }
    // Clears what an earlier start() left, as the buffer and length are reused.
    m_buffer.fill(0);
    m_ticketLength = 0;
    m_pump.start();
    m_timeout.start();
    // The client fills the buffer and length here, but the ticket counts only once the response
    // with this handle reports OK.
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
    // Stopped before emitting, so a slot may call start() again without its new timers being
    // stopped here.
    stop();
    if (response->result != SteamApi::ResultOK) {
        emit failed(ticketFailure(), true);
        return;
    }
    // Keeps the copy inside the buffer: a reported length of 1500 would be cut to 1024. Each byte
    // becomes two hex digits, so 240 bytes give 480 characters.
    const std::uint32_t length = std::min<std::uint32_t>(m_ticketLength, TicketBufferSize);
    const QByteArray bytes(reinterpret_cast<const char *>(m_buffer.data()), static_cast<int>(length));
    const QString ticketHex = QString::fromLatin1(bytes.toHex());
    VApplication::instance().settingsManager()->setSteamSessionticket(ticketHex);
    qCDebug(lcSteamTicket) << "Steam session ticket received," << length << "bytes";
    emit received(ticketHex);
}

} // namespace VantelSDK
