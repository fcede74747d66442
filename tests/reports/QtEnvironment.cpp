#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The plug-in's forms and reports need the application object a host creates before loading it.
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "reports_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace
