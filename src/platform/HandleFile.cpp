/*
 * Opens a regular file under a shared lock and reads it either through the descriptor or from
 * memory. Until Load succeeds, Read and SeekStart use the kernel's file offset; afterwards they
 * use pos_ over Contents(), which is the mapping if there is one and the copy otherwise. Size and
 * ReadAt go to the descriptor in both states. Open begins with Close, so one object can serve
 * several files in turn.
 */
#include "platform/HandleFile.h"

#include "platform/GbkCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qj {

bool THandleFile::Open(const std::string& path) {
    Close();
    error_ = 0;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        error_ = errno;
        close(fd);
        return false;
    }
    // A directory can be opened read-only too, so the type is checked before the lock is asked
    // for.
    if (!S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        return false;
    }
    // LOCK_NB makes a writer's lock fail the open at once instead of holding up the caller.
    if (flock(fd, LOCK_SH | LOCK_NB) != 0) {
        error_ = errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
        close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool THandleFile::Load(bool mapped) {
    if (fd_ < 0) return false;
    // Contents() prefers map_, so an old mapping left here would hide a new copy.
    if (map_) {  // loaded again: a fresh look at the file
        munmap(const_cast<char*>(map_), mapSize_);
        map_ = nullptr;
        mapSize_ = 0;
    }
    struct stat st;
    if (fstat(fd_, &st) != 0) {
        error_ = errno;
        return false;
    }
    // mmap refuses a length of zero, so an empty file takes the reading path and ends as an empty
    // copy.
    if (mapped && st.st_size > 0) {
        void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, 0);
        if (p != MAP_FAILED) {  // otherwise it is read as any file is
            const off_t at = lseek(fd_, 0, SEEK_CUR);
            map_ = static_cast<const char*>(p);
            mapSize_ = static_cast<std::size_t>(st.st_size);
            loaded_ = true;
            pos_ = at > 0 ? static_cast<std::size_t>(at) : 0;
            return true;
        }
    }
    std::string all(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < all.size()) {  // one read for the whole file, more only if the kernel splits it
        const ssize_t n = pread(fd_, all.data() + got, all.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = errno;
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // The file may have shrunk since fstat; the zero bytes not filled are cut off.
    all.resize(got);
    // A read under way (a scan that began before the load) goes on where it stood.
    const off_t at = lseek(fd_, 0, SEEK_CUR);
    contents_ = std::move(all);
    loaded_ = true;
    // After 100 bytes read from the descriptor, pos_ is 100 and the next Read goes on there in
    // memory.
    pos_ = at > 0 ? static_cast<std::size_t>(at) : 0;
    return true;
}

long long THandleFile::Size() {
    if (fd_ < 0) return -1;
    struct stat st;
    if (fstat(fd_, &st) != 0) {
        error_ = errno;
        return -1;
    }
    return static_cast<long long>(st.st_size);
}

std::size_t THandleFile::ReadAt(long long offset, void* buf, std::size_t count) {
    if (fd_ < 0 || offset < 0) return 0;
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = pread(fd_, static_cast<char*>(buf) + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = errno;
            // Bytes already read are given up here: an error gives 0, not a short count.
            return 0;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

bool THandleFile::SeekStart() {
    if (fd_ < 0) return false;
    if (loaded_) {
        pos_ = 0;
        return true;
    }
    return lseek(fd_, 0, SEEK_SET) == 0;
}

std::size_t THandleFile::Read(void* buf, std::size_t count) {
    if (fd_ < 0) return 0;
    if (loaded_) {
        const std::string_view all = Contents();
        const std::size_t n = pos_ < all.size() ? std::min(count, all.size() - pos_) : 0;
        std::memcpy(buf, all.data() + pos_, n);
        pos_ += n;
        return n;
    }
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = read(fd_, static_cast<char*>(buf) + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// May be called again or on a handle never opened. error_ stays, so the reason of a failure can
// still be asked for.
void THandleFile::Close() {
    if (fd_ >= 0) {
        close(fd_);  // also drops the lock
        fd_ = -1;
    }
    loaded_ = false;
    contents_.clear();
    contents_.shrink_to_fit();
    if (map_) munmap(const_cast<char*>(map_), mapSize_);
    map_ = nullptr;
    mapSize_ = 0;
    pos_ = 0;
}

std::string OpenProblem(int error) {
    if (error == ENOENT) return "文件不存在";
    if (error == EWOULDBLOCK) return "文件正被另一个程序写入";
    return ErrnoText(error);
}

}  // namespace qj
