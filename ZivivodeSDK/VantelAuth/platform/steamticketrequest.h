#pragma once

#include "steam_api/steamcallbacks.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>

namespace VantelSDK {

// One Steam authentication session ticket for the signed-in Steam user. Holds the Steam API from
// construction to destruction (the holds are counted, so a session replacing another keeps Steam
// initialised), pumps the client's callbacks every 100 ms while a ticket is awaited, and ends each
// start() with exactly one of `received` (the ticket as lower-case hexadecimal text, also handed to
// the settings store) or `failed` (no client, a result other than OK, or no answer within 15 s);
// the pump stops either way. The ticket itself never reaches a log line. GUI thread only.
class SteamTicketRequest : public QObject
{
    Q_OBJECT

public:
    static constexpr int PumpIntervalMs = 100;
    static constexpr int TimeoutMs = 15000;
    static constexpr int TicketBufferSize = 1024;

    explicit SteamTicketRequest(QObject *parent = nullptr);
    ~SteamTicketRequest() override;

    // Whether the constructor's SteamAPI_Init succeeded.
    bool isInitialised() const { return m_initialised; }
    // Asks for a ticket. Without a Steam user interface it fails at once, with no timer; false then.
    bool start();
    bool isRunning() const { return m_pump.isActive(); }

    // The signed-in user's display name (UTF-8 in the client), empty without a client.
    static QString personaName();

signals:
    void received(const QString &ticketHex);
    // `message` is the user's text; `clientRunning` is false when no Steam client was there.
    void failed(const QString &message, bool clientRunning);

private:
    void onTicketResponse(GetAuthSessionTicketResponse_t *response);
    void stop();

    QTimer m_pump;
    QTimer m_timeout;
    std::array<unsigned char, TicketBufferSize> m_buffer{};
    std::uint32_t m_ticketLength = 0;
    std::uint32_t m_ticketHandle = 0;
    bool m_initialised = false;
    SteamApi::MemberCallback<SteamTicketRequest, GetAuthSessionTicketResponse_t> m_callback;
};

} // namespace VantelSDK
