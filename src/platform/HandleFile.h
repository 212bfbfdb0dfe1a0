#pragma once
// A file read through a handle: opened read-only, only if it exists, with a shared lock
// (any number of readers, no writer that locks) held until it is closed. Its content can
// be loaded once, and the reads then come from memory. An invalid handle reads nothing.
#include <cstddef>
#include <string>
#include <string_view>

namespace qj {

class THandleFile {
public:
    THandleFile() = default;
    ~THandleFile() { Close(); }
    THandleFile(const THandleFile&) = delete;
    THandleFile& operator=(const THandleFile&) = delete;

    // Never creates the file. Returns false (and stays invalid) on any failure; Error()
    // then tells why (an errno value; EWOULDBLOCK when a writer holds it).
    bool Open(const std::string& path);
    bool Valid() const { return fd_ >= 0; }
    int Error() const { return error_; }
    // Reads the whole file into memory; false (and Error()) when that fails. A reader that
    // lives for moments may map it instead (no copy, no fresh pages to fill); one that stays
    // keeps a copy, which a file cut short under it cannot take away.
    bool Load(bool mapped = false);
    bool Loaded() const { return loaded_; }
    std::string_view Contents() const { return map_ ? std::string_view(map_, mapSize_) : std::string_view(contents_); }
    bool SeekStart();
    // The file's size, -1 (and Error()) when it cannot be had.
    long long Size();
    // Bytes read at an offset, without moving the position of Read; short at the end of the
    // file, 0 on an invalid handle or error (and Error()).
    std::size_t ReadAt(long long offset, void* buf, std::size_t count);
    // Bytes read, 0 on an invalid handle or error; short at the end of the file.
    std::size_t Read(void* buf, std::size_t count);
    void Close();

private:
    int fd_ = -1;
    int error_ = 0;
    bool loaded_ = false;
    std::string contents_;
    const char* map_ = nullptr;
    std::size_t mapSize_ = 0;
    std::size_t pos_ = 0;
};

// Why a file could not be opened, from the open's error, in words for a message (GBK).
std::string OpenProblem(int error);

}  // namespace qj
