#include "language/languagemanager.h"

#include "logging/sourcetexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTranslator>
#include <QTreeView>
#include <QVariantMap>

#include <algorithm>

Q_LOGGING_CATEGORY(lcLanguageManager, "LanguageManager")

namespace {

struct Language
{
    const char *code;
    const char *nativeName; // UTF-8
    const char *localeName;
};

// Index order matters: codeAt, systemLanguage and the fallback to index 0 read it.
const Language kLanguages[] = {
    {"en", "English", "en_EN"},
    {"ru", "Русский", "ru_RU"},
    {"cn", "简体中文", "zh_CN"},
    {"tw", "繁體中文", "zh_TW"},
    {"fr", "Français", "fr_FR"},
    {"de", "Deutsch", "de_DE"},
    {"it", "Italiano", "it_IT"},
    {"pt", "Português", "pt_PT"},
    {"es", "Español", "es_ES"},
    {"pl", "Polski", "pl_PL"},
    {"cs", "Čeština", "cs_CS"},
    {"ko", "한국어", "ko_KR"},
    {"ar", "العربية", "ar_AE"},
    {"bg", "Български", "bg_BG"},
    {"he", "עברית", "he_HE"},
    {"ja", "日本語", "ja_JA"},
    {"tr", "Türkçe", "tr_TR"},
    {"th", "ไทย", "th_TH"},
    {"vi", "Tiếng Việt", "vi_VI"},
    {"ro", "Română", "ro_RO"},
};
const int kLanguageCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

int candidateIndex(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.script() == QLocale::SimplifiedHanScript ? 2 : 3;
    case QLocale::Czech:
        return 10;
    case QLocale::English:
        return 0;
    case QLocale::French:
        return 4;
    case QLocale::German:
        return 5;
    case QLocale::Italian:
        return 6;
    case QLocale::Korean:
        return 11;
    case QLocale::Polish:
        return 9;
    case QLocale::Portuguese:
        return 7;
    case QLocale::Russian:
        return 1;
    case QLocale::Spanish:
        return 8;
    default:
        return 0;
    }
}

QString translationFile(const char *kind, const QString &code)
{
    return QStringLiteral("translations/%1/zivivode_%2.qm").arg(QLatin1String(kind), code);
}

// The launcher's own translations of Qt's texts, for languages whose Qt catalogs lack them.
QString qtSupplementFile(const QString &code)
{
    return QStringLiteral("translations/qt/qt_%1.qm").arg(code);
}

// A file dialog names the computer in its side bar when it is made and keeps that name through a
// language change: it gets its places again, named in the new language, with room for the names.
void renamePlaces(QFileDialog *dialog)
{
    dialog->setSidebarUrls(dialog->sidebarUrls());
    auto *places = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
    if (!places || !splitter || splitter->count() != 2)
        return;
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.at(0) + sizes.at(1);
    const int wanted = places->sizeHintForColumn(0) + 2 * places->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, places);
    // Sizes come with the first showing; until then the side bar takes what its names want.
    if (total > wanted && sizes.at(0) < wanted)
        splitter->setSizes({wanted, total - wanted});
}

// Widens the dialog, within its screen, until the detail view holds every column whole: Size, Type
// and Date as wide as their titles and entries want, Name at least its title and twenty signs.
void widenForColumns(QFileDialog *dialog, QTreeView *view)
{
    QHeaderView *header = view->header();
    auto *asView = static_cast<QAbstractItemView *>(view);
    int wanted = std::max(header->sectionSizeHint(0), view->fontMetrics().averageCharWidth() * 20);
    for (int i = 1; i < header->count(); ++i) {
        if (!header->isSectionHidden(i))
            wanted += std::max(header->sectionSizeHint(i), asView->sizeHintForColumn(i));
    }
    const int missing = wanted - view->viewport()->width();
    if (missing <= 0)
        return;
    int width = dialog->width() + missing;
    if (QScreen *screen = dialog->screen())
        width = std::min(width, screen->availableGeometry().width());
    if (width > dialog->width())
        dialog->resize(width, dialog->height());
}

// Qt sizes the detail view's columns once, for English texts, wider than the view: Size, Type
// and Date take what their titles and entries need in the current language, Name the rest, and
// the dialog grows to hold them as the folder's entries come in.
void fitColumns(QFileDialog *dialog)
{
    auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view || view->header()->count() < 2)
        return;
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < header->count(); ++i)
        header->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    widenForColumns(dialog, view);
    const char *const connected = "_zivivodeColumnsFitted";
    auto *model = qobject_cast<QFileSystemModel *>(view->model());
    if (model && !dialog->property(connected).toBool()) {
        dialog->setProperty(connected, true);
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, [dialog, view] {
            if (dialog->isVisible())
                widenForColumns(dialog, view);
        }, Qt::QueuedConnection);
    }
}

} // namespace

LanguageManager::LanguageManager(QObject *parent)
    : QObject(parent)
    , m_rtlCodes{QStringLiteral("ar"), QStringLiteral("he")}
{
    for (int i = 0; i < kLanguageCount; ++i) {
        const QString code = QString::fromLatin1(kLanguages[i].code);
        m_indexTable.insert(i, code);
        m_nativeNames.insert(code, QString::fromUtf8(kLanguages[i].nativeName));
    }
    addTranslators(QStringLiteral("en"));
    // File dialogs are made by Qt when first opened: each is fitted as it shows.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(this);
}

bool LanguageManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QFileDialog *>(watched))
            fitColumns(dialog);
    }
    return QObject::eventFilter(watched, event);
}

void LanguageManager::addTranslators(const QString &code)
{
    if (!m_translators.contains(code))
        // The launcher's own texts, which the log writes back in English.
        m_translators.insert(code, TranslatorPair(new VantelSDK::SourceTextTranslator(this),
                                                  new VantelSDK::SourceTextTranslator(this)));
}

QVariantList LanguageManager::languageList() const
{
    QVariantList list;
    for (const auto &language : m_languages) {
        QVariantMap entry;
        entry.insert(QStringLiteral("name"), language.first);
        entry.insert(QStringLiteral("code"), language.second);
        list.append(entry);
    }
    return list;
}

void LanguageManager::setLanguages(const QVariantList &codes)
{
    m_languages.clear();
    for (const QVariant &value : codes) {
        const QString code = value.toString();
        m_languages.append({m_nativeNames.value(code), code});
        addTranslators(code);
    }
    std::sort(m_languages.begin(), m_languages.end());
}

bool LanguageManager::isLanguageAvailable(const QString &code) const
{
    return std::any_of(m_languages.cbegin(), m_languages.cend(),
                       [&code](const QPair<QString, QString> &language) { return language.second == code; });
}

QString LanguageManager::systemLanguage() const
{
    return systemLanguage(QLocale::system());
}

QString LanguageManager::systemLanguage(const QLocale &locale) const
{
    const QString candidate = codeAt(candidateIndex(locale));
    return isLanguageAvailable(candidate) ? candidate : codeAt(0);
}

QString LanguageManager::codeAt(int index) const
{
    return m_indexTable.value(index);
}

const QList<QTranslator *> &LanguageManager::qtTranslators(const QString &code)
{
    auto found = m_qtTranslators.find(code);
    if (found != m_qtTranslators.end())
        return *found;

    // Qt's texts reach the log too (a reply's or a file's error): it writes them back in English.
    QList<QTranslator *> translators;
    const auto load = [this, &translators](const QLocale &locale, const QString &catalog, const QString &folder) {
        auto *translator = new VantelSDK::SourceTextTranslator(this);
        if (translator->load(locale, catalog, QStringLiteral("_"), folder)) {
            translators.append(translator);
            return true;
        }
        delete translator;
        return false;
    };
    const QLocale language = locale(code);
    if (language.language() != QLocale::English) {
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        // The widgets' dialogs, message boxes and standard buttons; a few languages have only
        // Qt's older single catalog. Then the dialogs and menus of Qt Quick's controls.
        if (!load(language, QStringLiteral("qtbase"), folder))
            load(language, QStringLiteral("qt"), folder);
        load(language, QStringLiteral("qtquickcontrols"), folder);
        auto *supplement = new VantelSDK::SourceTextTranslator(this);
        if (supplement->load(qtSupplementFile(code)))
            translators.append(supplement);
        else
            delete supplement;
    }
    return *m_qtTranslators.insert(code, translators);
}

void LanguageManager::loadAndInstall(const QString &code)
{
    const TranslatorPair pair = m_translators.value(code);
    // The previous language goes first: a text the new language lacks must fall back to the
    // source text, not stay in the language the user left.
    if (!m_installedCode.isEmpty()) {
        const TranslatorPair previous = m_translators.value(m_installedCode);
        QCoreApplication::removeTranslator(previous.second);
        QCoreApplication::removeTranslator(previous.first);
        for (QTranslator *translator : m_qtTranslators.value(m_installedCode))
            QCoreApplication::removeTranslator(translator);
    }
    const bool gui = pair.second->load(translationFile("gui", code));
    qCInfo(lcLanguageManager).noquote() << "Load gui translations " + QString::number(gui ? 1 : 0);
    const bool core = pair.first->load(translationFile("core", code));
    qCInfo(lcLanguageManager).noquote() << "Load core translations " + QString::number(core ? 1 : 0);

    // Qt's texts, behind the launcher's own (which are installed last and so looked at first).
    QStringList qtFiles;
    for (QTranslator *translator : qtTranslators(code)) {
        QCoreApplication::installTranslator(translator);
        qtFiles << QFileInfo(translator->filePath()).fileName();
    }
    qCInfo(lcLanguageManager).noquote() << "Load Qt translations: "
            + (qtFiles.isEmpty() ? QStringLiteral("none") : qtFiles.join(QLatin1Char(' ')));
    QCoreApplication::installTranslator(pair.first);
    QCoreApplication::installTranslator(pair.second);
    m_installedCode = code;

    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
            renamePlaces(dialog);
            fitColumns(dialog);
        }
    }
}

void LanguageManager::setLanguage(const QString &code)
{
    qCInfo(lcLanguageManager).noquote() << "Set application language: " + code;
    m_code = code;
    if (code.isEmpty() || !m_translators.contains(code)) {
        qCInfo(lcLanguageManager) << "Use default language: en";
        loadAndInstall(QStringLiteral("en"));
        m_code = codeAt(0);
    } else {
        loadAndInstall(code);
    }
    m_rtl = m_rtlCodes.contains(m_code);
    emit codeChanged(m_code);
    emit rtlChanged(m_rtl);
    emit emptyStringChanged(QString());
}

QString LanguageManager::localeName(const QString &code)
{
    for (const Language &language : kLanguages) {
        if (code == QLatin1String(language.code))
            return QString::fromLatin1(language.localeName);
    }
    return QStringLiteral("en_EN");
}

QLocale LanguageManager::locale(const QString &code)
{
    return QLocale(localeName(code));
}
