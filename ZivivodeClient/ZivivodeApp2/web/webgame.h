#pragma once

#include "zivivodeapp_export.h"

#include "games/game.h"
#include "web/gamewebconfig.h"

#include <utility>

// A game played in a browser window of its own, with its web configuration.
class ZIVIVODEAPP_EXPORT WebGame : public Game
{
    Q_OBJECT
    Q_PROPERTY(QString termsOfService READ termsOfService CONSTANT)
    Q_PROPERTY(QString privacyPolicy READ privacyPolicy CONSTANT)

public:
    // Every argument after the configuration goes to the Game constructor.
    template <typename... GameArgs>
    explicit WebGame(QSharedPointer<const GameWebConfig> config, GameArgs &&...gameArgs)
        : Game(std::forward<GameArgs>(gameArgs)...)
        , m_config(config ? config : QSharedPointer<const GameWebConfig>::create())
    {
    }

    QString termsOfService() const;
    QString privacyPolicy() const;
    QSharedPointer<const GameWebConfig> config() const { return m_config; }

private:
    QSharedPointer<const GameWebConfig> m_config;
};
