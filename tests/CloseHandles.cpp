// The detail databases' handles are kept open between queries for the process's life; the
// tests give them back at the end, as the window's close and the terminal look-up do, so that
// the leak check sees only what was really lost.
#include "db/Database.h"

#include <gtest/gtest.h>

namespace {

class CloseHandles : public ::testing::Environment {
public:
    void TearDown() override { qj::db::CloseCachedHandles(); }
};

[[maybe_unused]] ::testing::Environment* const kCloseHandles = ::testing::AddGlobalTestEnvironment(new CloseHandles);

}  // namespace
