#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The texts that the launcher's own log statements write, read from its source code: the string
// literals streamed to (or formatted by) qDebug, qInfo, qWarning, qCritical, qFatal and their
// category forms qCDebug ... qCCritical in C++, and the string arguments of console.log, .debug,
// .info, .warn and .error in QML and JavaScript.
//
// A literal is a message text where the log writes it as it stands: streamed with <<, joined with
// +, inside a parenthesised group or a wrapper (QStringLiteral, QLatin1String, QString, tr, ...), or
// as the format of a call. Literals handed to other calls (map.value("token")) are not.
// Placeholders (%1, printf's %s, ${...}) stand where a value is written, so a literal is cut into
// fragments there. A fragment that ends in a name and a name-value separator (":", "=", or an
// opening quote after a blank) names the value written after it ("token:" << token, "page key
// \"%1\""): that name is not prose and is cut off; what comes before it is a text.
namespace LogStatementTexts {

enum class Language { Cpp, Qml };

struct Text
{
    QString file;
    int line = 0;
    QString text;
};

// The message texts of the log statements in `code`.
QVector<Text> ofCode(const QString &code, Language language, const QString &file = QString());

// The message texts of every C++, QML and JavaScript file under `root`'s ZivivodeSDK,
// ZivivodeClient, partner-sdk and platform folders, leaving out the tests' folders; files are
// named relative to `root`, and those that cannot be read are added to `unreadable`. Symbolic
// links are not followed.
QVector<Text> ofSourceTree(const QString &root, QStringList *unreadable);

// The folders ofSourceTree reads, relative to the root.
QStringList sourceFolders();

} // namespace LogStatementTexts
