#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The host creates the application object before the plug-in's forms exist.
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "lookup_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
