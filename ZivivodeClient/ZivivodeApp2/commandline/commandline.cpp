#include "commandline.h"

#include "core/vapplication.h"
#include "os/ownfolder.h"
#include "settings/sdksettings.h"
#include "update/extractor7z.h"
#include "utils/zivivodeutils.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVector>

#include <cstdlib>
#include <cstring>

namespace ZivivodeUtils {

namespace {

struct OptionSpec
{
    const char *name;
    const char *valueName; // nullptr for a switch
    const char *description;
    bool hidden;
};

// In the parser's order.
const OptionSpec optionTable[] = {
    {"scheme", nullptr, "Use scheme option", false},
    {"api_constants", "api_constants file path", "Set custom api_constants file", false},
    {"steam_auto_login", nullptr, "Use steam auto login", false},
    {"mail_auto_login", nullptr, "Use MailRu auto login", false},
    {"dravo_auto_login", nullptr, "Use dravo auto login", false},
    {"sz_pers_id", "MailRu person Id", "Set MailRu person Id", false},
    {"sz_token", "MailRu token", "Set MailRu token", false},
    {"stage", "stage", "Set custom launcher update stage", false},
    {"disable_opacity", nullptr, "Disable UI opacity", false},
    {"server_answer", "file path", "Set custom server answer file", false},
    {"test_unpack", "file path", "Start test unpacking file", false},
    {"game_stage", "game stage", "Set game stage", false},
    {"updated", nullptr, "Used after updating the launcher", false},
    {"fake_region", "region code", "Fake region", false},
    {"lang", "language code", "Set start language", false},
    {"uninstall_all_games", nullptr, "Used for games remove", false},
    {"v_zivivode_shadow_mode", nullptr, "Used for shadow mode", true},
    {"v_steam_app_id", "Steam game application id", "Used for shadow mode", true},
};

QStringList namesOf(const OptionSpec &spec)
{
    const QString name = QString::fromLatin1(spec.name);
    if (spec.hidden)
        return {name};
    return {name, QStringLiteral("vla_") + name};
}

QCommandLineOption makeOption(const OptionSpec &spec)
{
    QCommandLineOption option(namesOf(spec), QString::fromLatin1(spec.description));
    if (spec.valueName)
        option.setValueName(QString::fromLatin1(spec.valueName));
    if (spec.hidden)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Number of leading '-' characters.
int leadingDashes(const QString &text)
{
    int count = 0;
    while (count < text.size() && text.at(count) == QLatin1Char('-'))
        ++count;
    return count;
}

const QRegularExpression &gameArgumentPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^-{1,2}(vla_)?game-?[0-9]*[0-9]=[^=\"]+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The table entry an element names after one or two dashes ("name" or "name=value"); null for
// any other element. Sets `withValue` when the value is attached with '='.
const OptionSpec *optionNamed(const QString &argument, bool &withValue)
{
    const int dashes = leadingDashes(argument);
    if (dashes < 1 || dashes > 2 || argument.size() == dashes)
        return nullptr;
    const QString rest = argument.mid(dashes);
    const QString name = rest.section(QLatin1Char('='), 0, 0);
    withValue = name.size() < rest.size();
    for (const OptionSpec &spec : optionTable) {
        if (namesOf(spec).contains(name))
            return &spec;
    }
    return nullptr;
}

// The elements the parser takes as the launcher's own, read left to right as it reads them: an
// option, and the element after an option that takes a value and has none attached (whatever that
// element is). After "--" the parser takes nothing more. The link after a bare "--scheme" is the
// deep link's, not the games'.
QVector<bool> launcherElements(const QStringList &arguments)
{
    QVector<bool> taken(arguments.size(), false);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--"))
            break;
        bool withValue = false;
        const OptionSpec *spec = optionNamed(arguments.at(i), withValue);
        if (!spec)
            continue;
        taken[i] = true;
        if (withValue || i + 1 >= arguments.size())
            continue;
        if (spec->valueName || (qstrcmp(spec->name, "scheme") == 0 && !arguments.at(i + 1).startsWith(QLatin1Char('-'))))
            taken[++i] = true;
    }
    return taken;
}

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

} // namespace

QVariantMap &launchOptions()
{
    static QVariantMap options;
    return options;
}

bool hasCommandLineFlag(int argc, char **argv, const QString &name)
{
    if (name.isEmpty() || !argv)
        return false;
    const QByteArray wanted = name.toLocal8Bit();
    for (int i = 0; i < argc; ++i) {
        const char *element = argv[i];
        if (!element)
            continue;
        int dashes = 0;
        while (element[dashes] == '-')
            ++dashes;
        if (dashes < 1 || dashes > 2)
            continue;
        if (std::strcmp(element + dashes, wanted.constData()) == 0)
            return true;
    }
    return false;
}

bool hasSteamAutoLoginFlag(int argc, char **argv)
{
    return hasCommandLineFlag(argc, argv, QStringLiteral("steam_auto_login"));
}

bool hasCookieTesselApiFlag(int argc, char **argv)
{
    return hasCommandLineFlag(argc, argv, QStringLiteral("cookie_tessel_api"));
}

bool hasCookieZivivodeApiFlag(int argc, char **argv)
{
    return hasCommandLineFlag(argc, argv, QStringLiteral("cookie_zivivode_api"));
}

bool hasUpdatedFlag(int argc, char **argv)
{
    return hasCommandLineFlag(argc, argv, QStringLiteral("updated"));
}

bool parseGameSpecificArgument(const QString &argument, QMap<qint64, QStringList> &collection)
{
    if (argument.isEmpty())
        return false;
    const int dashes = leadingDashes(argument);
    if (dashes < 1 || dashes > 2)
        return false;

    const int equals = argument.indexOf(QLatin1Char('='), dashes);
    QString key = equals < 0 ? argument.mid(dashes) : argument.mid(dashes, equals - dashes);
    // The pattern that selects these arguments ignores letter case, so the prefix does too:
    // "--GAME7=x" belongs to game 7.
    if (key.startsWith(QLatin1String("vla_game"), Qt::CaseInsensitive))
        key.remove(0, 8);
    else if (key.startsWith(QLatin1String("game"), Qt::CaseInsensitive))
        key.remove(0, 4);

    int start = 0;
    while (start < key.size() && key.at(start).isSpace())
        ++start;
    while (start < key.size() && key.at(start) == QLatin1Char('-'))
        ++start;
    key = key.mid(start);

    QString value = equals < 0 ? QString() : argument.mid(equals + 1);
    value.remove(QLatin1Char('"'));

    bool ok = false;
    qint64 gameNumber = key.toLongLong(&ok);
    if (!ok)
        gameNumber = 0;
    collection[gameNumber].prepend(value);
    return true;
}

bool runArchiveTest(const QString &archivePath)
{
    qCDebug(lcZivivodeUtils) << "Test arc: " << archivePath;
    // The archive is named relative to where the launcher was started, not to the test folder.
    const QString archive = QFileInfo(archivePath).absoluteFilePath();

    const QDir folder(QDir::current().absoluteFilePath(QStringLiteral("test_arc")));
    VantelSDK::OwnFolder::removeTree(folder.absolutePath());
    VantelSDK::OwnFolder::make(folder.absolutePath());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.absolutePath());

    bool success = false;
    {
        Extractor7z extractor;
        extractor.setLogProgress(true);
        extractor.setPaths(archive, folder.absolutePath());
        success = extractor.start();
    }
    qCDebug(lcZivivodeUtils) << "Test finished. Success: " << success;

    QDir::setCurrent(previous);
    VantelSDK::OwnFolder::removeTree(folder.absolutePath());
    return success;
}

void parseCommandLine(const QStringList &arguments, QVariantMap &launchOptions)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const OptionSpec &spec : optionTable)
        parser.addOption(makeOption(spec));
    // Unknown options and missing values are not errors here; help and version are not acted on.
    parser.parse(arguments);

    const auto isSet = [&parser](const char *name) { return parser.isSet(QString::fromLatin1(name)); };
    const auto value = [&parser](const char *name) { return parser.value(QString::fromLatin1(name)); };

    if (isSet("api_constants")) {
        qCInfo(lcZivivodeUtils) << "Use -api_constants flag!";
        launchOptions.insert(QStringLiteral("apiConstantsPath"), value("api_constants"));
    }
    if (isSet("test_unpack")) {
        runArchiveTest(value("test_unpack"));
        std::exit(0);
    }
    if (isSet("uninstall_all_games"))
        launchOptions.insert(QStringLiteral("uninstall_all_games"), true);
    if (isSet("mail_auto_login") && isSet("sz_pers_id") && isSet("sz_token")) {
        qCInfo(lcZivivodeUtils) << "Use --mail_auto_login flag!";
        launchOptions.insert(QStringLiteral("mailRuPersonId"), value("sz_pers_id"));
        launchOptions.insert(QStringLiteral("mailRuToken"), value("sz_token"));
        launchOptions.insert(QStringLiteral("mailRuAutoLogin"), true);
        settings()->setPlatform(QStringLiteral("Mail.ru"));
    }
    if (isSet("dravo_auto_login")) {
        qCInfo(lcZivivodeUtils) << "Use --dravo_auto_login flag!";
        launchOptions.insert(QStringLiteral("dravoAutoLogin"), true);
        settings()->setPlatform(QStringLiteral("Dravo"));
    }
    if (isSet("stage")) {
        qCInfo(lcZivivodeUtils) << "Use custom stage: " << value("stage");
        settings()->setStage(value("stage"));
    }
    if (isSet("disable_opacity")) {
        qCInfo(lcZivivodeUtils) << "Disable UI opacity.";
        settings()->setOpacityEnabled(false);
    }
    if (isSet("server_answer")) {
        qCInfo(lcZivivodeUtils) << "Set custom serverAnswer";
        launchOptions.insert(QStringLiteral("serverAnswerPath"), value("server_answer"));
    }
    if (isSet("game_stage")) {
        qCInfo(lcZivivodeUtils) << "Use custom game stage: " << value("game_stage");
        settings()->setGameStage(value("game_stage"));
    }
    if (isSet("updated"))
        qCInfo(lcZivivodeUtils) << "Using updated flag";
    if (isSet("steam_auto_login")) {
        settings()->setSteamAutoLogin(true);
        settings()->setSteamOverlayState(true);
        settings()->setPlatform(QStringLiteral("Steam"));
    }
    if (isSet("fake_region")) {
        qCDebug(lcZivivodeUtils) << "FACED FAKE REGION OPTION!";
        launchOptions.insert(QStringLiteral("fakeRegion"), value("fake_region"));
        qCDebug(lcZivivodeUtils) << launchOptions.value(QStringLiteral("fakeRegion"));
    }
    if (isSet("lang")) {
        qCDebug(lcZivivodeUtils) << "Use the specified language for the run";
        launchOptions.insert(QStringLiteral("lang"), value("lang"));
        qCDebug(lcZivivodeUtils) << launchOptions.value(QStringLiteral("lang"));
    }
    launchOptions.insert(QStringLiteral("v_zivivode_shadow_mode"), false);
    if (isSet("v_zivivode_shadow_mode")) {
        launchOptions.insert(QStringLiteral("v_zivivode_shadow_mode"), true);
        launchOptions.insert(QStringLiteral("v_steam_app_id"), value("v_steam_app_id"));
    }

    // The launcher's own options and their values never reach a game's command line: exactly what
    // the parser took is removed, so a value (a token) is never read as a game's argument.
    QStringList remaining;
    {
        const QStringList elements = arguments.mid(1);
        const QVector<bool> taken = launcherElements(elements);
        for (int i = 0; i < elements.size(); ++i) {
            if (!taken.at(i))
                remaining << elements.at(i);
        }
    }

    // Game-specific arguments, last to first so that each game's values keep their order.
    QMap<qint64, QStringList> collection;
    for (int i = remaining.size() - 1; i >= 0; --i) {
        const QString argument = remaining.at(i);
        if (!gameArgumentPattern().match(argument).hasMatch())
            continue;
        qCDebug(lcZivivodeUtils) << "Parse " << argument << " as game-specific arg";
        if (parseGameSpecificArgument(argument, collection))
            remaining.removeAt(i);
        else
            qCDebug(lcZivivodeUtils) << "Fail parse game-specific arg";
    }
    QVariantMap gameArguments;
    for (auto it = collection.cbegin(); it != collection.cend(); ++it)
        gameArguments.insert(QString::number(it.key()), it.value());
    launchOptions.insert(QStringLiteral("game_arguments"), gameArguments);

    if (!remaining.isEmpty())
        launchOptions.insert(QStringLiteral("additional_game_arguments"), remaining);
}

} // namespace ZivivodeUtils
