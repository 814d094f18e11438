// The interval timer's rules, checked on the hand-fired test timer and on the
// Qt timer alike. Nothing waits: the Qt timer's state is read from its QTimer,
// and its ticks are made by emitting the QTimer's timeout.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <vector>

#include "forms/manual_timer.h"
#include "forms/qt_interval_timer.h"

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "platform_interval_timer_test";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);  // lives for the whole test program
    }
}

// One tick as the running timer would make it; false when it would not tick.
bool tick(forms::ManualTimer& t) {
    return t.fire();
}
bool tick(forms::QtIntervalTimer& t) {
    if (!t.qtTimer().isActive()) {
        return false;
    }
    return QMetaObject::invokeMethod(&t.qtTimer(), "timeout", Qt::DirectConnection);
}

template <typename T>
struct IntervalTimerRules : ::testing::Test {
    void SetUp() override { ensureApplication(); }
    T timer;
};

using Timers = ::testing::Types<forms::ManualTimer, forms::QtIntervalTimer>;
TYPED_TEST_SUITE(IntervalTimerRules, Timers);

TYPED_TEST(IntervalTimerRules, TicksOnlyWhenEnabledWithAnIntervalAboveZero) {
    auto& t = this->timer;
    int ticks = 0;
    t.Timer().attach([&] { ++ticks; });
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(t.interval(), 0);

    t.setEnabled(true);
    EXPECT_FALSE(tick(t));  // interval 0 never ticks
    t.setInterval(50);
    EXPECT_TRUE(tick(t));
    t.setEnabled(false);
    EXPECT_FALSE(tick(t));
    t.setInterval(-5);
    t.setEnabled(true);
    EXPECT_FALSE(tick(t));
    EXPECT_EQ(ticks, 1);
}

TYPED_TEST(IntervalTimerRules, WhatRestartsTheCountdown) {
    auto& t = this->timer;
    t.setInterval(50);  // disabled: nothing starts
    EXPECT_EQ(t.starts(), 0);
    t.setEnabled(true);
    EXPECT_EQ(t.starts(), 1);
    t.setEnabled(true);  // already running: keeps its countdown
    EXPECT_EQ(t.starts(), 1);
    t.setInterval(80);
    EXPECT_EQ(t.starts(), 2);
    t.setEnabled(false);
    t.setEnabled(true);
    EXPECT_EQ(t.starts(), 3);
    EXPECT_EQ(t.interval(), 80);
}

TYPED_TEST(IntervalTimerRules, HandlersRunInOrderAndMayDetachDuringATick) {
    auto& t = this->timer;
    t.setInterval(50);
    t.setEnabled(true);
    std::vector<int> ran;
    forms::HandlerId second = 0;
    forms::HandlerId third = 0;
    forms::HandlerId first = t.Timer().attach([&] {
        ran.push_back(1);
        t.Timer().detach(first);  // itself
    });
    second = t.Timer().attach([&] {
        ran.push_back(2);
        t.Timer().detach(third);
    });
    third = t.Timer().attach([&] { ran.push_back(3); });
    ASSERT_TRUE(tick(t));
    ASSERT_TRUE(tick(t));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 2}));
    t.Timer().detach(second);
    EXPECT_EQ(t.Timer().handlerCount(), 0U);
}

struct QtIntervalTimerTest : ::testing::Test {
    void SetUp() override { ensureApplication(); }
    forms::QtIntervalTimer timer;
};

TEST_F(QtIntervalTimerTest, RunsAPreciseQTimerOnlyWhileItMayTick) {
    QTimer& q = timer.qtTimer();
    EXPECT_EQ(q.timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(q.isActive());

    timer.setEnabled(true);  // interval 0: Qt would fire at every pass of the loop
    EXPECT_FALSE(q.isActive());

    timer.setInterval(40000);
    ASSERT_TRUE(q.isActive());
    EXPECT_EQ(q.interval(), 40000);
    EXPECT_GT(q.remainingTime(), 30000);
    EXPECT_LE(q.remainingTime(), 40000);

    timer.setInterval(90000);  // a new interval counts from now
    EXPECT_GT(q.remainingTime(), 80000);

    timer.setEnabled(false);
    EXPECT_FALSE(q.isActive());
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 90000);
}

TEST(QtIntervalTimer, StartsRunningWhenMadeEnabled) {
    ensureApplication();
    forms::QtIntervalTimer running(true, 50);
    forms::QtIntervalTimer idle(true, 0);
    EXPECT_TRUE(running.qtTimer().isActive());
    EXPECT_FALSE(idle.qtTimer().isActive());
    EXPECT_EQ(running.starts(), 0);
}

}  // namespace
