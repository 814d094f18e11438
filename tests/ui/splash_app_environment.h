// A Qt application that lives exactly as long as the test program's tests:
// made before the first test and gone after the last, before the exit
// handlers run. A function-static application would be destroyed after Qt's
// own globals, which crashes once a test has sent synthetic mouse input.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace console::testing {

class ApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "tq8_splash_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace console::testing
