#include "platform/HandleFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qj {

THandleFile& THandleFile::operator=(THandleFile&& o) noexcept {
    if (this != &o) {
        Close();
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

bool THandleFile::Open(const std::string& path) {
    Close();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool THandleFile::SeekStart() { return fd_ >= 0 && lseek(fd_, 0, SEEK_SET) == 0; }

std::size_t THandleFile::Read(void* buf, std::size_t count) {
    if (fd_ < 0) return 0;
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = read(fd_, static_cast<char*>(buf) + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void THandleFile::Close() {
    if (fd_ >= 0) {
        close(fd_);  // also drops the lock
        fd_ = -1;
    }
}

}  // namespace qj
