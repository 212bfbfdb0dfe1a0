#pragma once
// A library opened at run time by the name the loader knows it under, and its C functions
// looked up by name: for the libraries a feature needs only when it is used.
#include <dlfcn.h>

namespace qj {

class TSharedLibrary {
public:
    explicit TSharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}
    ~TSharedLibrary() {
        if (handle_) dlclose(handle_);
    }
    TSharedLibrary(const TSharedLibrary&) = delete;
    TSharedLibrary& operator=(const TSharedLibrary&) = delete;

    // False when it could not be opened (dlerror() says why).
    bool Loaded() const { return handle_ != nullptr; }
    // Points fn at the function of that name; false when the library has none.
    template <typename Fn>
    bool Get(Fn& fn, const char* name) const {
        fn = handle_ ? reinterpret_cast<Fn>(dlsym(handle_, name)) : nullptr;
        return fn != nullptr;
    }

private:
    void* handle_;
};

}  // namespace qj
