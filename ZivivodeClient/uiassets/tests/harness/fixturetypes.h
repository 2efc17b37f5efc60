#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml>

// Test fixtures for the registered QML types that the documents under test use and whose real
// classes are not built yet. Never compiled into the product.

// Stands in for ShadowMode of module "Vantel.ui": only its error enumeration is visible to QML.
class FixtureShadowMode : public QObject
{
    Q_OBJECT
public:
    enum Error {
        NoError,
        NetworkError,
        EmptyGameExecutableFileName,
        NotFoundGameExecutableFile,
        NotExecutableFile,
        UnknownError
    };
    Q_ENUM(Error)
};

// Stands in for VImageCacher of module "VantelSDK": an existing local file "loads" at once (as a
// cache hit), anything else does not. Requests are recorded for the tests.
class FixtureImageCacher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void getSource(const QString &url, bool force);

    static QStringList requests;

signals:
    void fileLoaded(const QString &path);
    void fileNotLoaded();
};

// Stands in for ZivivodeUpdater of module "VAntel.ui": records the calls of its documents; tests
// drive it by invoking its signals. Every instance is listed while it exists.
class FixtureZivivodeUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(double remainingSize READ remainingSize NOTIFY remainingSizeChanged)
    Q_PROPERTY(double loadingSpeed READ loadingSpeed NOTIFY loadingSpeedChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
public:
    explicit FixtureZivivodeUpdater(QObject *parent = nullptr);
    ~FixtureZivivodeUpdater() override;

    int progress() const { return 0; }
    double remainingSize() const { return 0; }
    double loadingSpeed() const { return 0; }
    QString phase() const { return QString(); }

    Q_INVOKABLE void checkUpdates() { calls << QStringLiteral("checkUpdates"); }
    Q_INVOKABLE void setFromDravo() { calls << QStringLiteral("setFromDravo"); }

    QStringList calls;
    static QList<FixtureZivivodeUpdater *> instances;

signals:
    void checkingFinished(bool needUpdate);
    void finished();
    void progressChanged(int progress);
    void remainingSizeChanged(double remainingSize);
    void loadingSpeedChanged(double loadingSpeed);
    void phaseChanged(const QString &phase);
    void error(const QString &errorStr);
    void aboutClose();
};

// Stands in for NewsPicker of module "VAntel.ui": records its set-up and calls in `log` (one
// line a call, across instances); tests answer through deliver() and fail().
class FixtureNewsPicker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString newsId MEMBER m_newsId NOTIFY newsId_changed)
    Q_PROPERTY(QString locale MEMBER m_locale NOTIFY locale_changed)
    Q_PROPERTY(QObject *newsModel MEMBER m_newsModel NOTIFY newsModel_changed)
    Q_PROPERTY(QVariantMap news MEMBER m_news NOTIFY news_changed)
public:
    explicit FixtureNewsPicker(QObject *parent = nullptr);
    ~FixtureNewsPicker() override;

    Q_INVOKABLE void loadOneNews();
    Q_INVOKABLE QString errorMessage() const { return m_error; }
    Q_INVOKABLE void setUrlsManager(QObject *urlsManager);
    Q_INVOKABLE void abort();

    void deliver(const QVariantMap &news);
    void fail(const QString &message);
    QObject *newsModel() const { return m_newsModel; }

    static QStringList log;
    static QList<FixtureNewsPicker *> instances;

signals:
    void newsId_changed();
    void locale_changed();
    void newsModel_changed();
    void news_changed();
    void loaded();
    void failed(QString errorMessage);

private:
    QString m_newsId;
    QString m_locale = QStringLiteral("en");
    QObject *m_newsModel = nullptr;
    QVariantMap m_news;
    QString m_error;
};

// Stands in for SceneRenderer of module "VAntel.ui", attached to items: every window answers
// `software` alike, true (the harness draws with the software back end or Mesa's llvmpipe) until
// a test says otherwise.
class FixtureSceneRenderer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool software READ software NOTIFY softwareChanged)
public:
    explicit FixtureSceneRenderer(QObject *attachee);
    ~FixtureSceneRenderer() override;

    bool software() const { return s_software; }
    static void setSoftware(bool software);

    static FixtureSceneRenderer *qmlAttachedProperties(QObject *object) { return new FixtureSceneRenderer(object); }

signals:
    void softwareChanged();

private:
    static bool s_software;
    static QList<FixtureSceneRenderer *> s_instances;
};

QML_DECLARE_TYPEINFO(FixtureSceneRenderer, QML_HAS_ATTACHED_PROPERTIES)

// Bases of the QML fixtures for the members whose names begin with a capital letter, which
// QML itself cannot declare (module "ZivivodeTestFixtures").
class FixtureHubBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool GameProcessIsActive READ gameProcessIsActive WRITE setGameProcessIsActive
                   NOTIFY GameProcessIsActiveChanged)
public:
    using QObject::QObject;
    bool gameProcessIsActive() const { return m_gameProcessIsActive; }
    void setGameProcessIsActive(bool active);

signals:
    void GameProcessIsActiveChanged(bool active);

private:
    bool m_gameProcessIsActive = false;
};

class FixtureAuthBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *CurrentSession READ currentSession WRITE setCurrentSession NOTIFY currentSessionChanged)
    // Its change signal carries the list, as the real one does.
    Q_PROPERTY(QVariantList socialProviders READ socialProviders WRITE setSocialProviders
                   NOTIFY socialProvidersChanged)
public:
    using QObject::QObject;
    QObject *currentSession() const { return m_session; }
    void setCurrentSession(QObject *session);
    QVariantList socialProviders() const { return m_providers; }
    void setSocialProviders(const QVariantList &providers);

signals:
    void currentSessionChanged();
    void socialProvidersChanged(const QVariantList &socialProviders);

private:
    QObject *m_session = nullptr;
    QVariantList m_providers;
};

// Enumerations of the shell's registered types with the same names and values: ZivivodeType
// (the hub's load actions), DeepLink (link types), PathController (folder-check results),
// GamePageDownloader (page load errors) and GameType.
class FixtureZivivodeType : public QObject
{
    Q_OBJECT
public:
    enum ACTION_TYPE { NONE = 0, INSTALLING = 1, UPDATING = 2, REPAIRING = 3 };
    Q_ENUM(ACTION_TYPE)
    enum RepairNeed { RepairNotNeeded = 0, RepairAdvised = 1, RepairRequired = 2 };
    Q_ENUM(RepairNeed)
    enum RepairCause { NoRepairCause = 0, FilesNotPutBack = 1, StoppedBeforeItEnded = 2, JournalNotTrusted = 3,
                       FolderNotLockable = 4, EndedWhileWritingWholeGame = 5 };
    Q_ENUM(RepairCause)
};

class FixtureDeepLink : public QObject
{
    Q_OBJECT
public:
    enum LINK_TYPE { LINK_EMPTY = 0, LINK_GAME_WINDOW = 1, LINK_NEWS_WINDOW = 2, LINK_ONE_NEWS_WINDOW = 3, LINK_CHANGE_GAME = 4 };
    Q_ENUM(LINK_TYPE)
};

class FixturePathControllerType : public QObject
{
    Q_OBJECT
public:
    enum PathControllerError { NoError = 0, DirIsNotEmptyError = 1, AdministratorPermissionsError = 2 };
    Q_ENUM(PathControllerError)
};

class FixtureGamePageDownloader : public QObject
{
    Q_OBJECT
public:
    enum Error { NoError = 0, AlreadyInProgress = 1, UrlIsEmpty = 2, PubIdIsEmpty = 3, IndexHtmlNotFound = 4,
                 NetworkError = 5, CantCreateFile = 6 };
    Q_ENUM(Error)
};

class FixtureGameType : public QObject
{
    Q_OBJECT
public:
    enum Type { PC = 0, Web = 1 };
    Q_ENUM(Type)
};


// Registers the fixture types under the module names the documents import. Safe to call again.
void registerFixtureTypes();
