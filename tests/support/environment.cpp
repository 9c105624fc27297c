// Every test binary registers the program's handlers before its first test, as the program does
// before it creates its windows: a window whose layout binds a handler cannot be built without it.
#include <gtest/gtest.h>

#include "app/program.h"

namespace {

class ProgramHandlers : public ::testing::Environment {
public:
    void SetUp() override { lorenov::registerHandlers(); }
};

// Compiled into every test binary (not taken from a library), so that this registration runs.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new ProgramHandlers);

}  // namespace
