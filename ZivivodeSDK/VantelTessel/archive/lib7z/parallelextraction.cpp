#include "archive/lib7z/parallelextraction.h"

#include "archive/lib7z/entrypath.h"
#include "archive/lib7z/extractcallback.h"
#include "archive/lib7z/folderdecoder.h"
#include "archive/lib7z/instream.h"
#include "archive/lib7z/lib7zlog.h"
#include "archive/lib7z/progresscb.h"
#include "archive/lib7z/qiodeviceoutstream.h"
#include "archive/lib7z/sevenziplayout.h"

#include "os/crc32.h"

#include <QHash>
#include <QThread>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace Lib7z {
namespace {

constexpr int kMaxThreads = 16;
// The dictionaries of all threads together stay within this; an archive whose parts need larger
// ones gets fewer threads.
constexpr quint64 kDictionaryBudget = quint64(1) << 30;
// Parts are about this many to a thread, so that a thread that is done early finds more to do.
constexpr int kPartsPerThread = 4;
// Stored data costs little more than its writing, which threads only contend for: an archive of
// which less than one part in this many needs decoding stays on one thread.
constexpr quint64 kCodedShare = 4;
// How often the calling thread reports the progress while it waits.
constexpr std::chrono::milliseconds kProgressInterval(50);

std::atomic<int> configuredThreads{0};

int allowedThreads()
{
    const int configured = configuredThreads;
    return configured > 0 ? configured : std::clamp(QThread::idealThreadCount(), 1, kMaxThreads);
}

// Item paths as both readers give them: the archive reader ends folders with a separator.
QString comparable(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

struct ParallelExtraction::Shared
{
    // A stretch of one folder that a thread decodes at once; `firstFile` indexes the folder's
    // files, the first that the stretch holds data of.
    struct Unit
    {
        int folder = -1;
        FolderSpan span;
        int firstFile = 0;
    };

    struct Part
    {
        int unit;
        quint32 crc;
        quint64 size;
    };

    // A file with data, open from the first of its parts that a thread writes until the last.
    struct Slot
    {
        std::mutex mutex;
        std::shared_ptr<QIODeviceOutStream> stream;
        QString diskPath;
        bool opened = false;
        bool failed = false;
        int partsLeft = 0;
        QVector<Part> parts;
    };

    // A question of a thread for the caller's ProgressCB: a decision (whether to wait for a file,
    // or for space) or the news of a problem.
    struct Request
    {
        std::function<bool()> call;
        bool decision = true;
        bool done = false;
        bool answer = false;
    };

    // What the threads ask goes to the calling thread, which answers it there.
    class Relay : public ProgressCB
    {
    public:
        explicit Relay(Shared &shared) : m_shared(shared) {}

        bool onProgress(qint64, qint64) override { return !m_shared.stop; }
        bool onFileLocked(const QString &path, const QList<LockHolder> &holders) override
        {
            return m_shared.ask(true, [&] {
                ProgressCB *target = m_shared.callback->progress();
                return target && target->onFileLocked(path, holders);
            });
        }
        bool onNoDiskSpace(const QString &path) override
        {
            return m_shared.ask(true, [&] {
                ProgressCB *target = m_shared.callback->progress();
                return target && target->onNoDiskSpace(path);
            });
        }
        void onProblem(const QString &text) override
        {
            m_shared.ask(false, [&] {
                if (ProgressCB *target = m_shared.callback->progress())
                    target->onProblem(text);
                return true;
            });
        }
        void onOutOfMemory(const QString &path) override
        {
            m_shared.ask(false, [&] {
                if (ProgressCB *target = m_shared.callback->progress())
                    target->onOutOfMemory(path);
                return true;
            });
        }

    private:
        Shared &m_shared;
    };

    Shared(InStream &s, const QVector<ArchiveItem> &i, ExtractCallback *c)
        : stream(s), items(i), callback(c), relay(*this), caller(std::this_thread::get_id())
    {
    }

    bool ask(bool decision, const std::function<bool()> &call);
    void fail(HRESULT hr, qint32 result, int item);
    HRESULT openSlot(int index);
    HRESULT finishPart(int index, int unit, quint32 crc, quint64 size);
    bool decodeUnit(FolderDecoder &decoder, InStream &in, int unit);
    void work(int thread);
    void serve(quint64 total);

    InStream &stream;
    const QVector<ArchiveItem> &items;
    ExtractCallback *callback;
    Relay relay;
    const std::thread::id caller;

    SevenZipLayout layout;
    QVector<QVector<int>> folderFiles; // per folder: its files with data, in order
    QVector<Unit> units;
    std::unique_ptr<Slot[]> fileSlots;    // per item
    QVector<std::shared_ptr<InStream>> streams; // per thread
    quint64 packedTotal = 0;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request *> requests;
    int running = 0;
    bool failed = false;
    HRESULT failure = S_OK;
    qint32 failureResult = ExtractCallback::OK;
    int failedItem = -1;
    bool cancelled = false;
    bool gaveUp = false; // a decision said to give up: the extraction fails, nobody waits any more
    std::atomic<bool> stop{false};
    std::atomic<int> nextUnit{0};
    std::atomic<quint64> consumed{0};
};

bool ParallelExtraction::Shared::ask(bool decision, const std::function<bool()> &call)
{
    if (std::this_thread::get_id() == caller)
        return call();
    std::unique_lock<std::mutex> lock(mutex);
    if (stop)
        return false;
    Request request{call, decision};
    requests.push_back(&request);
    changed.notify_all();
    changed.wait(lock, [&request] { return request.done; });
    return request.answer;
}

void ParallelExtraction::Shared::fail(HRESULT hr, qint32 result, int item)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!failed) {
        failed = true;
        failure = hr;
        failureResult = result;
        failedItem = item;
    }
    stop = true;
    changed.notify_all();
}

HRESULT ParallelExtraction::Shared::openSlot(int index)
{
    Slot &slot = fileSlots[index];
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (slot.opened)
        return S_OK;
    if (slot.failed || stop)
        return E_ABORT;
    const HRESULT hr = callback->openFile(items.at(index), &relay, &slot.stream, &slot.diskPath);
    if (hr != S_OK) {
        slot.failed = true;
        return hr;
    }
    slot.opened = true;
    return S_OK;
}

HRESULT ParallelExtraction::Shared::finishPart(int index, int unit, quint32 crc, quint64 size)
{
    Slot &slot = fileSlots[index];
    std::unique_lock<std::mutex> lock(slot.mutex);
    slot.parts.append({unit, crc, size});
    if (--slot.partsLeft > 0)
        return S_OK;
    std::sort(slot.parts.begin(), slot.parts.end(), [](const Part &a, const Part &b) { return a.unit < b.unit; });
    uLong whole = slot.parts.constFirst().crc;
    for (int i = 1; i < slot.parts.size(); ++i)
        whole = crc32_combine(whole, slot.parts.at(i).crc, z_off_t(slot.parts.at(i).size));
    const std::shared_ptr<QIODeviceOutStream> file = std::move(slot.stream);
    lock.unlock();

    const SevenZipLayout::File &entry = layout.files.at(index);
    if (entry.crcDefined && quint32(whole) != entry.crc) {
        file->close();
        fail(S_OK, ExtractCallback::CRCError, index);
        return E_ABORT;
    }
    return ExtractCallback::finishFile(items.at(index), *file, slot.diskPath);
}

bool ParallelExtraction::Shared::decodeUnit(FolderDecoder &decoder, InStream &in, int u)
{
    const Unit &unit = units.at(u);
    const QVector<int> &files = folderFiles.at(unit.folder);
    int k = unit.firstFile;
    quint64 position = unit.span.unpackOffset;
    quint32 crc = 0;
    quint64 partSize = 0;

    const FolderDecoder::Sink sink = [&](const uchar *data, size_t size) -> HRESULT {
        while (size > 0) {
            if (stop)
                return E_ABORT;
            if (k >= files.size())
                return E_FAIL; // the folder gives more than its files hold: checked not to happen
            const int index = files.at(k);
            const SevenZipLayout::File &file = layout.files.at(index);
            const quint64 end = file.offset + file.size;
            const size_t n = size_t(std::min<quint64>(size, end - position));
            HRESULT hr = openSlot(index);
            if (hr != S_OK)
                return hr;
            // The stream stays until this part is finished: only the last part lets it go.
            hr = fileSlots[index].stream->writeAll(data, n, qint64(position - file.offset));
            if (hr != S_OK)
                return hr;
            crc = VantelSDK::Crc32::compute(crc, data, n);
            partSize += n;
            position += n;
            data += n;
            size -= n;
            if (position == end) {
                hr = finishPart(index, u, crc, partSize);
                if (hr != S_OK)
                    return hr;
                crc = 0;
                partSize = 0;
                ++k;
            }
        }
        return S_OK;
    };

    qint32 result = ExtractCallback::OK;
    HRESULT hr = decoder.decode(in, layout.folders.at(unit.folder), unit.span, sink, &result, &stop, &consumed);
    if (hr == S_OK && result == ExtractCallback::OK && partSize > 0)
        hr = finishPart(files.at(k), u, crc, partSize); // the span ends inside this file
    if (hr == S_OK && result == ExtractCallback::OK)
        return true;
    fail(hr, result, files.value(std::min(k, files.size() - 1), -1));
    return false;
}

void ParallelExtraction::Shared::work(int thread)
{
    int unit = -1;
    try {
        FolderDecoder decoder;
        InStream &in = *streams.at(thread);
        while (!stop) {
            unit = nextUnit++;
            if (unit >= units.size() || !decodeUnit(decoder, in, unit))
                break;
        }
    } catch (const std::bad_alloc &) {
        // Out of memory fails the extraction, as any other failure of a part.
        const int item = unit >= 0 && unit < units.size() ? folderFiles.at(units.at(unit).folder).value(units.at(unit).firstFile, -1) : -1;
        fail(E_OUTOFMEMORY, ExtractCallback::OK, item);
    }
    std::lock_guard<std::mutex> lock(mutex);
    --running;
    changed.notify_all();
}

void ParallelExtraction::Shared::serve(quint64 total)
{
    quint64 completed = 0;
    int lastPermille = -1;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait_for(lock, kProgressInterval, [this] { return !requests.empty() || running == 0; });
        // After a failure or a stop nothing is asked any more; after a decision to give up, only
        // the problem that followed it is still told.
        while (!requests.empty()) {
            Request *request = requests.front();
            requests.pop_front();
            if (!stop && !(request->decision && gaveUp)) {
                lock.unlock();
                request->answer = request->call();
                lock.lock();
                if (request->decision && !request->answer)
                    gaveUp = true;
            }
            request->done = true;
            changed.notify_all();
        }
        if (running == 0)
            return;
        if (stop)
            continue;
        lock.unlock();
        // The packed bytes decoded so far, as a share of the archive.
        const double share = packedTotal == 0 ? 1.0 : double(consumed) / double(packedTotal);
        completed = std::max(completed, std::min(total, quint64(double(total) * share)));
        const int permille = total == 0 ? 0 : int(completed * 1000 / total);
        if (permille != lastPermille) {
            lastPermille = permille;
            if (callback->SetCompleted(completed) != S_OK) {
                lock.lock();
                cancelled = true;
                stop = true;
                changed.notify_all();
                continue;
            }
        }
        lock.lock();
    }
}

ParallelExtraction::ParallelExtraction(InStream &stream, const QVector<ArchiveItem> &items, ExtractCallback *callback)
    : d(std::make_unique<Shared>(stream, items, callback))
{
}

ParallelExtraction::~ParallelExtraction() = default;

void ParallelExtraction::setThreads(int threads)
{
    configuredThreads = std::max(threads, 0);
}

bool ParallelExtraction::plan(QString *why)
{
    int threads = allowedThreads();
    if (threads < 2) {
        *why = QStringLiteral("one thread allowed");
        return false;
    }
    const std::shared_ptr<InStream> first = d->stream.clone(&d->relay);
    if (!first) {
        *why = QStringLiteral("the archive cannot be opened again");
        return false;
    }
    SevenZipLayout &layout = d->layout;
    if (!layout.read(*first, why))
        return false;

    // The layout must describe the very items the reader checked.
    if (layout.files.size() != d->items.size()) {
        *why = QStringLiteral("the item lists differ");
        return false;
    }
    d->folderFiles.resize(layout.folders.size());
    // Items at one path replace each other in archive order, which only one thread keeps.
    QHash<QString, bool> paths; // -> a folder
    for (int i = 0; i < d->items.size(); ++i) {
        const ArchiveItem &item = d->items.at(i);
        const SevenZipLayout::File &file = layout.files.at(i);
        const bool directory = item.kind == ArchiveItem::Kind::Directory;
        if (item.kind != ArchiveItem::Kind::File && !directory) {
            *why = QStringLiteral("links or special items");
            return false;
        }
        QString path;
        EntryPath::relative(item.path, &path);
        const auto seen = paths.constFind(path);
        if (seen != paths.cend() && !(directory && *seen)) {
            *why = QStringLiteral("two items at one path: ") + item.path;
            return false;
        }
        paths.insert(path, directory);
        if (file.isAnti || directory != file.isDirectory || comparable(item.path) != comparable(file.name)
            || (file.hasData && (directory || !item.sizeDefined || item.size != file.size))) {
            *why = QStringLiteral("the items differ: ") + item.path;
            return false;
        }
        if (file.hasData && file.size == 0 && file.crcDefined && file.crc != 0) {
            *why = QStringLiteral("an empty item with a checksum: ") + item.path;
            return false;
        }
        if (file.hasData && file.size > 0)
            d->folderFiles[file.folder].append(i);
    }

    quint64 data = 0;
    for (const SevenZipLayout::Folder &folder : qAsConst(layout.folders)) {
        if (!FolderDecoder::supports(folder)) {
            *why = QStringLiteral("a folder of a method decoded elsewhere");
            return false;
        }
        data += folder.unpackSize;
    }
    const quint64 target = std::max<quint64>(1, data / quint64(threads * kPartsPerThread));
    quint64 dictionary = 0;
    quint64 coded = 0;
    for (int f = 0; f < layout.folders.size(); ++f) {
        const SevenZipLayout::Folder &folder = layout.folders.at(f);
        if (d->folderFiles.at(f).isEmpty())
            continue; // nothing of it is written

        Shared::Unit unit;
        for (const FolderSpan &span : FolderDecoder::spans(*first, folder)) {
            if (unit.folder < 0) {
                unit.folder = f;
                unit.span = span;
            } else {
                unit.span.packSize += span.packSize;
                unit.span.unpackSize += span.unpackSize;
                unit.span.codedSize += span.codedSize;
                unit.span.endsFolder = span.endsFolder;
            }
            coded += span.codedSize;
            if (unit.span.unpackSize >= target || span.endsFolder) {
                dictionary = std::max(dictionary, FolderDecoder::dictionarySize(folder, unit.span));
                d->units.append(unit);
                unit = Shared::Unit();
            }
        }
    }
    if (coded < data / kCodedShare) {
        *why = QStringLiteral("its data is mostly stored");
        return false;
    }
    threads = int(std::min<quint64>({quint64(threads), quint64(d->units.size()), kDictionaryBudget / std::max<quint64>(dictionary, 1)}));
    if (threads < 2) {
        *why = d->units.size() < 2 ? QStringLiteral("its data decodes only as a whole")
                                   : QStringLiteral("its dictionaries leave room for one thread");
        return false;
    }

    // Where each part begins among its folder's files, and how many parts each file has.
    d->fileSlots = std::make_unique<Shared::Slot[]>(size_t(d->items.size()));
    for (Shared::Unit &unit : d->units) {
        const QVector<int> &files = d->folderFiles.at(unit.folder);
        const auto starts = std::partition_point(files.cbegin(), files.cend(), [&](int index) {
            const SevenZipLayout::File &file = layout.files.at(index);
            return file.offset + file.size <= unit.span.unpackOffset;
        });
        unit.firstFile = int(starts - files.cbegin());
        const quint64 end = unit.span.unpackOffset + unit.span.unpackSize;
        for (auto it = starts; it != files.cend() && layout.files.at(*it).offset < end; ++it)
            ++d->fileSlots[*it].partsLeft;
        d->packedTotal += unit.span.packSize;
    }

    d->streams.append(first);
    while (d->streams.size() < threads) {
        const std::shared_ptr<InStream> copy = d->stream.clone(&d->relay);
        if (!copy) {
            *why = QStringLiteral("the archive cannot be opened again");
            return false;
        }
        d->streams.append(copy);
    }
    return true;
}

HRESULT ParallelExtraction::run()
{
    ExtractCallback *callback = d->callback;
    const quint64 total = d->stream.length();
    callback->SetTotal(total);

    // The items without data first, in archive order: folders and empty files.
    for (int i = 0; i < d->items.size(); ++i) {
        const SevenZipLayout::File &file = d->layout.files.at(i);
        if (file.hasData && file.size > 0)
            continue;
        std::shared_ptr<QIODeviceOutStream> out;
        HRESULT hr = callback->GetStream(quint32(i), d->items.at(i), &out, ExtractCallback::Extract);
        if (hr != S_OK)
            return hr;
        callback->PrepareOperation(ExtractCallback::Extract);
        hr = callback->SetOperationResult(ExtractCallback::OK);
        if (hr != S_OK)
            return hr;
    }

    const int threads = d->streams.size();
    qCDebug(lcLib7z) << "Extracting on" << threads << "threads in" << d->units.size() << "parts";
    d->running = threads;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        try {
            workers.emplace_back([this, t] { d->work(t); });
        } catch (const std::system_error &) {
            std::lock_guard<std::mutex> lock(d->mutex);
            d->running -= threads - t;
            break;
        }
    }
    if (workers.empty()) {
        // No thread could be started: this one does all the parts.
        d->running = 1;
        d->work(0);
    }
    d->serve(total);
    for (std::thread &worker : workers)
        worker.join();

    // After a failure or a stop, files some thread had begun stay as far as they were written.
    for (int i = 0; i < d->items.size(); ++i) {
        if (d->fileSlots[i].stream)
            d->fileSlots[i].stream->close();
    }
    if (d->cancelled)
        return E_ABORT;
    if (d->failed) {
        if (d->failureResult != ExtractCallback::OK) {
            ExtractCallback::logOperationResult(d->failureResult, d->items.value(d->failedItem).path);
            return E_FAIL;
        }
        if (d->failure == E_OUTOFMEMORY) {
            const QString disk = d->failedItem >= 0 && d->failedItem < d->items.size()
                ? d->fileSlots[d->failedItem].diskPath
                : QString();
            const QString path = disk.isEmpty() ? d->items.value(d->failedItem).path : disk;
            qCWarning(lcLib7z).noquote() << "Out of memory while extracting" << path;
            if (ProgressCB *progress = callback->progress())
                progress->onOutOfMemory(path);
        }
        return d->failure != S_OK ? d->failure : E_FAIL;
    }
    return callback->SetCompleted(total);
}

} // namespace Lib7z
