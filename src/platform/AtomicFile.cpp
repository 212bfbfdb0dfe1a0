/*
 * Replaces a file by writing a temporary one beside it, syncing it and renaming it over the old.
 * WriteFileAtomic does the writing and leaves the rename to CommitTempFile, which other writers
 * can call too. Errors leave as FileError through Fail, or through MissingFolder when the folder
 * is not there.
 */
#include "platform/AtomicFile.h"

#include "platform/Error.h"
#include "platform/GbkCodec.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qj {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw FileError(what + " " + GbkPath(path) + "：" + ErrnoText(err));
}

// The file's folder is missing: say why it could not be made (a folder above that the user
// cannot write, most often), not only that it is not there.
[[noreturn]] void MissingFolder(const std::string& what, const std::string& path) {
    std::string missing = path.substr(0, path.find_last_of('/'));
    std::string above = missing.substr(0, missing.find_last_of('/'));
    // Climbs to the topmost missing folder: for /a/b/c/f with only /a there, missing ends as /a/b
    // and above as /a.
    while (!above.empty() && access(above.c_str(), F_OK) != 0) {
        missing = above;
        above = above.substr(0, above.find_last_of('/'));
    }
    const std::string head = what + " " + GbkPath(path) + "：文件夹 " + GbkPath(missing);
    // Making a folder takes both write and search permission on the one above.
    if (access(above.empty() ? "/" : above.c_str(), W_OK | X_OK) != 0)
        throw FileError(head + " 无法建立：" + ErrnoText(errno));
    throw FileError(head + " 不存在");
}

}  // namespace

std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

void WriteFileAtomic(const std::string& path, std::string_view bytes, const std::string& what, mode_t newFileMode) {
    const std::string tmp = TempPathFor(path);
    mode_t mode = newFileMode;
    struct stat st;
    // The rename puts a new file in place of the old, so the old mode has to be asked for when the
    // temporary file is created.
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0 && errno == ENOENT) MissingFolder(what, path);
    if (fd < 0) Fail(what, path, errno);
    // Whatever fails, the temporary file goes and the file stays as it was.
    auto fail = [&](int err) {
        // err was taken before these calls, which may change errno.
        if (fd >= 0) close(fd);
        unlink(tmp.c_str());
        Fail(what, path, err);
    };
    std::size_t off = 0;
    while (off < bytes.size()) {
        // write may take only part: of 10000 bytes a first call may take 4096, and the next starts
        // there with 5904.
        const ssize_t n = write(fd, bytes.data() + off, bytes.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        off += static_cast<std::size_t>(n);
    }
    // Synced before the rename, or a crash could leave the new name on incomplete content.
    if (fsync(fd) != 0) fail(errno);
    const int closed = close(fd);
    // Keeps fail from closing the same descriptor twice.
    fd = -1;
    if (closed != 0) fail(errno);
    CommitTempFile(tmp, path, what);
}

void CommitTempFile(const std::string& tmp, const std::string& path, const std::string& what) {
    if (rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        unlink(tmp.c_str());
        Fail(what, path, err);
    }
}

}  // namespace qj
