/*
 * Runs the steps of a file replacement in a fixed order, stopping at the first failure. Until the
 * rename succeeds a failure leaves the target untouched; after it, a failed folder flush is
 * reported with replaced already true. The temporary name depends only on the path, so two
 * replacements of one path must not overlap.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {
std::string Errno() { return std::strerror(errno); }

// write may accept fewer bytes than asked, so the loop continues from where it stopped, and
// retries when a signal interrupts it.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

AtomicFile::Result AtomicFile::Replace(const std::string& path, std::string_view text,
                                       const std::function<bool(Step)>& failAt) {
    auto fails = [&](Step s) { return failAt && failAt(s); };
    Result result;
    const std::string tmp = path + ".tmp";
    // A step failed through failAt skips its system call and sets no errno, so a stale error would
    // otherwise be reported.
    errno = 0;
    int fd = fails(Step::Open) ? -1 : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.error = "can't be written: open failed " + Errno();
        return result;
    }
    // Callers build the message first, before close and unlink here can change errno.
    auto abandon = [&](const std::string& why) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        result.error = "can't be written: " + why;
        return result;
    };
    if (fails(Step::Write) || !WriteAll(fd, text.data(), text.size())) return abandon("write failed " + Errno());
    if (fails(Step::Flush) || ::fsync(fd) != 0) return abandon("flush failed " + Errno());
    int rc = ::close(fd);
    // Keeps abandon from closing the descriptor twice; another thread may have been given the same
    // number by then.
    fd = -1;
    if (rc != 0) return abandon("close failed " + Errno());
    if (fails(Step::Rename) || ::rename(tmp.c_str(), path.c_str()) != 0) return abandon("rename failed " + Errno());
    result.replaced = true;

    // The rename is only durable once the folder itself is flushed.
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "save.json" has no parent path and lives in the current folder.
    if (folder.empty()) folder = ".";
    int dir = fails(Step::FlushFolder) ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        result.error = "was written but the folder can't be flushed";
        return result;
    }
    rc = ::fsync(dir);
    ::close(dir);
    if (rc != 0) result.error = "was written but the folder can't be flushed: " + Errno();
    return result;
}
