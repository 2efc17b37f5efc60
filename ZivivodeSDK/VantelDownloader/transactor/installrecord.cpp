#include "transactor/installrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QtEndian>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcInstallRecord, "InstallRecord")

namespace {

const QString kGameFolder = QStringLiteral("game");
constexpr int kIdentityFields = 4;
// Earlier versions kept device, inode, size, modification time (s, ns) and change time (s, ns).
constexpr int kEarlierIdentityFields = 7;
constexpr int kMaxPathLength = 4096;
constexpr int kMaxDepth = 64;

struct HexDigits
{
    signed char value[256];
    HexDigits()
    {
        std::memset(value, -1, sizeof value);
        for (int c = 0; c < 10; ++c)
            value['0' + c] = char(c);
        for (int c = 0; c < 6; ++c)
            value['a' + c] = value['A' + c] = char(10 + c);
    }
};
const HexDigits kHexDigits;

int hexValue(char c)
{
    return kHexDigits.value[uchar(c)];
}

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// A path as locate() makes it, in UTF-8: relative, no empty, "." or ".." part, and not the
// record itself.
bool isRecordablePath(const char *path, int size)
{
    if (size <= 0 || size > kMaxPathLength)
        return false;
    if (size == int(std::strlen(InstallRecord::FileName)) && std::memcmp(path, InstallRecord::FileName, size_t(size)) == 0)
        return false;
    int start = 0;
    for (int i = 0; i <= size; ++i) {
        if (i < size && path[i] != '/') {
            if (path[i] == '\0')
                return false;
            continue;
        }
        const int length = i - start;
        if (length == 0 || (length == 1 && path[start] == '.')
            || (length == 2 && path[start] == '.' && path[start + 1] == '.'))
            return false;
        start = i + 1;
    }
    return true;
}

void appendUtf8(QByteArray &out, uint code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

void appendJsonString(QByteArray &out, const QByteArray &utf8)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        const auto byte = uchar(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Memory for the large arrays of a record read: asked for in huge pages, since faulting in a few
// dozen instead of thousands of pages is most of what reading a large record costs. Without huge
// pages it works the same.
class LargeBlock
{
public:
    LargeBlock() = default;
    LargeBlock(const LargeBlock &) = delete;
    LargeBlock &operator=(const LargeBlock &) = delete;
    ~LargeBlock() { std::free(m_data); }

    bool allocate(size_t bytes)
    {
        constexpr size_t kHugePage = 2 * 1024 * 1024;
        void *data = nullptr;
        if (bytes < 2 * kHugePage) {
            data = std::malloc(qMax<size_t>(1, bytes));
            if (!data)
                return false;
        } else {
            bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
            if (::posix_memalign(&data, kHugePage, bytes) != 0)
                return false;
            ::madvise(data, bytes, MADV_HUGEPAGE);
        }
        std::free(m_data);
        m_data = static_cast<char *>(data);
        return true;
    }
    char *data() const { return m_data; }

private:
    char *m_data = nullptr;
};

} // namespace

// ---- the files read from the record file ----

// The record file's bytes, whose names the entries point into (a name with escapes points into a
// decoded copy instead), and an open-addressing index of them: built in time linear in the
// record's size, without an allocation per file.
class InstallRecord::Loaded
{
public:
    Loaded()
        : m_seed(uint(qGlobalQHashSeed()))
    {
    }

    // Reads the file behind `fd`, of `expectedSize` and at most `maxSize` bytes; the refusal,
    // empty on success.
    QString read(int fd, qint64 expectedSize, qint64 maxSize)
    {
        // Room for what the file may gain while it is read, and one byte more tells it gained more.
        const qint64 capacity = qMin(maxSize, expectedSize + 65536) + 1;
        if (!m_bytes.allocate(size_t(capacity)))
            return QStringLiteral("there is no memory to read it");
        for (;;) {
            const ssize_t n = ::read(fd, m_bytes.data() + m_size, size_t(capacity - m_size));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return QStringLiteral("it cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno));
            if (n == 0)
                break;
            m_size += n;
            if (m_size == capacity) {
                return m_size > maxSize ? QStringLiteral("it is larger than %1 bytes").arg(maxSize)
                                        : QStringLiteral("it grew while it was read");
            }
        }
        // No entry is shorter than a name, its identity and the JSON around them.
        m_capacity = quint32(m_size / (kIdentityFields * 16 + 6)) + 1;
        if (!m_entryBlock.allocate(size_t(m_capacity) * sizeof(Entry)))
            return QStringLiteral("there is no memory to read it");
        m_entries = reinterpret_cast<Entry *>(m_entryBlock.data());
        return QString();
    }

    const char *begin() const { return m_bytes.data(); }
    const char *end() const { return m_bytes.data() + m_size; }

    // A name inside the file's bytes, or elsewhere (then copied).
    void append(const char *name, int size, const FileIdentity &identity)
    {
        if (m_count == m_capacity)
            return; // cannot happen: every entry takes more room than reserved per entry
        Entry *entry = new (m_entries + m_count++) Entry{0, quint32(size), identity};
        if (name >= begin() && name + size <= end()) {
            entry->offset = quint32(name - begin());
        } else {
            entry->offset = kDecoded | quint32(m_decoded.size());
            m_decoded.append(name, size);
        }
    }

    // Indexes what was appended; a name that appears twice keeps its last identity.
    bool index()
    {
        quint32 capacity = 16;
        while (capacity < 2 * m_count)
            capacity *= 2;
        if (!m_slotBlock.allocate(capacity * sizeof(quint32)))
            return false;
        m_slots = reinterpret_cast<quint32 *>(m_slotBlock.data());
        std::memset(m_slots, 0, capacity * sizeof(quint32));
        m_mask = capacity - 1;
        for (quint32 i = 0; i < m_count; ++i)
            m_slots[slotOf(nameOf(i), int(m_entries[i].size))] = i + 1;
        return true;
    }

    const FileIdentity *find(const QByteArray &name) const
    {
        if (!m_slots)
            return nullptr;
        const quint32 entry = m_slots[slotOf(name.constData(), name.size())];
        return entry ? &m_entries[entry - 1].identity : nullptr;
    }

    // Every name once, with its identity.
    template <typename Visit>
    void forEach(const Visit &visit) const
    {
        for (quint32 slot = 0; m_slots && slot <= m_mask; ++slot) {
            if (const quint32 entry = m_slots[slot])
                visit(QByteArray::fromRawData(nameOf(entry - 1), int(m_entries[entry - 1].size)),
                      m_entries[entry - 1].identity);
        }
    }

    int count() const { return int(m_count); }

private:
    struct Entry
    {
        quint32 offset;
        quint32 size;
        FileIdentity identity;
    };

    static constexpr quint32 kDecoded = 0x80000000u; // the offset is one into m_decoded

    const char *nameOf(quint32 entry) const
    {
        const quint32 offset = m_entries[entry].offset;
        return offset & kDecoded ? m_decoded.constData() + (offset & ~kDecoded) : begin() + offset;
    }

    // The slot that holds `name`, or the empty one where it would go.
    quint32 slotOf(const char *name, int size) const
    {
        quint32 slot = quint32(qHashBits(name, size_t(size), m_seed)) & m_mask;
        for (;;) {
            const quint32 entry = m_slots[slot];
            if (!entry
                || (int(m_entries[entry - 1].size) == size && std::memcmp(nameOf(entry - 1), name, size_t(size)) == 0))
                return slot;
            slot = (slot + 1) & m_mask;
        }
    }

    uint m_seed;
    LargeBlock m_bytes;
    qint64 m_size = 0;
    QByteArray m_decoded;
    LargeBlock m_entryBlock;
    Entry *m_entries = nullptr;
    quint32 m_count = 0;
    quint32 m_capacity = 0;
    LargeBlock m_slotBlock;
    quint32 *m_slots = nullptr; // an entry's index + 1; 0 for an empty slot
    quint32 m_mask = 0;
};

namespace {

// Bytes that end the plain run of a JSON string: the quote, the backslash and control characters.
struct StringStops
{
    bool stop[256] = {};
    StringStops()
    {
        for (int c = 0; c < 0x20; ++c)
            stop[c] = true;
        stop[uchar('"')] = true;
        stop[uchar('\\')] = true;
    }
};
const StringStops kStops;

// A name as read: into the record's bytes, or into a decoded copy.
struct Span
{
    const char *data = nullptr;
    int size = 0;

    bool operator==(const char *text) const
    {
        return size == int(std::strlen(text)) && std::memcmp(data, text, size_t(size)) == 0;
    }
};

// Reads the record's JSON in one pass, in time linear in its size: the entries of the "game"
// section go to `files`, every other value is skipped (nesting is bounded).
class RecordParser
{
public:
    RecordParser(const char *begin, const char *end)
        : m_p(begin)
        , m_end(end)
    {
    }

    bool parse(InstallRecord::Loaded *files, bool *otherSections)
    {
        *otherSections = false;
        m_files = files;
        m_otherSections = otherSections;
        if (!members(&RecordParser::top, 0))
            return false;
        whitespace();
        return m_p == m_end || fail("text after the end");
    }

    QString error() const { return m_error; }

private:
    using Member = bool (RecordParser::*)(const Span &key, int depth);

    bool fail(const char *what)
    {
        if (m_error.isEmpty())
            m_error = QString::fromLatin1(what);
        return false;
    }

    void whitespace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    char peek()
    {
        whitespace();
        return m_p < m_end ? *m_p : '\0';
    }

    bool take(char c)
    {
        if (peek() != c)
            return fail("unexpected character");
        ++m_p;
        return true;
    }

    // The members of the object at the current position, each handed to `member` (positioned on
    // its value) with its name; a null `member` skips them all.
    bool members(Member member, int depth)
    {
        if (depth > kMaxDepth)
            return fail("too deeply nested");
        if (!take('{'))
            return false;
        if (peek() == '}') {
            ++m_p;
            return true;
        }
        for (;;) {
            Span key;
            if (peek() != '"' || !string(member ? &key : nullptr) || !take(':'))
                return false;
            if (member ? !(this->*member)(key, depth) : !value(depth))
                return false;
            if (peek() == ',') {
                ++m_p;
                continue;
            }
            return take('}');
        }
    }

    bool top(const Span &key, int depth)
    {
        if (key == "files" && peek() == '{')
            return members(&RecordParser::folder, depth + 1);
        return value(depth);
    }

    bool folder(const Span &name, int depth)
    {
        if (name == "game" && peek() == '{')
            return members(&RecordParser::entry, depth + 1);
        *m_otherSections = true;
        return value(depth);
    }

    // One file of the "game" section; values that are no identity are passed over.
    bool entry(const Span &path, int depth)
    {
        if (!isRecordablePath(path.data, path.size) || peek() != '"')
            return value(depth);
        const char *start = m_p + 1;
        const char *p = start;
        while (p < m_end && !kStops.stop[uchar(*p)])
            ++p;
        if (p >= m_end || *p != '"')
            return string(nullptr); // with escapes: no identity
        m_p = p + 1;
        const InstallRecord::FileIdentity identity = InstallRecord::FileIdentity::fromHex(start, int(p - start));
        if (identity.isValid())
            m_files->append(path.data, path.size, identity);
        return true;
    }

    bool array(int depth)
    {
        if (depth > kMaxDepth)
            return fail("too deeply nested");
        ++m_p;
        if (peek() == ']') {
            ++m_p;
            return true;
        }
        for (;;) {
            if (!value(depth))
                return false;
            if (peek() == ',') {
                ++m_p;
                continue;
            }
            return take(']');
        }
    }

    bool literal(const char *word)
    {
        const size_t length = std::strlen(word);
        if (size_t(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0)
            return fail("unexpected character");
        m_p += length;
        return true;
    }

    bool number()
    {
        const char *start = m_p;
        while (m_p < m_end && isNumberCharacter(*m_p))
            ++m_p;
        return m_p > start || fail("unexpected character");
    }

    // Any value, skipped; `depth` is that of the container holding it.
    bool value(int depth)
    {
        switch (peek()) {
        case '{':
            return members(nullptr, depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
        }
    }

    // The string at the current position, as UTF-8 in `out` unless that is null: in place when it
    // has no escapes, else decoded into a buffer that the next string reuses.
    bool string(Span *out)
    {
        ++m_p; // the opening quote
        const char *start = m_p;
        while (m_p < m_end && !kStops.stop[uchar(*m_p)])
            ++m_p;
        if (m_p < m_end && *m_p == '"') {
            if (out)
                *out = {start, int(m_p - start)};
            ++m_p;
            return true;
        }
        if (out)
            m_decoded = QByteArray(start, int(m_p - start));
        uint highSurrogate = 0;
        while (m_p < m_end) {
            const char c = *m_p++;
            if (c == '"') {
                if (out) {
                    if (highSurrogate)
                        appendUtf8(m_decoded, 0xFFFD);
                    *out = {m_decoded.constData(), m_decoded.size()};
                }
                return true;
            }
            if (uchar(c) < 0x20)
                return fail("control character in a string");
            char plain = c;
            if (c == '\\') {
                if (m_p >= m_end)
                    break;
                const char escape = *m_p++;
                switch (escape) {
                case '"':
                case '\\':
                case '/':
                    plain = escape;
                    break;
                case 'b':
                    plain = '\b';
                    break;
                case 'f':
                    plain = '\f';
                    break;
                case 'n':
                    plain = '\n';
                    break;
                case 'r':
                    plain = '\r';
                    break;
                case 't':
                    plain = '\t';
                    break;
                case 'u': {
                    if (m_end - m_p < 4)
                        return fail("bad escape");
                    uint code = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int digit = hexValue(m_p[i]);
                        if (digit < 0)
                            return fail("bad escape");
                        code = code * 16 + uint(digit);
                    }
                    m_p += 4;
                    if (!out)
                        continue;
                    if (code >= 0xD800 && code < 0xDC00) {
                        if (highSurrogate)
                            appendUtf8(m_decoded, 0xFFFD);
                        highSurrogate = code;
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        appendUtf8(m_decoded, highSurrogate ? 0x10000 + ((highSurrogate - 0xD800) << 10) + (code - 0xDC00)
                                                            : 0xFFFD);
                        highSurrogate = 0;
                    } else {
                        if (highSurrogate)
                            appendUtf8(m_decoded, 0xFFFD);
                        highSurrogate = 0;
                        appendUtf8(m_decoded, code);
                    }
                    continue;
                }
                default:
                    return fail("bad escape");
                }
            }
            if (out) {
                if (highSurrogate)
                    appendUtf8(m_decoded, 0xFFFD);
                highSurrogate = 0;
                m_decoded += plain;
            }
        }
        return fail("unterminated string");
    }

    const char *m_p;
    const char *m_end;
    QByteArray m_decoded;
    InstallRecord::Loaded *m_files = nullptr;
    bool *m_otherSections = nullptr;
    QString m_error;
};

} // namespace

// ---- identities ----

InstallRecord::FileIdentity InstallRecord::FileIdentity::of(const QString &path)
{
    struct stat st;
    FileIdentity identity;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return identity;
    identity.inode = qint64(st.st_ino);
    identity.size = qint64(st.st_size);
    identity.mtimeSec = qint64(st.st_mtim.tv_sec);
    identity.mtimeNsec = qint64(st.st_mtim.tv_nsec);
    return identity;
}

QByteArray InstallRecord::FileIdentity::toHex() const
{
    uchar raw[kIdentityFields * 8];
    const qint64 fields[kIdentityFields] = {inode, size, mtimeSec, mtimeNsec};
    for (int i = 0; i < kIdentityFields; ++i)
        qToLittleEndian(fields[i], raw + 8 * i);
    return QByteArray(reinterpret_cast<const char *>(raw), int(sizeof raw)).toHex();
}

InstallRecord::FileIdentity InstallRecord::FileIdentity::fromHex(const char *hex, int length)
{
    FileIdentity identity;
    int first = 0; // the field that holds the inode
    if (length == kEarlierIdentityFields * 16)
        first = 1;
    else if (length != kIdentityFields * 16)
        return identity;
    for (int i = 0; i < length; ++i) {
        if (hexValue(hex[i]) < 0)
            return identity;
    }
    qint64 fields[kIdentityFields];
    for (int field = 0; field < kIdentityFields; ++field) {
        uchar raw[8];
        const char *digits = hex + (first + field) * 16;
        for (int i = 0; i < 8; ++i)
            raw[i] = uchar(hexValue(digits[2 * i]) << 4 | hexValue(digits[2 * i + 1]));
        fields[field] = qFromLittleEndian<qint64>(raw);
    }
    identity.inode = fields[0];
    identity.size = fields[1];
    identity.mtimeSec = fields[2];
    identity.mtimeNsec = fields[3];
    return identity;
}

// ---- the record ----

void InstallRecord::setFolders(const QList<QPair<QString, QString>> &folders)
{
    m_folders.clear();
    for (const auto &folder : folders) {
        if (!folder.second.isEmpty() && QDir::isAbsolutePath(folder.second))
            m_folders.append({folder.first, QDir::cleanPath(folder.second)});
    }
    m_files.clear();
    m_game.reset();
    m_loaded = false;
    m_dirty = false;
}

QString InstallRecord::fileName() const
{
    for (const auto &folder : m_folders) {
        if (folder.first == kGameFolder)
            return folder.second + QLatin1Char('/') + QLatin1String(FileName);
    }
    return QString();
}

QPair<QString, QByteArray> InstallRecord::locate(const QString &path) const
{
    if (!QDir::isAbsolutePath(path))
        return {};
    const QString cleaned = QDir::cleanPath(path);
    // The deepest folder wins: the temp folder may lie inside another.
    QString name;
    int bestLength = -1;
    for (const auto &folder : m_folders) {
        const QString prefix = folder.second.endsWith(QLatin1Char('/')) ? folder.second : folder.second + QLatin1Char('/');
        if (cleaned.startsWith(prefix) && prefix.size() > bestLength) {
            name = folder.first;
            bestLength = prefix.size();
        }
    }
    if (name.isEmpty())
        return {};
    const QByteArray relative = cleaned.mid(bestLength).toUtf8();
    if (!isRecordablePath(relative.constData(), relative.size()))
        return {};
    return {name, relative};
}

void InstallRecord::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const QString name = fileName();
    if (name.isEmpty())
        return;
    // Never through a link, and never waiting on a pipe or device put in its place.
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            qCWarning(lcInstallRecord).noquote() << "The install record" << name << "is not trusted: it cannot be opened:"
                                                 << QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    auto game = std::make_shared<Loaded>();
    QString refusal;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        refusal = QStringLiteral("it is no regular file");
    else if (st.st_size > MaxFileSize)
        refusal = QStringLiteral("it is larger than %1 bytes").arg(MaxFileSize);
    else
        refusal = game->read(fd, qint64(st.st_size), MaxFileSize);
    ::close(fd);
    if (!refusal.isEmpty()) {
        qCWarning(lcInstallRecord).noquote() << "The install record" << name << "is not trusted:" << refusal;
        return;
    }
    bool otherSections = false;
    RecordParser parser(game->begin(), game->end());
    if (!parser.parse(game.get(), &otherSections)) {
        qCWarning(lcInstallRecord).noquote() << "The install record" << name << "is broken:" << parser.error();
        return;
    }
    if (!game->index()) {
        qCWarning(lcInstallRecord).noquote() << "The install record" << name << "is not trusted: there is no memory to index it";
        return;
    }
    m_game = std::move(game);
    // Sections of temporary files written by earlier versions leave the file with the next save.
    m_dirty = otherSections;
}

QByteArray InstallRecord::serialized() const
{
    const Files written = m_files.value(kGameFolder);
    QByteArray data;
    data.reserve(32 + (written.size() + (m_game ? m_game->count() : 0)) * (kIdentityFields * 16 + 80));
    data += "{\"files\":{\"game\":{";
    bool first = true;
    const auto entry = [&](const QByteArray &name, const FileIdentity &identity) {
        if (!first)
            data += ',';
        first = false;
        appendJsonString(data, name);
        data += ":\"";
        data += identity.toHex();
        data += '"';
    };
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        entry(it.key(), it.value());
    if (m_game) {
        m_game->forEach([&](const QByteArray &name, const FileIdentity &identity) {
            if (!written.contains(name))
                entry(name, identity);
        });
    }
    data += "}}}";
    return data;
}

const InstallRecord::FileIdentity *InstallRecord::recorded(const QString &folder, const QByteArray &relative) const
{
    const auto files = m_files.constFind(folder);
    if (files != m_files.cend()) {
        const auto it = files->constFind(relative);
        if (it != files->cend())
            return &it.value();
    }
    if (m_game && folder == kGameFolder)
        return m_game->find(relative);
    return nullptr;
}

bool InstallRecord::save()
{
    const QString name = fileName();
    if (!m_dirty || name.isEmpty())
        return true;
    const QByteArray data = serialized();
    if (data.size() > MaxFileSize) {
        qCWarning(lcInstallRecord) << "The install record" << name << "would exceed" << MaxFileSize
                                   << "bytes; it is not written";
        return false;
    }
    // A link in the record's place is replaced, not written through.
    if (QFileInfo(name).isSymLink())
        QFile::remove(name);
    QSaveFile file(name);
    if (!QDir().mkpath(QFileInfo(name).path()) || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size()
        || !file.commit()) {
        qCWarning(lcInstallRecord) << "Can't write the install record" << name << file.errorString();
        return false;
    }
    m_dirty = false;
    return true;
}

void InstallRecord::add(const QStringList &paths)
{
    load();
    for (const QString &path : paths) {
        const QPair<QString, QByteArray> place = locate(path);
        if (place.first.isEmpty())
            continue;
        const FileIdentity identity = FileIdentity::of(path);
        if (!identity.isValid())
            continue;
        const FileIdentity *known = recorded(place.first, place.second);
        if (known && *known == identity)
            continue;
        m_files[place.first].insert(place.second, identity);
        m_dirty = m_dirty || place.first == kGameFolder;
    }
}

InstallRecord::Verdict InstallRecord::check(const QString &path)
{
    load();
    const QPair<QString, QByteArray> place = locate(path);
    if (place.first.isEmpty())
        return Verdict::Unknown;
    const FileIdentity *known = recorded(place.first, place.second);
    if (!known)
        return Verdict::Unknown;
    return FileIdentity::of(path) == *known ? Verdict::Unchanged : Verdict::Changed;
}

} // namespace Vantel
