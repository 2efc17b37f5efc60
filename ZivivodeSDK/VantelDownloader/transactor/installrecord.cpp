#include "transactor/installrecord.h"

#include "os/heldfolder.h"
#include "os/ownfolder.h"
#include "patching/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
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
constexpr size_t kMaxPathLength = 4096;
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

// A path as locate() makes it, in UTF-8: relative, no empty, "." or ".." part, no zero byte, and
// not the record itself.
bool isRecordablePath(const char *path, size_t size)
{
    if (size == 0 || size > kMaxPathLength)
        return false;
    if (size == std::strlen(InstallRecord::FileName) && std::memcmp(path, InstallRecord::FileName, size) == 0)
        return false;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && path[i] != '/') {
            if (path[i] == '\0')
                return false;
            continue;
        }
        const size_t length = i - start;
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

void appendJsonString(QByteArray &out, std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    size_t plain = 0; // where the run not yet written starts
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = uchar(utf8[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(utf8.data() + plain, int(i - plain));
        plain = i + 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += char(byte);
        } else {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    out.append(utf8.data() + plain, int(utf8.size() - plain));
    out += '"';
}

void appendHex(QByteArray &out, const InstallRecord::FileIdentity &identity)
{
    static const char hex[] = "0123456789abcdef";
    const qint64 fields[kIdentityFields] = {identity.inode, identity.size, identity.mtimeSec, identity.mtimeNsec};
    char text[kIdentityFields * 16];
    char *p = text;
    for (const qint64 field : fields) {
        uchar raw[8];
        qToLittleEndian(field, raw);
        for (const uchar byte : raw) {
            *p++ = hex[byte >> 4];
            *p++ = hex[byte & 0xF];
        }
    }
    out.append(text, int(sizeof text));
}

// Memory for the large arrays of a record: asked for in huge pages, since faulting in a few dozen
// instead of thousands of pages is most of what reading a large record costs on a busy machine.
// Without huge pages it works the same.
template <typename T>
struct LargeAllocator
{
    using value_type = T;

    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U> &)
    {
    }

    T *allocate(size_t count)
    {
        constexpr size_t kHugePage = 2 * 1024 * 1024;
        size_t bytes = qMax<size_t>(1, count * sizeof(T));
        void *data = nullptr;
        if (bytes < 2 * kHugePage) {
            data = std::malloc(bytes);
        } else {
            bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
            if (::posix_memalign(&data, kHugePage, bytes) == 0)
                ::madvise(data, bytes, MADV_HUGEPAGE);
            else
                data = nullptr;
        }
        if (!data)
            throw std::bad_alloc();
        return static_cast<T *>(data);
    }
    void deallocate(T *data, size_t) { std::free(data); }

    template <typename U>
    bool operator==(const LargeAllocator<U> &) const
    {
        return true;
    }
    template <typename U>
    bool operator!=(const LargeAllocator<U> &) const
    {
        return false;
    }
};

template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

struct FreeBytes
{
    void operator()(char *data) const { std::free(data); }
};

} // namespace

// ---- the files of a folder ----

// Entries in byte order of their names (std::string_view's order: bytes compared as unsigned),
// each name once, found by std::lower_bound. The names read from the record file stay in its
// bytes; names set later, and names decoded from escapes, are kept in a buffer of their own.
// Entries set since the last lookup wait in a list and are merged in at the next. Sorting is
// std::stable_sort, O(n log n) comparisons whatever the names are; a file in order (as save()
// writes it) is not sorted again.
class InstallRecord::Table
{
public:
    // ---- the record file ----

    // Takes the file's bytes, which the names read from them point into; room for as many
    // entries as such a file can hold.
    void adopt(std::unique_ptr<char[], FreeBytes> bytes, size_t size)
    {
        m_file = std::move(bytes);
        m_fileSize = size;
        // No entry is shorter than a name, its identity and the JSON around them, and no decoded
        // name longer than its text.
        m_entries.reserve(size / (kIdentityFields * 16 + 6) + 1);
        m_names.reserve(size);
    }

    // An entry of the file, in its order; a name given again replaces the earlier one.
    void append(const char *name, size_t size, const FileIdentity &identity)
    {
        Entry entry{0, quint32(size), identity};
        if (name >= m_file.get() && name + size <= m_file.get() + m_fileSize) {
            entry.offset = quint32(name - m_file.get());
        } else if (!keepName({name, size}, &entry)) {
            return;
        }
        m_sorted = m_sorted && (m_entries.empty() || nameOf(m_entries.back()) <= nameOf(entry));
        m_entries.push_back(entry);
    }

    // Orders what append() gave, the last entry of a name winning.
    void finishReading()
    {
        if (!m_sorted)
            sortByName(m_entries);
        keepLastOfEachName(m_entries);
        m_sorted = true;
    }

    // ---- this run ----

    // Sets the identity of `name`; the last one set for a name counts, from the next merge().
    void set(std::string_view name, const FileIdentity &identity)
    {
        Entry entry{0, quint32(name.size()), identity};
        if (keepName(name, &entry))
            m_pending.push_back(entry);
    }

    bool hasPending() const { return !m_pending.empty(); }

    // Takes the entries set since the last merge among the sorted ones; whether that added a name
    // or changed an identity.
    bool merge()
    {
        if (m_pending.empty())
            return false;
        sortByName(m_pending);
        keepLastOfEachName(m_pending);

        LargeVector<Entry> merged;
        merged.reserve(m_entries.size() + m_pending.size());
        bool changed = false;
        auto old = m_entries.cbegin();
        for (const Entry &latest : m_pending) {
            const std::string_view name = nameOf(latest);
            const auto at = std::lower_bound(old, m_entries.cend(), name,
                                             [this](const Entry &entry, std::string_view key) { return nameOf(entry) < key; });
            merged.insert(merged.end(), old, at);
            if (at != m_entries.cend() && nameOf(*at) == name) {
                // The name stays where it is kept already.
                changed = changed || at->identity != latest.identity;
                merged.push_back({at->offset, at->size, latest.identity});
                old = at + 1;
            } else {
                merged.push_back(latest);
                changed = true;
                old = at;
            }
        }
        merged.insert(merged.end(), old, m_entries.cend());
        m_entries.swap(merged);
        std::vector<Entry>().swap(m_pending);
        compact();
        return changed;
    }

    // The identity kept for `name`, null when there is none; merged entries only.
    FileIdentity *find(std::string_view name)
    {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                                         [this](const Entry &entry, std::string_view key) { return nameOf(entry) < key; });
        return it != m_entries.end() && nameOf(*it) == name ? &it->identity : nullptr;
    }

    // Removes the entries whose identity has been made invalid; whether there were any.
    bool dropInvalid()
    {
        const auto end = std::remove_if(m_entries.begin(), m_entries.end(),
                                        [](const Entry &entry) { return !entry.identity.isValid(); });
        if (end == m_entries.end())
            return false;
        m_entries.erase(end, m_entries.end());
        compact();
        return true;
    }

    // Each merged entry in byte order of the names, while `visit` returns true; whether it always did.
    template <typename Visit>
    bool forEach(const Visit &visit) const
    {
        for (const Entry &entry : m_entries) {
            if (!visit(nameOf(entry), entry.identity))
                return false;
        }
        return true;
    }

private:
    struct Entry
    {
        quint32 offset; // in the file's bytes, or with kKept in m_names
        quint32 size;
        FileIdentity identity;
    };
    static constexpr quint32 kKept = 0x80000000u;

    std::string_view nameOf(const Entry &entry) const
    {
        return {entry.offset & kKept ? m_names.data() + (entry.offset & ~kKept) : m_file.get() + entry.offset,
                entry.size};
    }

    // Copies `name` into m_names for `entry`; false when they would outgrow the offsets.
    bool keepName(std::string_view name, Entry *entry)
    {
        if (m_names.size() + name.size() >= kKept)
            return false;
        entry->offset = kKept | quint32(m_names.size());
        m_names.insert(m_names.end(), name.begin(), name.end());
        return true;
    }

    // Sorts `entries` by name in byte order, entries of equal names staying in their order.
    template <typename Entries>
    void sortByName(Entries &entries) const
    {
        std::stable_sort(entries.begin(), entries.end(),
                         [this](const Entry &a, const Entry &b) { return nameOf(a) < nameOf(b); });
    }

    // Of entries of equal names, which lie side by side, keeps the last.
    template <typename Entries>
    void keepLastOfEachName(Entries &entries) const
    {
        const auto kept = std::unique(entries.rbegin(), entries.rend(),
                                      [this](const Entry &a, const Entry &b) { return nameOf(a) == nameOf(b); });
        entries.erase(entries.begin(), kept.base());
    }

    // Drops the kept names no entry points to once they take more room than the others; pending
    // entries point into them too.
    void compact()
    {
        if (!m_pending.empty())
            return;
        size_t live = 0;
        for (const Entry &entry : m_entries)
            live += entry.offset & kKept ? entry.size : 0;
        if (m_names.size() <= 2 * live + 65536)
            return;
        LargeVector<char> names;
        names.reserve(live);
        for (Entry &entry : m_entries) {
            if (!(entry.offset & kKept))
                continue;
            const std::string_view name = nameOf(entry);
            entry.offset = kKept | quint32(names.size());
            names.insert(names.end(), name.begin(), name.end());
        }
        m_names.swap(names);
    }

    std::unique_ptr<char[], FreeBytes> m_file;
    size_t m_fileSize = 0;
    LargeVector<char> m_names;
    LargeVector<Entry> m_entries; // sorted by name, each name once (while reading: as read)
    bool m_sorted = true; // while reading: whether the file's names came in order
    std::vector<Entry> m_pending; // in the order they were set
};

namespace {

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

// Reads the record's JSON in one pass, in time linear in its size: the entries of the "game"
// section go to `files` (append(name, size, identity)), every other value is checked and skipped
// (nesting is bounded).
template <typename Files>
class RecordParser
{
public:
    RecordParser(const char *begin, const char *end)
        : m_p(begin)
        , m_end(end)
    {
    }

    bool parse(Files *files, bool *otherSections)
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
        if (!isRecordablePath(path.data, size_t(path.size)) || peek() != '"')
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
            m_files->append(path.data, size_t(path.size), identity);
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
    Files *m_files = nullptr;
    bool *m_otherSections = nullptr;
    QString m_error;
};

// Reads the record file behind `fd` into `bytes`; the refusal, empty on success.
QString readRecord(int fd, std::unique_ptr<char[], FreeBytes> *bytes, size_t *size)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return QStringLiteral("it is no regular file");
    const QString tooLarge = QStringLiteral("it is larger than %1 bytes").arg(InstallRecord::MaxFileSize);
    if (st.st_size > InstallRecord::MaxFileSize)
        return tooLarge;
    // Room for what the file may gain while it is read, and one byte more tells it gained more.
    const size_t capacity = size_t(qMin<qint64>(InstallRecord::MaxFileSize, qint64(st.st_size) + 65536) + 1);
    try {
        bytes->reset(LargeAllocator<char>().allocate(capacity));
    } catch (const std::bad_alloc &) {
        return QStringLiteral("there is no memory to read it");
    }
    *size = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bytes->get() + *size, capacity - *size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QStringLiteral("it cannot be read: ") + QString::fromLocal8Bit(std::strerror(errno));
        if (n == 0)
            return QString();
        *size += size_t(n);
        if (*size == capacity)
            return qint64(*size) > InstallRecord::MaxFileSize ? tooLarge : QStringLiteral("it grew while it was read");
    }
}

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
    QByteArray hex;
    appendHex(hex, *this);
    return hex;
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

InstallRecord::InstallRecord() = default;
InstallRecord::~InstallRecord() = default;

void InstallRecord::setFolders(const QList<QPair<QString, QString>> &folders)
{
    m_folders.clear();
    for (const auto &folder : folders) {
        if (!folder.second.isEmpty() && QDir::isAbsolutePath(folder.second))
            m_folders.push_back({folder.first, QDir::cleanPath(folder.second), QString(), std::make_unique<Table>()});
    }
    m_loaded = false;
    m_dirty = false;
}

const InstallRecord::Folder *InstallRecord::gameFolder() const
{
    for (const Folder &folder : m_folders) {
        if (folder.name == kGameFolder)
            return &folder;
    }
    return nullptr;
}

InstallRecord::Folder *InstallRecord::gameFolder()
{
    return const_cast<Folder *>(static_cast<const InstallRecord *>(this)->gameFolder());
}

QString InstallRecord::fileName() const
{
    const Folder *game = gameFolder();
    return game ? game->path + QLatin1Char('/') + QLatin1String(FileName) : QString();
}

InstallRecord::Folder *InstallRecord::locate(const QString &path, QByteArray *relative)
{
    if (!QDir::isAbsolutePath(path))
        return nullptr;
    // A path through a held folder's descriptor is located by the folder's name.
    const QString cleaned = QDir::cleanPath(VantelSDK::HeldFolder::shown(path));
    // The deepest folder wins: the temp folder may lie inside another.
    Folder *found = nullptr;
    int bestLength = -1;
    const auto match = [&](Folder &folder, const QString &folderPath) {
        const QString prefix = folderPath.endsWith(QLatin1Char('/')) ? folderPath : folderPath + QLatin1Char('/');
        if (!folderPath.isEmpty() && cleaned.startsWith(prefix) && prefix.size() > bestLength) {
            found = &folder;
            bestLength = prefix.size();
        }
    };
    for (Folder &folder : m_folders)
        match(folder, folder.path);
    if (!found) {
        for (Folder &folder : m_folders) {
            if (folder.canonical.isEmpty())
                folder.canonical = QFileInfo(folder.path).canonicalFilePath();
            if (folder.canonical != folder.path)
                match(folder, folder.canonical);
        }
    }
    if (!found)
        return nullptr;
    *relative = cleaned.mid(bestLength).toUtf8();
    if (!isRecordablePath(relative->constData(), size_t(relative->size())))
        return nullptr;
    return found;
}

InstallRecord::Table &InstallRecord::merged(Folder &folder)
{
    if (folder.files->merge() && folder.name == kGameFolder)
        m_dirty = true;
    return *folder.files;
}

void InstallRecord::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Folder *game = gameFolder();
    if (!game)
        return;
    const QString name = fileName();
    const auto distrust = [&name](const QString &why) {
        qCWarning(lcInstallRecord).noquote() << "The install record" << name << "is not trusted:" << why;
    };
    // Never through a link, and never waiting on a pipe or device put in its place.
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = m_gameFolderFd >= 0 ? ::openat(m_gameFolderFd, FileName, flags)
                                       : ::open(QFile::encodeName(name).constData(), flags);
    if (fd < 0) {
        if (errno != ENOENT)
            distrust(QStringLiteral("it cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    std::unique_ptr<char[], FreeBytes> bytes;
    size_t size = 0;
    const QString refusal = readRecord(fd, &bytes, &size);
    ::close(fd);
    if (!refusal.isEmpty()) {
        distrust(refusal);
        return;
    }
    auto files = std::make_unique<Table>();
    const char *begin = bytes.get();
    RecordParser<Table> parser(begin, begin + size);
    bool otherSections = false;
    try {
        files->adopt(std::move(bytes), size);
        if (!parser.parse(files.get(), &otherSections)) {
            qCWarning(lcInstallRecord).noquote() << "The install record" << name << "is broken:" << parser.error();
            return;
        }
        files->finishReading();
    } catch (const std::bad_alloc &) {
        distrust(QStringLiteral("there is no memory to read it"));
        return;
    }
    game->files = std::move(files);
    // Sections of temporary files written by earlier versions leave the file with the next save.
    m_dirty = otherSections;
}

bool InstallRecord::hasUnsavedChanges() const
{
    const Folder *game = gameFolder();
    return m_dirty || (game && game->files->hasPending());
}

QStringList InstallRecord::gameFiles()
{
    Folder *game = gameFolder();
    if (!game)
        return {};
    load();
    QStringList files;
    merged(*game).forEach([&files](std::string_view name, const FileIdentity &) {
        files << QString::fromUtf8(name.data(), int(name.size()));
        return true;
    });
    return files;
}

QByteArray InstallRecord::serialized() const
{
    QByteArray data = "{\"files\":{\"game\":{";
    bool first = true;
    const bool whole = gameFolder()->files->forEach([&](std::string_view name, const FileIdentity &identity) {
        if (!first)
            data += ',';
        first = false;
        appendJsonString(data, name);
        data += ":\"";
        appendHex(data, identity);
        data += '"';
        return data.size() < MaxFileSize;
    });
    data += "}}}";
    return whole ? data : QByteArray();
}

QByteArray InstallRecord::contents()
{
    Folder *game = gameFolder();
    if (!game)
        return QByteArray();
    load();
    merged(*game);
    const QByteArray data = serialized();
    return data.size() > MaxFileSize ? QByteArray() : data;
}

void InstallRecord::written()
{
    m_dirty = false;
}

bool InstallRecord::save()
{
    Folder *game = gameFolder();
    if (!game)
        return true;
    load();
    merged(*game);
    if (!m_dirty)
        return true;
    const QString name = fileName();
    const QByteArray data = serialized();
    if (data.isEmpty() || data.size() > MaxFileSize) {
        qCWarning(lcInstallRecord) << "The install record" << name << "would exceed" << MaxFileSize
                                   << "bytes; it is not written";
        return false;
    }
    QString error;
    const bool written = m_gameFolderFd >= 0
        ? VantelSDK::OwnFolder::writeFileAt(m_gameFolderFd, FileName, data, &error)
        : QDir().mkpath(QFileInfo(name).path()) && FileOps::writeFile(name, data, &error);
    if (!written) {
        qCWarning(lcInstallRecord) << "Can't write the install record" << name << error;
        return false;
    }
    m_dirty = false;
    return true;
}

void InstallRecord::add(const QStringList &paths)
{
    load();
    for (const QString &path : paths) {
        QByteArray relative;
        Folder *folder = locate(path, &relative);
        if (!folder)
            continue;
        const FileIdentity identity = FileIdentity::of(path);
        if (identity.isValid())
            folder->files->set(std::string_view(relative.constData(), size_t(relative.size())), identity);
    }
}

void InstallRecord::forgetChanged(const QStringList &paths)
{
    load();
    std::vector<Folder *> touched;
    for (const QString &path : paths) {
        QByteArray relative;
        Folder *folder = locate(path, &relative);
        if (!folder)
            continue;
        FileIdentity *known = merged(*folder).find(std::string_view(relative.constData(), size_t(relative.size())));
        if (!known || !known->isValid() || FileIdentity::of(path) == *known)
            continue;
        *known = FileIdentity(); // dropped below
        if (std::find(touched.begin(), touched.end(), folder) == touched.end())
            touched.push_back(folder);
    }
    for (Folder *folder : touched) {
        if (folder->files->dropInvalid() && folder->name == kGameFolder)
            m_dirty = true;
    }
}

InstallRecord::Verdict InstallRecord::check(const QString &path)
{
    load();
    QByteArray relative;
    Folder *folder = locate(path, &relative);
    if (!folder)
        return Verdict::Unknown;
    const FileIdentity *known = merged(*folder).find(std::string_view(relative.constData(), size_t(relative.size())));
    if (!known)
        return Verdict::Unknown;
    return FileIdentity::of(path) == *known ? Verdict::Unchanged : Verdict::Changed;
}

} // namespace Vantel
