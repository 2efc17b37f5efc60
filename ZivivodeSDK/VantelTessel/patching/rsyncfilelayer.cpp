#include "patching/rsyncfilelayer.h"

#include "patching/digest.h"

#include "os/faultpoints.h"

#include <QFile>
#include <QLoggingCategory>

#include <librsync.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcBinariesController)

namespace Vantel {

namespace {

constexpr size_t kSignatureBlockLength = 2048;
constexpr size_t kStrongSumLength = 0; // the largest the signature kind allows
constexpr size_t kPatchBufferSize = 64 * 1024;
// New files from this size on are hashed on a thread of their own.
constexpr qint64 kBackgroundDigestSize = 8 * 1024 * 1024;

// Page of the operating system's documentation on the maximum path length.
const char kLongPathDocsPage[] = "/en-us/windows/win32/fileio/maximum-file-path-limitation?tabs=cmd";

std::atomic<RsyncTraceSink> g_traceSink{nullptr};

void traceTrampoline(rs_loglevel level, const char *message)
{
    if (RsyncTraceSink sink = g_traceSink.load())
        sink(int(level), message);
}

// librsync does not export its own logging entry, so our messages go to the sink directly.
void reportError(const QByteArray &message)
{
    if (RsyncTraceSink sink = g_traceSink.load())
        sink(int(RS_LOG_ERR), message.constData());
    else
        rs_trace_stderr(RS_LOG_ERR, message.constData());
}

// Closes a stream this layer opened; false when buffered data could not be written.
bool closeFile(FILE *&file)
{
    if (!file)
        return true;
    const bool ok = std::fclose(file) == 0;
    file = nullptr;
    return ok;
}

} // namespace

QString toLongPath(const QString &path)
{
    // Linux has no extended-length path form; long names reach the kernel unchanged.
    return path;
}

bool isLongPath(const QString &path)
{
    return path.length() > kLongPathLength;
}

QString longPathWarning(const QString &path)
{
    return QStringLiteral("\nAttention! Filepath longer what 260 symbols.\n"
                          "We recommend reducing the length of the path.\nPath: ")
        + path + QStringLiteral("\nDocs: ") + QLatin1String(kLongPathDocsPage);
}

FILE *openWideFile(const QString &path, const char *mode)
{
    const bool write = std::strcmp(mode, "wb") == 0;
    const QByteArray native = QFile::encodeName(path);
    // "x": the kernel refuses an existing output, so two writers can never share one file.
    FILE *file = std::fopen(native.constData(), write ? "wbxe" : "rbe");
    if (file)
        return file;
    const int error = errno;
    if (write && error == EEXIST) {
        reportError("File exists \"" + native + "\", aborting!");
    } else {
        reportError("Error opening \"" + native + "\" for " + (write ? "write" : "read") + ": "
                    + QByteArray(std::strerror(error)));
    }
    errno = error;
    return nullptr;
}

bool rsyncSignatureFile(const QString &basis, const QString &signature)
{
    FILE *basisFile = openWideFile(toLongPath(basis), "rb");
    FILE *signatureFile = openWideFile(toLongPath(signature), "wb");
    if (!basisFile || !signatureFile) {
        closeFile(basisFile);
        closeFile(signatureFile);
        return false;
    }
    const rs_result result = rs_sig_file(basisFile, signatureFile, kSignatureBlockLength,
                                         kStrongSumLength, RS_BLAKE2_SIG_MAGIC, nullptr);
    closeFile(basisFile);
    const bool written = closeFile(signatureFile);
    return result == RS_DONE && written;
}

bool rsyncDeltaFile(const QString &signature, const QString &newFile, const QString &delta)
{
    FILE *signatureFile = openWideFile(toLongPath(signature), "rb");
    FILE *newFileStream = openWideFile(toLongPath(newFile), "rb");
    FILE *deltaFile = openWideFile(toLongPath(delta), "wb");
    if (!signatureFile || !newFileStream || !deltaFile) {
        closeFile(signatureFile);
        closeFile(newFileStream);
        closeFile(deltaFile);
        return false;
    }

    rs_signature_t *sums = nullptr;
    rs_result result = rs_loadsig_file(signatureFile, &sums, nullptr);
    if (result == RS_DONE)
        result = rs_build_hash_table(sums);
    if (result == RS_DONE)
        result = rs_delta_file(sums, newFileStream, deltaFile, nullptr);
    if (sums)
        rs_free_sumset(sums);
    closeFile(signatureFile);
    closeFile(newFileStream);
    const bool written = closeFile(deltaFile);
    return result == RS_DONE && written;
}

bool rsyncPatchFile(const QString &basis, const QString &delta, const QString &newFile,
                    qint64 expected, const RsyncProgress *progress, QByteArray *newFileSha512,
                    int *writeError)
{
    int noWriteError = 0;
    int &failedWrite = writeError ? *writeError : noWriteError;
    failedWrite = 0;
    FILE *basisFile = openWideFile(toLongPath(basis), "rb");
    FILE *deltaFile = openWideFile(toLongPath(delta), "rb");
    FILE *newFileStream = openWideFile(toLongPath(newFile), "wb");
    if (!newFileStream)
        failedWrite = errno;
    if (!basisFile || !deltaFile || !newFileStream) {
        closeFile(basisFile);
        closeFile(deltaFile);
        closeFile(newFileStream);
        return false;
    }

    rs_job_t *job = rs_patch_begin(rs_file_copy_cb, basisFile);
    std::vector<char> input(kPatchBufferSize);
    std::vector<char> output(kPatchBufferSize);
    rs_buffers_t buffers;
    std::memset(&buffers, 0, sizeof buffers);
    buffers.next_out = output.data();
    buffers.avail_out = output.size();
    qint64 written = 0;
    // A large file is hashed on another thread while the job goes on.
    const bool large = expected >= kBackgroundDigestSize;
    std::unique_ptr<Digest> digest(newFileSha512 && !large ? new Digest("SHA512") : nullptr);
    std::unique_ptr<BackgroundDigest> backgroundDigest(newFileSha512 && large ? new BackgroundDigest("SHA512") : nullptr);

    // The library's own whole-file drive, with a report after every pass.
    rs_result result = RS_BLOCKED;
    while (result != RS_DONE) {
        if (!buffers.eof_in && buffers.avail_in == 0) {
            const size_t got = std::fread(input.data(), 1, input.size(), deltaFile);
            if (got == 0) {
                if (std::ferror(deltaFile)) {
                    reportError(QByteArray("error reading delta: ") + QByteArray(std::strerror(errno)));
                    result = RS_IO_ERROR;
                    break;
                }
                buffers.eof_in = 1;
            } else {
                buffers.next_in = input.data();
                buffers.avail_in = got;
            }
        }

        result = rs_job_iter(job, &buffers);
        if (result != RS_DONE && result != RS_BLOCKED)
            break;

        const size_t present = size_t(buffers.next_out - output.data());
        if (present > 0) {
            const int fault = VantelSDK::FaultPoints::fault(VantelSDK::FaultPoints::Operation::Write, newFile);
            if (fault != 0 || std::fwrite(output.data(), 1, present, newFileStream) != present) {
                failedWrite = fault != 0 ? fault : errno;
                reportError(QByteArray("error writing new file: ") + QByteArray(std::strerror(failedWrite)));
                result = RS_IO_ERROR;
                break;
            }
            if (digest)
                digest->update(output.data(), present);
            else if (backgroundDigest)
                backgroundDigest->update(output.data(), present);
            written += qint64(present);
            buffers.next_out = output.data();
            buffers.avail_out = output.size();
        }
        if (progress && *progress)
            (*progress)(written, expected);
    }
    if (result == RS_DONE && progress && *progress)
        (*progress)(written, expected);

    rs_job_free(job);
    closeFile(basisFile);
    closeFile(deltaFile);
    // Data still buffered by the C stream can fail to reach the disk only here.
    const bool flushed = closeFile(newFileStream);
    if (result == RS_DONE && !flushed) {
        failedWrite = errno;
        reportError(QByteArray("error writing new file: ") + QByteArray(std::strerror(failedWrite)));
        return false;
    }
    if (result == RS_DONE && newFileSha512)
        *newFileSha512 = digest ? digest->result() : backgroundDigest->result();
    return result == RS_DONE;
}

void setRsyncTraceSink(RsyncTraceSink sink)
{
    g_traceSink.store(sink);
    rs_trace_to(sink ? traceTrampoline : rs_trace_stderr);
}

void rsyncTraceSink(int level, const char *message)
{
    qCDebug(lcBinariesController).noquote()
        << "level: " + QString::number(level) + " msg: " + QString::fromLocal8Bit(message);
}

} // namespace Vantel
