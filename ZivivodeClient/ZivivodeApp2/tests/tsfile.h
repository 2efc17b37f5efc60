#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One Qt Linguist source file (.ts) as the translation tests read it.
struct TsMessage
{
    QString context;
    QString source;
    QString type; // of the translation: empty when finished, "unfinished", "vanished", "obsolete"
    bool numerus = false;
    QStringList translations; // one per plural form when numerus
};

struct TsFile
{
    QString language;
    QVector<TsMessage> messages;
    QString error; // empty when the file was read
};

TsFile readTsFile(const QString &path);
