#pragma once
// A file read through a handle: opened read-only, only if it exists, and held
// exclusively (an advisory lock) so that a second opener fails, as with a file opened
// without sharing. An invalid handle reads nothing.
#include <cstddef>
#include <string>

namespace qj {

class THandleFile {
public:
    THandleFile() = default;
    ~THandleFile() { Close(); }
    THandleFile(const THandleFile&) = delete;
    THandleFile& operator=(const THandleFile&) = delete;
    THandleFile(THandleFile&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    THandleFile& operator=(THandleFile&& o) noexcept;

    // Never creates the file. Returns false (and stays invalid) on any failure.
    bool Open(const std::string& path);
    bool Valid() const { return fd_ >= 0; }
    bool SeekStart();
    // Bytes read, 0 on an invalid handle or error; short at the end of the file.
    std::size_t Read(void* buf, std::size_t count);
    void Close();

private:
    int fd_ = -1;
};

}  // namespace qj
