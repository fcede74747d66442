#include <gtest/gtest.h>

#include <QApplication>

namespace {

// The host creates the QApplication before the plug-in runs; the tests play the host.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = new QApplication(argc_, argv_); }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[12] = "zelta_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

const auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
