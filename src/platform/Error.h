#pragma once
#include <stdexcept>
#include <string>

namespace qj {

// The platform's error kind. Its message is GBK text, as everything inside the program.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& gbkMessage) : std::runtime_error(gbkMessage) {}
};

// Raised by the detail database layer.
class DatabaseError : public Error {
public:
    using Error::Error;
};

// Raised by the settings file and word-list loading.
class FileError : public Error {
public:
    using Error::Error;
};

}  // namespace qj
