#include "shadowmode/shadowmode.h"

#include "shadowmode/gamesteamexecutablefilerequesterhttp.h"
#include "shadowmode/steamgamechecker.h"
#include "os/childprocess.h"
#include "os/startenvironment.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>

Q_LOGGING_CATEGORY(lcShadowMode, "ShadowMode")

namespace ZivivodeUtils {

ShadowMode::ShadowMode(const QString &steamAppId, const QString &gamesListUrl, QObject *parent)
    : QObject(parent)
    , m_gamesListUrl(gamesListUrl)
    , m_steamAppId(steamAppId)
    , m_requester(std::make_unique<GameSteamExecutableFileRequesterHttp>(gamesListUrl))
    , m_checker(std::make_unique<Vantel::SteamGameChecker>())
{
}

ShadowMode::ShadowMode(const QString &steamAppId, std::unique_ptr<IGameSteamExecutableFileRequester> requester,
                       std::unique_ptr<Vantel::IGameChecker> checker, QObject *parent)
    : QObject(parent)
    , m_steamAppId(steamAppId)
    , m_requester(std::move(requester))
    , m_checker(std::move(checker))
{
}

ShadowMode::~ShadowMode() = default;

ShadowMode::Error ShadowMode::init()
{
    m_executable = QFileInfo();
    m_requester->setSteamAppId(m_steamAppId);
    const ExecutableFileRequestResult answer = m_requester->request();
    if (answer.networkError) {
        qCCritical(lcShadowMode) << "A network connection error occurred. Init failed";
        return NetworkError;
    }
    const QString name = answer.executableFileName;
    if (name.isEmpty()) {
        qCCritical(lcShadowMode) << "The executable file of the game is not defined. Init failed";
        return EmptyGameExecutableFileName;
    }
    // The games list comes from the network: its name may only point inside the game's folder.
    if (!Vantel::SteamGameChecker::staysInsideFolder(name)) {
        qCCritical(lcShadowMode).noquote().nospace() << "The defined executable file leaves the game's folder. Init failed"
                                           << "\n File: " << name;
        return NotExecutableFile;
    }

    m_checker->setGame(m_steamAppId.toLongLong(), name);
    const Vantel::ExecutableFileCheck check = m_checker->executableFile();
    m_executable = QFileInfo(check.path);
    if (check.path.isEmpty() || !m_executable.exists()) {
        qCCritical(lcShadowMode).noquote().nospace() << "The executable file of the game was not found. Init failed"
                                           << "\n File: " << check.path;
        return NotFoundGameExecutableFile;
    }
    if (!m_executable.isFile() || !m_executable.isExecutable()) {
        qCCritical(lcShadowMode).noquote().nospace() << "The defined executable file is not executable. Init failed"
                                           << "\n File: " << check.path;
        return NotExecutableFile;
    }
    return NoError;
}

bool ShadowMode::startGame(const QStringList &arguments)
{
    m_executable.refresh();
    if (m_executable.filePath().isEmpty() || !m_executable.isFile() || !m_executable.isExecutable())
        return false;
    const QString path = m_executable.absoluteFilePath();
    qCInfo(lcShadowMode).noquote().nospace() << "Start Game" << "\nGame path: " << path << "\nArgs: " << arguments.join(QLatin1Char(' '));
    return startProcess(path, arguments);
}

bool ShadowMode::startProcess(const QString &program, const QStringList &arguments)
{
    VantelSDK::ChildProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    VantelSDK::StartEnvironment::applyTo(process);
    return process.startDetached();
}

} // namespace ZivivodeUtils
