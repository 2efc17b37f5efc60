#pragma once

#include "zivivodeapp_export.h"

#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QTranslator;

// The launcher's interface languages: the fixed table of 20 languages, the subset the project
// offers, and two translators per offered language (core texts from
// "translations/core/zivivode_<code>.qm", interface texts from "translations/gui/zivivode_<code>.qm",
// relative to the working folder). Qt's own texts (standard buttons, the file and message dialogs,
// the edit menus) follow the language too: Qt's catalogs of the language from Qt's translation
// folder, then "translations/qt/qt_<code>.qm" for what those lack. Missing translation files leave
// the source texts in place.
class ZIVIVODEAPP_EXPORT LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    // The locale name of the current language ("de_DE"): numbers and sizes are written in its form.
    Q_PROPERTY(QString localeName READ currentLocaleName NOTIFY codeChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY rtlChanged)
    // Always empty: QML appends it to every translated text, so that a language switch
    // re-evaluates them all.
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY emptyStringChanged)

public:
    explicit LanguageManager(QObject *parent = nullptr);

    QString code() const { return m_code; }
    QString currentLocaleName() const { return localeName(m_code); }
    bool rtl() const { return m_rtl; }
    QString emptyString() const { return QString(); }

    // One map per offered language, by native name: "name" and "code".
    Q_INVOKABLE QVariantList languageList() const;

    // Replaces the offered languages with `codes` (each read as text).
    void setLanguages(const QVariantList &codes);
    bool isLanguageAvailable(const QString &code) const;
    // The default language for the system locale: its code when offered, else "en".
    QString systemLanguage() const;
    QString systemLanguage(const QLocale &locale) const;
    // The code at `index` of the table; empty outside it.
    QString codeAt(int index) const;
    // Switches the application's language; a code without translators falls back to "en".
    void setLanguage(const QString &code);

    // The locale name of the table, e.g. "ru_RU"; "en_EN" for "en" and for every unknown code.
    static QString localeName(const QString &code);
    // The locale of that name: how the language writes numbers.
    static QLocale locale(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void codeChanged(QString code);
    void rtlChanged(bool rtl);
    void emptyStringChanged(QString s);

private:
    using TranslatorPair = QPair<QTranslator *, QTranslator *>; // core, interface

    void addTranslators(const QString &code);
    void loadAndInstall(const QString &code);
    // Qt's catalogs of `code`, loaded on first use; none for English (Qt's source language) and
    // for codes outside the table.
    const QList<QTranslator *> &qtTranslators(const QString &code);

    QList<QPair<QString, QString>> m_languages; // native name, code
    QStringList m_rtlCodes;
    QMap<QString, TranslatorPair> m_translators;
    QMap<QString, QList<QTranslator *>> m_qtTranslators;
    QMap<QString, QString> m_nativeNames;
    QString m_code;
    bool m_rtl = false;
    QMap<int, QString> m_indexTable;
    QString m_installedCode; // whose translators are installed; none when empty
};
