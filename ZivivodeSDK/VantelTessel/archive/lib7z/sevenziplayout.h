#pragma once

#include "vanteltessel_export.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Lib7z {

class InStream;

// Where the data of a 7z archive lies, read from its headers: its folders (the solid blocks) with
// their coders and packed bytes, and for each item whether it has data, in which folder and where.
// Only what an extraction needs; headers that use what this reader does not know are refused.
struct VANTELTESSEL_EXPORT SevenZipLayout
{
    struct Coder
    {
        QByteArray method;     // 7-Zip's method id, as stored
        QByteArray properties;
    };

    struct Folder
    {
        // In decoding order: the first reads the packed bytes, the last gives the folder's data.
        // Empty when the folder's coders are not a plain chain.
        QVector<Coder> coders;
        QVector<quint64> sizes; // output size of each coder, in the same order
        quint64 packOffset = 0; // from the start of the archive
        quint64 packSize = 0;
        quint64 unpackSize = 0; // of the folder's data
        bool crcDefined = false;
        quint32 crc = 0;
    };

    struct File
    {
        QString name;
        bool hasData = false;    // false: a folder or an empty file
        bool isDirectory = false;
        bool isAnti = false;
        int folder = -1;         // with data: its folder, at `offset` in the folder's data
        quint64 offset = 0;
        quint64 size = 0;
        bool crcDefined = false;
        quint32 crc = 0;
    };

    QVector<Folder> folders;
    QVector<File> files;

    // Reads the headers of the archive that starts at the start of `stream`; false, with the
    // reason in `why`, when they cannot be read here.
    bool read(InStream &stream, QString *why);
};

} // namespace Lib7z
