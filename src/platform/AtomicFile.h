#pragma once
// Files replaced whole: the new content goes to "<path>.tmp" beside the file and is then
// renamed over it, so a failure never leaves a half-written file behind.
#include <string>
#include <string_view>
#include <sys/types.h>

namespace qj {

// The temporary file beside a path.
std::string TempPathFor(const std::string& path);

// Writes bytes to the temporary file, syncs it and renames it over path; the mode is the
// existing file's when there is one. On failure removes the temporary file and throws
// qj::FileError whose message begins with what (GBK) and names the path and the cause.
void WriteFileAtomic(const std::string& path, std::string_view bytes, const std::string& what,
                     mode_t newFileMode = 0644);

// Renames a finished temporary file over path (for writers that fill the temporary file
// themselves); on failure removes it and throws qj::FileError.
void CommitTempFile(const std::string& tmp, const std::string& path, const std::string& what);

}  // namespace qj
